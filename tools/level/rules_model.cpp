#include "level/rules_model.h"

#include <functional>

namespace levels {

namespace {

constexpr int kStep = 12;
constexpr int kJumpLength = 8;
constexpr int kCentreX = 320, kCentreY = 240;

bool IsSolid(char letter) { return letter == 'B' || letter == 'W'; }

}  // namespace

// Mixes the offsets, the jump counter and the broken bricks.
std::size_t PlayerStateHash::operator()(const PlayerState& s) const {
    std::size_t h = std::hash<std::bitset<kMaxBricks>>()(s.broken);
    for (int part : {s.offsetX, s.offsetY, s.jump}) h = h * 1000003u ^ std::size_t(unsigned(part));
    return h;
}

// Numbers the grid's bricks in cell order.
bool RulesModel::Load(const LevelGrid& level) {
    grid = level;
    brickNumber.assign(grid.letters.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < grid.letters.size(); ++i)
        if (grid.letters[i] == 'B') brickNumber[i] = next++;
    return next <= kMaxBricks;
}

// The letter of a cell as this state sees it: a broken brick is the set's
// "F" tile, or the fallback's "e" when the set has none.
char RulesModel::Letter(const PlayerState& state, int column, int row) const {
    std::size_t cell = std::size_t(row) * grid.columns + column;
    if (brickNumber[cell] >= 0 && state.broken[std::size_t(brickNumber[cell])])
        return grid.hasBrokenTile ? 'F' : 'e';
    return grid.letters[cell];
}

// One frame: key, move, probe, in the game's order.
Outcome RulesModel::Frame(PlayerState& state, char key) const {
    const int previousX = state.offsetX, previousY = state.offsetY;
    if (key == 'k') state.offsetY -= kStep;
    if (key == 'j') state.offsetX += kStep;
    if (key == 'l') state.offsetX -= kStep;
    if (key == ' ' && state.jump == 0) state.jump = 1;
    Outcome outcome = Outcome::Playing;
    Move(state, previousX, previousY, outcome);
    if (outcome != Outcome::Lost) ProbeGround(state);
    return outcome;
}

// The rise or fall step, the grid bounds, the tile rules and a brick above
// a rising player breaking.
void RulesModel::Move(PlayerState& state, int previousX, int previousY, Outcome& outcome) const {
    if (state.jump > 0) {
        state.offsetY += kStep;
        ++state.jump;
    }
    if (state.jump == kJumpLength) state.jump = -1;
    if (state.jump < 0) state.offsetY -= kStep;
    const int column = CellAt(kCentreX, state.offsetX), row = CellAt(kCentreY, state.offsetY);
    if (!grid.Inside(column, row)) {
        outcome = Outcome::Lost;
        return;
    }
    const char letter = Letter(state, column, row);
    if (IsSolid(letter)) {
        state.offsetX = previousX;
        state.offsetY = previousY;
    } else if (letter == 'G') {
        outcome = Outcome::Won;
    } else if (letter == 'T') {
        outcome = Outcome::Lost;
    }
    if (row - 1 >= 0 && Letter(state, column, row - 1) == 'B' && state.jump > 0) {
        state.broken.set(std::size_t(brickNumber[std::size_t(row - 1) * grid.columns + column]));
        state.jump = -1;
    }
}

// Standing on a solid tile under the feet, falling over anything else.
void RulesModel::ProbeGround(PlayerState& state) const {
    const int column = CellAt(kCentreX, state.offsetX), row = CellAt(kCentreY, state.offsetY - kStep);
    if (!grid.Inside(column, row) || state.jump > 0) return;
    state.jump = IsSolid(Letter(state, column, row)) ? 0 : -1;
}

}  // namespace levels

// Input, movement and the tile rules of one frame.
#include <limits>
#include <string>

#include "game/play/game_sounds.h"
#include "game/play/key_aliases.h"
#include "game/play/level.h"

std::int32_t delayCount = 0;

namespace {

constexpr std::int32_t kDelayStep = 1000;
constexpr std::uint16_t kNoTileIndex = 65535;

// Moves delayCount by change, stopping at the ends of its range.
void AdjustDelay(std::int32_t change) {
    const std::int64_t wanted = std::int64_t(delayCount) + change;
    if (wanted > std::numeric_limits<std::int32_t>::max())
        delayCount = std::numeric_limits<std::int32_t>::max();
    else if (wanted < std::numeric_limits<std::int32_t>::min())
        delayCount = std::numeric_limits<std::int32_t>::min();
    else
        delayCount = static_cast<std::int32_t>(wanted);
}

// One pass of the busy delay: a 40-character string made and released. The
// empty asm keeps the compiler from dropping the allocation.
void WasteTime() {
    std::string junk("Waste Time Filling RAM With Junkey Stuff");
    asm volatile("" : : "r"(junk.data()) : "memory");
}

}  // namespace

std::int64_t DelayPasses(std::int32_t count) {
    return count < 0 ? 0 : std::int64_t(count) + 1;
}

// Takes at most one key event, acts on it, then spends the busy delay.
void Level::ReadInput(GridOffsets& previous) {
    previous = {offsetX, offsetY};
    if (PollGameKey(win, lastKey) != KEY_NONE) ApplyKey();
    const std::int64_t passes = DelayPasses(delayCount);
    for (std::int64_t pass = 0; pass < passes; ++pass) WasteTime();
}

// Every key code that lastKey matches acts: the moves and the jump by the
// rules, then quitting, the speed keys and muting, which the mark shows.
void Level::ApplyKey() {
    rules::Player body = Body();
    rules::TakeKey(body, lastKey, Settings());
    if (jump == rules::kStanding && body.jump > rules::kStanding) PlayGameSound(GameSound::Jump);
    TakeBody(body);
    if (lastKey == quitKey) state = QUIT;
    if (lastKey == kMuteKey) muteMark.Show(ToggleMute());
    if (lastKey == fasterKey) AdjustDelay(-kDelayStep);
    if (lastKey == slowerKey) AdjustDelay(kDelayStep);
}

// The rules with this level's window centre, tile size, steps and keys.
rules::Settings Level::Settings() {
    return {win.ClientWidth() / 2, win.ClientHeight() / 2, tileWidth, tileHeight, stepSize, jumpLength,
            downKey, leftKey, rightKey, jumpKey};
}

void Level::TakeBody(const rules::Player& body) {
    offsetX = body.offsetX;
    offsetY = body.offsetY;
    jump = body.jump;
}

// A goal, a trap or leaving the grid replaces whatever state the frame had.
void Level::Move(const GridOffsets& previous) {
    rules::Player body = Body();
    const rules::Player before{previous.x, previous.y, jump};
    const rules::Outcome outcome = rules::Move(body, before, *this, Settings());
    TakeBody(body);
    if (outcome == rules::Outcome::Won) state = WON;
    if (outcome == rules::Outcome::Lost) state = LOST;
}

// The cell becomes the set's first "F" tile (the fallback tile when there is none).
void Level::BreakBrick(int column, int row) {
    std::uint16_t newIndex = kNoTileIndex;
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i].letter == rules::kBroken) {
            newIndex = static_cast<std::uint16_t>(i);
            break;
        }
    }
    GridCell& cell = grid[column][row];
    cell.index = newIndex;
    cell.type = TypeForIndex(newIndex);
    PlayGameSound(GameSound::Brick);
}

// Coming down onto a solid tile lands with a sound.
void Level::ProbeGround() {
    rules::Player body = Body();
    rules::ProbeGround(body, *this, Settings());
    if (jump == rules::kFalling && body.jump == rules::kStanding) PlayGameSound(GameSound::Land);
    TakeBody(body);
}

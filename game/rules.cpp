// Input, movement and the tile rules of one frame.
#include <limits>
#include <string>

#include "game/key_aliases.h"
#include "game/level.h"

std::int32_t delayCount = 0;

namespace {

constexpr std::int32_t kDelayStep = 1000;
constexpr std::uint16_t kNoTileIndex = 65535;

bool IsSolid(char letter) { return letter == 'B' || letter == 'W'; }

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
    if (lastKey == jumpKey && jump == 0) jump = 1;
    const std::int64_t passes = DelayPasses(delayCount);
    for (std::int64_t pass = 0; pass < passes; ++pass) WasteTime();
}

// Every key code that lastKey matches acts.
void Level::ApplyKey() {
    if (lastKey == downKey) offsetY -= stepSize;
    if (lastKey == leftKey) offsetX += stepSize;
    if (lastKey == rightKey) offsetX -= stepSize;
    if (lastKey == quitKey) state = QUIT;
    if (lastKey == fasterKey) AdjustDelay(-kDelayStep);
    if (lastKey == slowerKey) AdjustDelay(kDelayStep);
}

// The rise or fall step, the grid bounds, the tile rules, and a brick above a
// rising player breaking.
void Level::Move(const GridOffsets& previous) {
    if (jump > 0) {
        offsetY += stepSize;
        ++jump;
    }
    if (jump == jumpLength) jump = -1;
    if (jump < 0) offsetY -= stepSize;
    const int column = PlayerColumn();
    const int row = RowAt(offsetY);
    if (!InGrid(column, row)) {
        state = LOST;
        return;
    }
    ApplyTile(LetterAt(column, row), previous);
    if (row - 1 >= 0 && LetterAt(column, row - 1) == 'B' && jump > 0) BreakBrick(grid[column][row - 1]);
}

// A solid tile undoes the whole frame's movement; a goal wins, a trap loses.
void Level::ApplyTile(char letter, const GridOffsets& previous) {
    if (IsSolid(letter)) {
        offsetX = previous.x;
        offsetY = previous.y;
    } else if (letter == 'G') {
        state = WON;
    } else if (letter == 'T') {
        state = LOST;
    }
}

// The cell becomes the set's first "F" tile (the fallback tile when there is
// none) and the player starts to fall.
void Level::BreakBrick(GridCell& cell) {
    std::uint16_t newIndex = kNoTileIndex;
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[i].letter == 'F') {
            newIndex = static_cast<std::uint16_t>(i);
            break;
        }
    }
    cell.index = newIndex;
    cell.type = TypeForIndex(newIndex);
    jump = -1;
}

// Stands on a solid tile under the feet, falls over anything else; a rising
// player or feet outside the grid change nothing.
void Level::ProbeGround() {
    const int column = PlayerColumn();
    const int row = RowAt(offsetY - stepSize);
    if (!InGrid(column, row) || jump > 0) return;
    jump = IsSolid(LetterAt(column, row)) ? 0 : -1;
}

// The column of the window's centre; divisions truncate toward zero.
int Level::PlayerColumn() const { return (win.ClientWidth() / 2 - offsetX) / tileWidth; }

// The row of the window's centre when the grid's top edge is at gridTop.
int Level::RowAt(std::int32_t gridTop) const { return (win.ClientHeight() / 2 - gridTop) / tileHeight; }

bool Level::InGrid(int column, int row) const {
    return column >= 0 && column < columns && row >= 0 && row < rows;
}

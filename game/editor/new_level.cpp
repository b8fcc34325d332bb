/*
 * Builds a starting level in memory, with no file read: the grid is filled row by row, one floor
 * cell is set, and the tile table is copied in.
 */
#include "game/editor/new_level.h"

#include "game/levels/level_rules.h"

namespace editor {

namespace {

struct DemoTile {
    const char* picture;
    char letter;
};

// The demo's tile set, as its level files list it.
constexpr DemoTile kDemoTiles[] = {
    {"tiles/air.png", 'S'},     {"tiles/grass-top.jpg", 'W'}, {"tiles/earth.jpg", 'W'},
    {"tiles/stone.jpg", 'W'},   {"tiles/brick.jpg", 'B'},     {"tiles/broken.png", 'F'},
    {"tiles/goal.png", 'G'},    {"tiles/spikes.png", 'T'},    {"tiles/grass.png", 'S'},
    {"tiles/flowers.png", 'S'}, {"tiles/bush.png", 'S'},      {"tiles/cloud.png", 'S'},
    {"tiles/sign-right.png", 'S'}, {"tiles/sign-up.png", 'S'},
};

// These are positions in kDemoTiles, so reordering that table changes what the new grid shows.
constexpr std::int32_t kAir = 0;
constexpr std::int32_t kFloor = 1;
constexpr std::int32_t kWall = 3;

}  // namespace

rules::LevelSource NewLevel() {
    rules::LevelSource level;
    // Set by hand, as no reader runs here; the editor refuses a level that is not opened.
    level.opened = true;
    level.gridHeld = true;
    level.columns = kNewColumns;
    level.rows = kNewRows;
    for (int row = 0; row < kNewRows; ++row)
        for (int column = 0; column < kNewColumns; ++column) {
            const bool edge = row == 0 || column == 0 || row == kNewRows - 1 || column == kNewColumns - 1;
            level.indices.push_back(edge ? kWall : kAir);
        }
    // The cell directly below the start cell. It must come after the loop, which creates the cells
    // it indexes.
    level.indices[std::size_t(rules::kStartRow + 1) * kNewColumns + rules::kStartColumn] = kFloor;
    for (const DemoTile& tile : kDemoTiles) level.tiles.push_back({tile.picture, tile.letter, {}, {}});
    level.tileCount = static_cast<std::int32_t>(level.tiles.size());
    return level;
}

}  // namespace editor

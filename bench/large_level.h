// The largest level the game holds, 2048 by 2048 cells (4194304), for the
// benchmarks that read it: every cell's index within its 14 tiles.
#pragma once

#include <cstdint>
#include <string>

#include "game/levels/level_source.h"

inline constexpr int kLargeSide = 2048;

inline rules::LevelSource LargeLevel() {
    rules::LevelSource level;
    level.columns = level.rows = kLargeSide;
    level.gridHeld = true;
    level.indices.resize(std::size_t(kLargeSide) * kLargeSide);
    for (std::size_t i = 0; i < level.indices.size(); ++i)
        level.indices[i] = std::int32_t((i * 7 + i / kLargeSide) % 14);
    for (int i = 0; i < 14; ++i) level.tiles.push_back({"tiles/t" + std::to_string(i) + ".png", 'S', {}, {}});
    return level;
}

// Small levels for the editor's tests.
#pragma once

#include <string>

#include "game/levels/level_source.h"

namespace editor_test {

// A grid of the size, every cell holding its number in reading order modulo
// the tile count, with `tiles` scenery tiles.
inline rules::LevelSource Numbered(int columns, int rows, int tiles = 10) {
    std::string text = std::to_string(columns) + " " + std::to_string(rows) + "\n";
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            text += std::to_string((row * columns + column) % tiles) + (column + 1 < columns ? " " : "\n");
    text += std::to_string(tiles) + "\n";
    for (int tile = 0; tile < tiles; ++tile) text += "t" + std::to_string(tile) + ".png S\n";
    return rules::ReadLevelText(text);
}

}  // namespace editor_test

// A level file reduced to what the movement rules need: the grid of type
// letters. Read with the game's token rules (whitespace-separated numbers
// whose base follows their first characters, words, single letters).
#pragma once

#include <string>
#include <vector>

namespace levels {

struct LevelGrid {
    int columns = 0;
    int rows = 0;
    std::vector<char> letters;  // cell (c, r) at r * columns + c; 'e' for the fallback
    bool hasBrokenTile = false;  // the set has an "F" entry for broken bricks

    char At(int column, int row) const { return letters[std::size_t(row) * columns + column]; }
    bool Inside(int column, int row) const {
        return column >= 0 && column < columns && row >= 0 && row < rows;
    }
};

// Reads a level file; false with a reason in `why` when it is not complete.
bool ReadLevelFile(const std::string& path, LevelGrid& grid, std::string& why);

}  // namespace levels

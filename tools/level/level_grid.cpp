#include "level/level_grid.h"

#include <cstdlib>
#include <fstream>

namespace levels {

namespace {

// Reads one whitespace-separated number, its base taken from its first
// characters as the game does ("0x" hexadecimal, "0" octal).
bool ReadNumber(std::istream& in, long& value) {
    std::string token;
    if (!(in >> token)) return false;
    char* end = nullptr;
    value = std::strtol(token.c_str(), &end, 0);
    return end != token.c_str() && *end == '\0';
}

}  // namespace

// The grid's letters: each cell's index looked up in the tile set, indices
// outside the set giving the fallback tile's "e".
bool ReadLevelFile(const std::string& path, LevelGrid& grid, std::string& why) {
    std::ifstream in(path);
    long columns = 0, rows = 0, count = 0;
    if (!in || !ReadNumber(in, columns) || !ReadNumber(in, rows) || columns <= 0 || rows <= 0 ||
        columns * rows > 10000000) {
        why = "no grid size";
        return false;
    }
    std::vector<long> indices(std::size_t(columns * rows));
    for (long& index : indices)
        if (!ReadNumber(in, index)) {
            why = "grid ends early";
            return false;
        }
    if (!ReadNumber(in, count) || count < 0) {
        why = "no tile count";
        return false;
    }
    std::vector<char> letterOf(std::size_t(count), 'e');
    for (char& letter : letterOf) {
        std::string picture;
        if (!(in >> picture >> letter)) {
            why = "tile set ends early";
            return false;
        }
        grid.hasBrokenTile = grid.hasBrokenTile || letter == 'F';
    }
    grid.columns = int(columns);
    grid.rows = int(rows);
    grid.letters.clear();
    for (long index : indices) {
        long low = index & 0xFFFF;
        grid.letters.push_back(low < count ? letterOf[std::size_t(low)] : 'e');
    }
    return true;
}

}  // namespace levels

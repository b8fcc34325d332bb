// Turns the demo's drawn level maps into level files and the level list.
//
//   make_demo_levels DEMO_FOLDER MAP...
//
// Each MAP (a text picture of the grid, one character per cell, lines
// starting with ';' ignored) becomes DEMO_FOLDER/levels/NAME.txt, and
// DEMO_FOLDER/levels.txt lists them in the order given.
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "game/levels/level_rules.h"

namespace {

struct Tile {
    char symbol;          // in the map
    const char* picture;  // relative to the demo folder
    char letter;          // the type letter of the level file
};

// The tile set of every demo level, in index order; the first is the empty air.
const Tile kTiles[] = {
    {'.', "tiles/air.png", 'S'},              {'=', "tiles/grass-top.jpg", rules::kWall},
    {'#', "tiles/earth.jpg", rules::kWall},   {'X', "tiles/stone.jpg", rules::kWall},
    {'B', "tiles/brick.jpg", rules::kBrick},  {'F', "tiles/broken.png", rules::kBroken},
    {'G', "tiles/goal.png", rules::kGoal},    {'^', "tiles/spikes.png", rules::kTrap},
    {',', "tiles/grass.png", 'S'},     {'*', "tiles/flowers.png", 'S'},
    {'&', "tiles/bush.png", 'S'},      {'~', "tiles/cloud.png", 'S'},
    {'>', "tiles/sign-right.png", 'S'}, {'|', "tiles/sign-up.png", 'S'},
};

constexpr char kStart = '@';  // marks the start cell, (1, 8); drawn as air
using rules::kStartColumn;
using rules::kStartRow;

// The tile index of a map symbol, or -1 for an unknown one.
int IndexOf(char symbol) {
    if (symbol == ' ' || symbol == kStart) return 0;
    for (std::size_t i = 0; i < std::size(kTiles); ++i)
        if (kTiles[i].symbol == symbol) return int(i);
    return -1;
}

// The map's rows, comments left out, padded with air to the widest.
std::vector<std::string> ReadMap(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> rows;
    std::size_t width = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] == ';') continue;
        rows.push_back(line);
        width = std::max(width, line.size());
    }
    for (std::string& row : rows) row.resize(width, '.');
    return rows;
}

// The level file's text for a map; `why` says what is wrong with a bad map.
bool LevelText(const std::vector<std::string>& rows, std::string& text, std::string& why) {
    if (rows.size() <= std::size_t(kStartRow) || rows[0].size() <= std::size_t(kStartColumn)) {
        why = "the map does not reach the start cell";
        return false;
    }
    if (rows[kStartRow][kStartColumn] != kStart) {
        why = "the start mark '@' is not at column 1, row 8";
        return false;
    }
    std::ostringstream out;
    out << rows[0].size() << ' ' << rows.size() << '\n';
    for (const std::string& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            int index = IndexOf(row[c]);
            if (index < 0) {
                why = std::string("unknown map symbol '") + row[c] + "'";
                return false;
            }
            out << (c ? " " : "") << index;
        }
        out << '\n';
    }
    out << std::size(kTiles) << '\n';
    for (const Tile& tile : kTiles) out << tile.picture << ' ' << tile.letter << '\n';
    text = out.str();
    return true;
}

// The map's file name without folder and ending.
std::string BaseName(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find_last_of('.'));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_demo_levels DEMO_FOLDER MAP...\n");
        return 2;
    }
    const std::string folder = argv[1];
    mkdir(folder.c_str(), 0755);
    mkdir((folder + "/levels").c_str(), 0755);
    std::ostringstream list;
    list << argc - 2 << '\n';
    for (int i = 2; i < argc; ++i) {
        std::string text, why, name = "levels/" + BaseName(argv[i]) + ".txt";
        if (!LevelText(ReadMap(argv[i]), text, why)) {
            std::fprintf(stderr, "make_demo_levels: %s: %s\n", argv[i], why.c_str());
            return 1;
        }
        std::ofstream(folder + "/" + name) << text;
        list << name << '\n';
    }
    std::ofstream(folder + "/levels.txt") << list.str();
    return 0;
}

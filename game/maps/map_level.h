// A Tiled map read as a level: the one tile layer's cells as the grid, the
// reachable tiles of its tilesets as the tile set (a tile's "kind" property
// its letter), pictures renamed to be named from the game's folder.
// Orthogonal finite maps with one tile layer and unflipped tiles are read;
// anything else is refused with a finding at its place in the file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace maps {

// True for the names Tiled gives maps: ending in .tmx (TMX), .tmj or .json (JSON).
bool IsMapName(const std::string& path);

// Reads the map; pictures are named from `gameFolder` (a path from the
// working folder, "" for the working folder itself).
rules::LevelSource ReadMapFile(const std::string& path, std::vector<rules::Finding>* findings,
                               const std::string& gameFolder);

// The same for a map's text, read as the map at `path` (whose folder its
// external tilesets are read from).
rules::LevelSource ReadMapLevelText(const std::string& path, const std::string& text,
                                    std::vector<rules::Finding>* findings, const std::string& gameFolder);

// What writing a map's tile layer back needs: the gids its cells hold, row by
// row from the top, and the gid of each tile index of the level it reads as.
struct MapCells {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    std::vector<std::uint32_t> gids;
    std::vector<std::uint32_t> gidOfIndex;
};

// False, with the first error's text in `why`, for a map the game cannot read.
bool ReadMapCells(const std::string& path, const std::string& text, MapCells& cells, std::string& why);

}  // namespace maps

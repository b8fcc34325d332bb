// A Tiled map read as a level: the one tile layer's cells as the grid, the
// reachable tiles of its tilesets as the tile set (a tile's "kind" property
// its letter), pictures renamed to be named from the game's folder.
// Orthogonal finite maps with one tile layer and unflipped tiles are read;
// anything else is refused with a finding at its place in the file.
#pragma once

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

}  // namespace maps

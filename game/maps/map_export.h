// A level as the files of a Tiled map: TMX or JSON by the map's name, the
// tileset embedded or beside it as a TSX file, the pictures renamed from the
// game's folder (the working folder) to the map's.
#pragma once

#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace maps {

struct OutputFile {
    std::string path;
    std::string text;
};

// The map `mapPath` (ending in .tmx, .tmj or .json) of `level`, and with
// `separateTileset` its tileset in a .tsx file of the map's name beside it.
// False, with `why`, for a level a map cannot hold: a grid or tile set the
// game refuses, or a cell outside the tile set.
bool MapFilesOf(const rules::LevelSource& level, const std::string& mapPath, bool separateTileset,
                std::vector<OutputFile>& files, std::string& why);

}  // namespace maps

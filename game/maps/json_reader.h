// Reading Tiled's JSON formats, maps (.tmj, .json) and tilesets (.tsj,
// .json), with nlohmann-json: the same model as the TMX reader fills.
#pragma once

#include <string>

#include "game/maps/map_model.h"

namespace maps {

// Reads a JSON map's text; false after an error in `findings`. Embedded
// tilesets name their images from `folder`, the map's folder.
bool ReadJsonMap(const std::string& text, const std::string& folder, TileMap& map, MapFindings& findings);

// Reads a JSON tileset's text into `tileset`, whose first gid and source
// stay as the map gave them; its images are named from `folder`.
bool ReadJsonTileset(const std::string& text, const std::string& folder, MapTileset& tileset,
                     MapFindings& findings);

}  // namespace maps

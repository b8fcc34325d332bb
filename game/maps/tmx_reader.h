// Reading Tiled's XML formats, TMX maps and TSX tilesets, with pugixml:
// only what a level needs, each element's place kept for findings. pugixml
// expands no entities beyond XML's own five and never loads external ones.
#pragma once

#include <string>

#include "game/maps/map_model.h"

namespace maps {

// Reads a TMX map's text; false after an error in `findings`. Embedded
// tilesets name their images from `folder`, the map's folder.
bool ReadTmxMap(const std::string& text, const std::string& folder, TileMap& map, MapFindings& findings);

// Reads a TSX tileset's text into `tileset`, whose first gid and source stay
// as the map gave them; its images are named from `folder`, its own folder.
bool ReadTsxTileset(const std::string& text, const std::string& folder, MapTileset& tileset,
                    MapFindings& findings);

}  // namespace maps

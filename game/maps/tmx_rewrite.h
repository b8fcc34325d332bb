// A TMX map's text with its tile layer's cells replaced and the map's and
// the layer's size set to theirs, everything else in the document kept as
// it was: other layers, objects, tilesets, properties, comments, the layer
// data's encoding and compression, and the text's layout.
#pragma once

#include <string>

#include "game/maps/layer_encoding.h"

namespace maps {

// False, with `why`, for a text that is no map with a tile layer in CSV or base64.
bool RewriteTmxLayer(const std::string& text, const LayerGrid& grid, std::string& rewritten, std::string& why);

}  // namespace maps

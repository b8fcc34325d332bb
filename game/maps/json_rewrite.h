// A JSON map's text with its tile layer's cells replaced and the map's and
// the layer's size set to theirs, every other member kept, in its order: other
// layers, objects, tilesets, properties, and the layer data's form (an array
// of gids, or base64 with its compression).
#pragma once

#include <string>

#include "game/maps/layer_encoding.h"

namespace maps {

// False, with `why`, for a text that is no map with a tile layer.
bool RewriteJsonLayer(const std::string& text, const LayerGrid& grid, std::string& rewritten, std::string& why);

}  // namespace maps

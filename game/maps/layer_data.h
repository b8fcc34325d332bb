// A tile layer's data decoded to one gid a cell: CSV, base64, and base64
// with zlib or gzip compression, as Tiled writes them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/maps/map_model.h"

namespace maps {

// Decoded layer data beyond this is refused, whatever the map declares.
inline constexpr std::size_t kMaxLayerBytes = std::size_t(64) << 20;

// The layer's gids, exactly `cells` of them, row by row from the top; false
// after an error in `findings`. `places`, when given, receives each cell's
// place: its number's in CSV, the data's otherwise.
bool DecodeLayer(const MapLayer& layer, std::size_t cells, std::vector<std::uint32_t>& gids,
                 std::vector<TokenPlace>* places, MapFindings& findings);

}  // namespace maps

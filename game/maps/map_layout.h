// What the map writers share: the level's layout in a Tiled map.
#pragma once

#include <cstdint>

#include "game/levels/level_rules.h"

namespace maps {

inline constexpr int kTileSize = 24;  // pixels, the tiles' width and height
// The level's tile i is the tileset's local id i, gid i + 1.
inline constexpr std::int64_t kFirstGid = 1;
inline constexpr const char* kTileLayerName = "tiles";
inline constexpr const char* kTilesetName = "tiles";
inline constexpr const char* kStartName = "start";
inline constexpr const char* kKindProperty = "kind";

// The start point: the middle of the start cell, in pixels.
inline constexpr int kStartX = rules::kStartColumn * kTileSize + kTileSize / 2;
inline constexpr int kStartY = rules::kStartRow * kTileSize + kTileSize / 2;

}  // namespace maps

// The level an editor starts on when its file does not exist yet.
#pragma once

#include "game/levels/level_source.h"

namespace editor {

inline constexpr int kNewColumns = 40;
inline constexpr int kNewRows = 20;

// 40 by 20 cells with the demo's tile set: air inside, walls round it and a
// floor under the start cell.
rules::LevelSource NewLevel();

}  // namespace editor

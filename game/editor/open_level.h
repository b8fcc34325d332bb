// What `platformer --edit FILE` opens: the level in the file, or a new one
// when there is none; for a Tiled map (by its name) also the map document
// that saves are written back into, a new map's as `--export` writes it.
#pragma once

#include <optional>
#include <string>

#include "game/levels/level_source.h"
#include "game/maps/map_document.h"

namespace editor {

// False, with the reason, when the file holds no grid and tile set an
// editor can work on, or a map the editor could not write back.
bool OpenLevel(const std::string& path, rules::LevelSource& level, std::optional<maps::MapDocument>& map,
               std::string& why);

}  // namespace editor

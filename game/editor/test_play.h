// Playing the level an editor holds, unsaved edits and all, in the game's
// own loop, rules, keys and messages; the editor goes on afterwards.
#pragma once

#include <optional>

#include "game/editor/level_edits.h"
#include "kit/window.h"

namespace editor {

// From the start message to the outcome message and a key, or to Escape
// anywhere; from the start cell, or with the player put at `from`.
void TestPlay(window& win, const rules::LevelSource& level, std::optional<Cell> from);

}  // namespace editor

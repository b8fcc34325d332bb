// Writes a level's solution as an input script for the platform's replay
// (LUMEN_REPLAY), keyed to the game's frames.
#pragma once

#include <string>

namespace levels {

// The script that dismisses the start message, presses each frame's key of
// `keys` (notation of solve_level; the first two frames take none), dismisses
// "You Won!" and then presses Escape, which quits a level that was not won.
// Its comment line "# won-message-show: N" names the show of "You Won!".
std::string ReplayScript(const std::string& level, const std::string& keys);

}  // namespace levels

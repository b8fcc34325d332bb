// Playing a built level frame by frame, as the game does, for the programs
// that play one level at a time (--level, the editor's test play).
#pragma once

#include <functional>

#include "game/play/level.h"

enum class RunEnd { Quit, Ended, Stopped };

// Frames until the level is won or lost (Ended), the player quits, or
// `stop`, asked after each frame when given, says to stop.
RunEnd PlayFrames(Level& level, const std::function<bool()>& stop = nullptr);

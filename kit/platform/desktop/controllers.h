// Game controllers through SDL's game-controller layer, as keys: the d-pad and
// the left stick are the arrows, the south button the blank, Start is Enter
// and Back is Escape. Controllers plugged in before or during the run work.
#pragma once

#include <SDL.h>

#include <vector>

#include "kit/platform/platform.h"

namespace plat {

// Starts SDL's game-controller layer (once, with the display) and opens the
// controllers present.
void StartControllers();
// The key messages a controller event makes, for the window that has the
// keyboard (or the one opened last); false for an event that is not a controller's.
bool ConvertControllerEvent(const SDL_Event& event, std::vector<Message>& out);

}  // namespace plat

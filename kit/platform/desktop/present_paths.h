// How a window's screen reaches its SDL window.
#pragma once

#include <SDL.h>

#include "kit/platform/window_record.h"

namespace plat {

// The presentation path for a new desktop window: LUMEN_PRESENT=surface or
// texture when set, else the measured one (present_choice.cpp).
PresentPath ChoosePresentPath(SDL_Window* desktop);
// The path the machine's display suits, asked of the first desktop window:
// on X11 the texture path only where the X server has a GPU behind it (DRI),
// or the desktop is not X11 (linux/present_measure.cpp); on Windows the
// texture path (windows/present_measure.cpp). The surface path without a window.
PresentPath MeasuredPresentPath(SDL_Window* desktop);
// Shows the screen by the window's path, scaled and centred (present_paths.cpp).
void PresentScreen(Window* window);
// Frees the texture path's renderer and texture, if any.
void ClosePresentPath(Window* window);

}  // namespace plat

// The SDL side of the windows: starting the display, presenting screens in
// their desktop windows, and the display's refresh.
#pragma once

#include <cstdint>

#include "kit/platform/window_record.h"

namespace plat {

// Starts SDL's video on first use. Without a display (and without
// SDL_VIDEODRIVER asking for none) it says so on stderr and ends the program.
void StartDisplay();
// True when running without a display (SDL_VIDEODRIVER=dummy): nothing is
// presented or paced.
bool Headless();
// Shows the window's screen in its desktop window (not when headless).
void Present(Window* window);
// The display's refresh period for the window (or null), in nanoseconds.
std::int64_t RefreshPeriod(Window* window);

// The presentation path for a new desktop window: LUMEN_PRESENT=surface or
// texture when set, else the texture path only where the X server has a GPU
// behind it (DRI), or the desktop is not X11 (present_choice.cpp).
PresentPath ChoosePresentPath(SDL_Window* desktop);
// Shows the screen by the window's path, scaled and centred (present_paths.cpp).
void PresentScreen(Window* window);
// Frees the texture path's renderer and texture, if any.
void ClosePresentPath(Window* window);

// Presents every screen drawn on since its last present, at most once per frame period.
void PresentDirtyScreens();
// When the next of those presents may happen.
std::int64_t NextDirtyPresent();

}  // namespace plat

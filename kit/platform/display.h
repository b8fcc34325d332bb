// The SDL side of the windows: starting the display, presenting screens in
// their desktop windows, and pacing shown frames to the display's refresh.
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
// Copies the window's screen into its desktop window.
void Present(Window* window);
// The display's refresh period for the window, in nanoseconds.
std::int64_t RefreshPeriod(Window* window);

// Presents every screen drawn on since its last present, at most once per refresh.
void PresentDirtyScreens();

// Monotonic time in nanoseconds.
std::int64_t NowNanoseconds();
// Waits for the next frame deadline of the given period (sleeping, then spinning
// the last stretch); a schedule more than a period late starts anew.
void WaitForNextFrame(std::int64_t period);

}  // namespace plat

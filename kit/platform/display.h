// The display each platform provides: starting it, the desktop window behind
// each of our windows, presenting screens there, and the display's refresh.
#pragma once

#include <cstdint>

#include "kit/platform/window_record.h"

namespace plat {

// Starts the display on first use. Without one (and without being asked to
// run headless) it says so on stderr and ends the program.
void StartDisplay();
// True when running without a display: nothing is presented or paced.
bool Headless();
// Makes the hidden desktop window for a new record, titled; false when refused.
// It has the drawing area's size and the position asked for, unless `scaling`
// (whole-number scaling, SetWholeNumberScaling) or LUMEN_SCALE makes it larger.
bool OpenDesktopWindow(Window& window, const char* title, int x, int y, bool scaling);
// Sizes a live window's desktop window again when the scaling setting changes.
void ScaleDesktopWindow(Window* window, bool scaling);
void ShowDesktopWindow(Window* window);
void SetDesktopTitle(Window* window, const char* title);
// Closes the desktop window of a window being destroyed.
void CloseDesktopWindow(Window* window);
// Shows the window's screen in its desktop window (not when headless).
void Present(Window* window);
// The display's refresh period for the window (or null), in nanoseconds.
std::int64_t RefreshPeriod(Window* window);

// Presents every screen drawn on since its last present, at most once per frame period.
void PresentDirtyScreens();
// When the next of those presents may happen.
std::int64_t NextDirtyPresent();

}  // namespace plat

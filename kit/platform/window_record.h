// The platform's record of one window and the list of live windows, shared by
// the files of the window and message services.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/platform/internal.h"
#if defined(__EMSCRIPTEN__)
#include "kit/platform/web/desktop_window.h"
#else
#include "kit/platform/desktop/desktop_window.h"
#endif

namespace plat {

// The desktop's part (an SDL window, or the page's canvas) comes from the
// platform the build chose.
struct Window : DesktopWindow {
    Window(int width, int height, ColorRef background);
    WindowProcedure procedure = nullptr;
    Bitmap screen;           // the drawing area's pixels, a stock bitmap
    Surface screenSurface;   // holds `screen`; what GetWindowSurface returns
    bool shown = false;
    bool dirty = false;      // drawn on since it was last presented
};

// Live windows, oldest first.
std::vector<Window*>& LiveWindows();
// The window if it is live, else null.
Window* LiveWindow(WindowHandle window);
// True while tests have window creation refused.
bool WindowCreationRefused();

}  // namespace plat

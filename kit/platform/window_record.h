// The platform's record of one window and the list of live windows, shared by
// the files of the window and message services.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "kit/platform/internal.h"

namespace plat {

// The X server's shared-memory image (SDL's window surface), or a streaming
// texture drawn by SDL's renderer.
enum class PresentPath : std::uint8_t { Surface, Texture };

struct Window {
    Window(int width, int height, ColorRef background);
    SDL_Window* desktop = nullptr;
    std::uint32_t desktopId = 0;
    WindowProcedure procedure = nullptr;
    Bitmap screen;           // the drawing area's pixels, a stock bitmap
    Surface screenSurface;   // holds `screen`; what GetWindowSurface returns
    bool shown = false;
    bool dirty = false;      // drawn on since it was last presented
    int forcedScale = 0;     // LUMEN_SCALE when the window opened, 0 for none
    // How the screen reaches the desktop window (present_paths.cpp).
    PresentPath path = PresentPath::Surface;
    SDL_Renderer* renderer = nullptr;  // the texture path's
    SDL_Texture* texture = nullptr;
    SDL_Surface* blackedSurface = nullptr;  // the surface path's, once its border is black
    std::vector<std::uint32_t> presentedPixels;  // the screen as the surface path last showed it
};

// Live windows, oldest first.
std::vector<Window*>& LiveWindows();
// The window if it is live, else null.
Window* LiveWindow(WindowHandle window);
// The live window with that desktop id, else null.
Window* WindowByDesktopId(std::uint32_t id);
// True while tests have window creation refused.
bool WindowCreationRefused();

}  // namespace plat

// What an SDL window adds to the platform's record of a window.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat {

// The X server's shared-memory image (SDL's window surface), or a streaming
// texture drawn by SDL's renderer.
enum class PresentPath : std::uint8_t { Surface, Texture };

struct DesktopWindow {
    SDL_Window* desktop = nullptr;
    std::uint32_t desktopId = 0;
    // The picture's fixed scale (LUMEN_SCALE's, or 1 for a window that does
    // not scale), or 0 for the largest whole scale that fits.
    int fixedScale = 0;
    // The size the X server last reported for the window, 0 while unknown:
    // SDL can take it for another (real_window_size.cpp).
    int realWidth = 0;
    int realHeight = 0;
    // How the screen reaches the desktop window (present_paths.cpp).
    PresentPath path = PresentPath::Surface;
    SDL_Renderer* renderer = nullptr;  // the texture path's
    SDL_Texture* texture = nullptr;
    SDL_Surface* blackedSurface = nullptr;  // the surface path's, once its border is black
    std::vector<std::uint32_t> presentedPixels;  // the screen as the surface path last showed it
};

}  // namespace plat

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
    int forcedScale = 0;     // LUMEN_SCALE when the window opened, 0 for none
    // How the screen reaches the desktop window (present_paths.cpp).
    PresentPath path = PresentPath::Surface;
    SDL_Renderer* renderer = nullptr;  // the texture path's
    SDL_Texture* texture = nullptr;
    SDL_Surface* blackedSurface = nullptr;  // the surface path's, once its border is black
    std::vector<std::uint32_t> presentedPixels;  // the screen as the surface path last showed it
};

}  // namespace plat

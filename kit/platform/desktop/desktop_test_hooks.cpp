// Test hooks that reach the SDL window: its id, for injecting events, and what it shows.
#include <SDL.h>

#include <vector>

#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/window_record.h"

namespace plat::testing {

std::uint32_t DesktopWindowId(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->desktopId : 0;
}

// The surface path's pixels are the window surface's; the texture path's are
// read back from its renderer.
PixelRows DesktopPixels(WindowHandle handle) {
    static std::vector<std::uint32_t> shown;
    Window* window = LiveWindow(handle);
    if (!window || !window->desktop) return {};
    PresentScreen(window);
    int width = 0, height = 0;
    SDL_GetWindowSizeInPixels(window->desktop, &width, &height);
    shown.assign(std::size_t(width) * std::size_t(height), 0);
    bool read = false;
    if (window->path == PresentPath::Texture && window->renderer) {
        read = SDL_RenderReadPixels(window->renderer, nullptr, SDL_PIXELFORMAT_RGB888,
                                    shown.data(), width * 4) == 0;
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(window->desktop)) {
        read = surface->w == width && surface->h == height &&
               SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                                 surface->pitch, SDL_PIXELFORMAT_RGB888, shown.data(),
                                 width * 4) == 0;
    }
    if (!read) return {};
    return PixelRows{reinterpret_cast<const std::uint8_t*>(shown.data()), width, height};
}

}  // namespace plat::testing

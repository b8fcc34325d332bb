// Hooks that let tests refuse windows, deliver desktop events at once, make
// services fail, and read a window's screen and its desktop window back.
#include "kit/platform/pump_timing.h"
#include <SDL.h>

#include <vector>

#include "kit/platform/desktop_events.h"
#include "kit/platform/display.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

bool refuseWindows = false;

// Calls still to fail, by service.
int failuresLeft[int(testing::Call::ReadPixels) + 1] = {};

// Whether any call is still set to fail.
void UpdateAnyCallFailing() {
    anyCallFailing = false;
    for (int left : failuresLeft) anyCallFailing = anyCallFailing || left > 0;
}

}  // namespace

bool WindowCreationRefused() { return refuseWindows; }

// One failure of the call counted off, if any is left.
bool TakeFailure(testing::Call call) {
    int& left = failuresLeft[int(call)];
    if (left <= 0) return false;
    if (--left == 0) UpdateAnyCallFailing();
    return true;
}

namespace testing {

void RefuseWindowCreation(bool refuse) { refuseWindows = refuse; }

void FlushDesktopEvents() {
    timing.betweenPeeks = true;
    TakeDesktopEvents();
    timing.betweenPeeks = false;
}

void FailCalls(Call call, int count) {
    failuresLeft[int(call)] = count > 0 ? count : 0;
    UpdateAnyCallFailing();
}

std::uint32_t DesktopWindowId(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->desktopId : 0;
}

PixelRows ScreenPixels(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return {};
    PixelRows rows;
    rows.pixels = reinterpret_cast<const std::uint8_t*>(window->screen.pixels.data());
    rows.width = window->screen.width;
    rows.height = window->screen.height;
    return rows;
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

}  // namespace testing

}  // namespace plat

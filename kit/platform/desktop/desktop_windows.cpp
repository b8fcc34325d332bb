// The SDL window behind each of our windows: opened hidden and resizable at a
// whole-number scale of the drawing area, shown, titled and closed.
#include <SDL.h>

#include <algorithm>

#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/display.h"

namespace plat {

namespace {

// A scaled desktop window stays within this many pixels a side.
constexpr int kLargestDesktopSide = 16384;

// The whole-number scale a new window opens at: LUMEN_SCALE's, else the
// largest that fits the desktop's usable area with a caption above. Headless
// there is no desktop to fit, so 1. Never so large that SDL would refuse.
int OpeningScale(int width, int height, int forcedScale) {
    int scale = forcedScale;
    SDL_Rect usable;
    if (scale == 0 && !Headless() && SDL_GetDisplayUsableBounds(0, &usable) == 0)
        scale = WholeScale(usable.w, usable.h - SystemMetric(Metric::CaptionHeight), width, height);
    return std::clamp(scale, 1, std::max(1, kLargestDesktopSide / std::max(width, height)));
}

}  // namespace

// Resizable, at its opening scale; false when SDL refuses.
bool OpenDesktopWindow(Window& window, const char* title, int x, int y) {
    int left = x == kDefaultPosition ? int(SDL_WINDOWPOS_UNDEFINED) : x;
    int top = x == kDefaultPosition ? int(SDL_WINDOWPOS_UNDEFINED) : y;
    int width = std::max(window.screen.width, 1);
    int height = std::max(window.screen.height, 1);
    window.forcedScale = ForcedScale();
    int scale = OpeningScale(width, height, window.forcedScale);
    window.desktop = SDL_CreateWindow(title ? title : "", left, top, width * scale, height * scale,
                                      SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE |
                                          SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window.desktop) return false;
    SDL_SetWindowMinimumSize(window.desktop, width, height);
    window.desktopId = SDL_GetWindowID(window.desktop);
    window.path = ChoosePresentPath(window.desktop);
    return true;
}

void ShowDesktopWindow(Window* window) { SDL_ShowWindow(window->desktop); }

void SetDesktopTitle(Window* window, const char* title) {
    SDL_SetWindowTitle(window->desktop, title);
}

void CloseDesktopWindow(Window* window) {
    ClosePresentPath(window);
    SDL_DestroyWindow(window->desktop);
    window->desktop = nullptr;
}

Window* WindowByDesktopId(std::uint32_t id) {
    for (Window* window : LiveWindows())
        if (window->desktopId == id) return window;
    return nullptr;
}

}  // namespace plat

// The SDL window behind each of our windows: opened hidden at the size the
// program asked for, or scaled by a whole number when it scales; shown, titled,
// rescaled and closed.
#include <SDL.h>

#include <algorithm>

#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/desktop/present_paths.h"
#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/desktop/window_placement.h"
#include "kit/platform/display.h"

namespace plat {

namespace {

// The picture's fixed scale: LUMEN_SCALE's, else none (0: the largest that
// fits) for a window that scales, else 1.
int FixedScale(bool scaling) {
    int forced = ForcedScale();
    if (forced > 0) return forced;
    return scaling ? 0 : 1;
}

// Where the window goes when asked for at (x, y), at its fixed scale.
Placement PlaceAt(const Window& window, int x, int y) {
    WindowRequest request{std::max(window.screen.width, 1), std::max(window.screen.height, 1), x, y,
                          window.fixedScale};
    return PlaceWindow(request, UsableAreaAt(x, y), SystemMetric(Metric::CaptionHeight));
}

// Only a window whose picture may change its scale can be resized.
bool Resizable(const Window& window) { return window.fixedScale != 1; }

}  // namespace

// False when SDL refuses.
bool OpenDesktopWindow(Window& window, const char* title, int x, int y, bool scaling) {
    window.fixedScale = FixedScale(scaling);
    Placement placed = PlaceAt(window, x, y);
    bool placedByDesktop = x == kDefaultPosition;
    int left = placedByDesktop ? int(SDL_WINDOWPOS_UNDEFINED) : placed.x;
    int top = placedByDesktop ? int(SDL_WINDOWPOS_UNDEFINED) : placed.y;
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (Resizable(window)) flags |= SDL_WINDOW_RESIZABLE;
    window.desktop = SDL_CreateWindow(title ? title : "", left, top, placed.width, placed.height, flags);
    if (!window.desktop) return false;
    // Never smaller than the drawing area.
    SDL_SetWindowMinimumSize(window.desktop, placed.width / placed.scale, placed.height / placed.scale);
    window.desktopId = SDL_GetWindowID(window.desktop);
    window.path = ChoosePresentPath(window.desktop);
    return true;
}

// Placed again from where the window is now; shown again at once.
void ScaleDesktopWindow(Window* window, bool scaling) {
    window->fixedScale = FixedScale(scaling);
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->desktop, &x, &y);
    Placement placed = PlaceAt(*window, x, y);
    SDL_SetWindowResizable(window->desktop, SDL_bool(Resizable(*window)));
    SDL_SetWindowSize(window->desktop, placed.width, placed.height);
    if (placed.x != x || placed.y != y) SDL_SetWindowPosition(window->desktop, placed.x, placed.y);
    NoteRealSize(window);
    window->blackedSurface = nullptr;  // a new surface: its border is black again
    Present(window);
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

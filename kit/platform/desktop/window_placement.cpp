// The placement of desktop windows: the rule, and the usable area SDL reports.
#include "kit/platform/desktop/window_placement.h"

#include <SDL.h>

#include <algorithm>

#include "kit/platform/desktop/picture_view.h"
#include "kit/platform/platform.h"

namespace plat {

namespace {

// A scaled desktop window stays within this many pixels a side.
constexpr int kLargestDesktopSide = 16384;

int ChosenScale(const WindowRequest& request, const DesktopArea& usable, int captionHeight) {
    int scale = request.fixedScale;
    if (scale == 0 && usable.width > 0)
        scale = WholeScale(usable.width, usable.height - captionHeight, request.width, request.height);
    int largest = kLargestDesktopSide / std::max({request.width, request.height, 1});
    return std::clamp(scale, 1, std::max(1, largest));
}

// A start moved into [low, high - size], or to low when the size does not fit.
int KeptInside(int start, int size, int low, int high) {
    return std::max(low, std::min(start, high - size));
}

}  // namespace

Placement PlaceWindow(const WindowRequest& request, const DesktopArea& usable, int captionHeight) {
    Placement placed;
    placed.scale = ChosenScale(request, usable, captionHeight);
    placed.width = request.width * placed.scale;
    placed.height = request.height * placed.scale;
    placed.x = request.x;
    placed.y = request.y;
    if (placed.scale == 1 || request.x == kDefaultPosition || usable.width <= 0) return placed;
    placed.x = KeptInside(request.x, placed.width, usable.x, usable.x + usable.width);
    placed.y = KeptInside(request.y, placed.height, usable.y + captionHeight,
                          usable.y + usable.height);
    return placed;
}

DesktopArea UsableAreaAt(int x, int y) {
    SDL_Point point{x, y};
    int display = x == kDefaultPosition ? 0 : std::max(0, SDL_GetPointDisplayIndex(&point));
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) return {};
    return DesktopArea{usable.x, usable.y, usable.w, usable.h};
}

}  // namespace plat

// Where a desktop window opens and how large: exactly as the program asked,
// or, for a window that scales, a whole-number multiple of its drawing area
// kept inside the desktop's usable area.
#pragma once

namespace plat {

// A rectangle on the desktop; empty (no width) when there is no desktop to fit.
struct DesktopArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct WindowRequest {
    int width = 0;   // the drawing area
    int height = 0;
    int x = 0;       // kDefaultPosition as x: the desktop places the window
    int y = 0;
    int fixedScale = 0;  // a fixed whole-number scale, or 0 for the largest that fits
};

struct Placement {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int scale = 1;
};

// With no fixed scale, the largest whole number for which the window and a
// caption of captionHeight above it fit the usable area (1 when the area is
// empty); no side ever passes the largest desktop window SDL takes. A window
// at its asked size stays exactly where asked; a larger one is moved only as
// far as it must to lie in the usable area (its top-left corner in it when it
// is larger than the area), and one the desktop places stays so.
Placement PlaceWindow(const WindowRequest& request, const DesktopArea& usable, int captionHeight);

// The usable area of the display holding (x, y) (the first display for the
// default position, or a point on none); empty when SDL knows none.
DesktopArea UsableAreaAt(int x, int y);

}  // namespace plat

// Rectangles with square or rounded corners in the three draw styles.
#include "kit/error.h"
#include "kit/window/registry.h"

namespace {

// Reports for a failed drawing, by style (FILLED, FRAME, INVERTED) and corners.
constexpr const char* kSquareFailures[] = {
    "Failed to draw filled style in DrawRectangle!",
    "Failed to draw frame style in DrawRectangle!",
    "Failed to draw inverted style in DrawRectangle!",
};
constexpr const char* kRoundedFailures[] = {
    "Failed to draw filled style in DrawRectangle (rounded)!",
    "Failed to draw frame style in DrawRectangle (rounded)!",
    "Failed to draw inverted style in DrawRectangle (rounded)!",
};

// Only FILLED, FRAME and INVERTED draw.
bool IsDrawStyle(int style) { return style == FILLED || style == FRAME || style == INVERTED; }

// Inverts a rounded area through a region; touches no pen, brush or mix mode.
void InvertRoundedArea(plat::Surface* surface, int x1, int y1, int x2, int y2, int cornerWidth,
                       int cornerHeight) {
    plat::Region* region = plat::CreateRoundRectRegion(x1, y1, x2, y2, cornerWidth, cornerHeight);
    if (!plat::InvertRegion(surface, region)) error(SYSTEM, kRoundedFailures[INVERTED - 1]);
    plat::DeleteRegion(region);
}

}  // namespace

// Draws with the corners exactly as given; both corner sizes 0 give square corners.
void window::DrawRectangle(int x1, int y1, int x2, int y2, int style, int cornerWidth,
                           int cornerHeight) {
    PumpOneMessage();
    if (!IsDrawStyle(style)) {
        error(USER, "You have tried to use an invalid drawstyle!");
        return;
    }
    bool rounded = cornerWidth != 0 || cornerHeight != 0;
    if (rounded && style == INVERTED) {
        InvertRoundedArea(dcActive, x1, y1, x2, y2, cornerWidth, cornerHeight);
        return;
    }
    SelectDrawStyle(style);
    bool drawn = rounded ? plat::DrawRoundRectangle(dcActive, x1, y1, x2, y2, cornerWidth, cornerHeight)
                         : plat::DrawRectangle(dcActive, x1, y1, x2, y2);
    if (!drawn) error(SYSTEM, (rounded ? kRoundedFailures : kSquareFailures)[style - 1]);
    RestoreDrawStyle();
}

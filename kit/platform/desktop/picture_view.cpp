// The whole-number view of a window's picture, and positions mapped back.
#include "kit/platform/desktop/picture_view.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "kit/platform/window_record.h"

namespace plat {

namespace {

constexpr int kLargestForcedScale = 16;

// Division rounding towards minus infinity, so positions left of the picture stay negative.
int FloorDivide(long long value, long long divisor) {
    long long quotient = value / divisor;
    // Integer division truncates towards zero, so an inexact quotient of mixed signs is one too
    // high: -1 / 2 gives 0 and becomes -1.
    if ((value % divisor != 0) && ((value < 0) != (divisor < 0))) --quotient;
    return int(quotient);
}

}  // namespace

int WholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0) return 1;
    // The tighter side decides: 640x480 in 1920x1000 gives min(3, 2) = 2. An area smaller than the
    // picture gives 0, raised to 1.
    return std::max(1, std::min(areaWidth / pictureWidth, areaHeight / pictureHeight));
}

int ForcedScale() {
    const char* setting = std::getenv("LUMEN_SCALE");
    // Digits only: strtol alone would also take a sign or leading blanks.
    if (!setting || std::strlen(setting) > 2 || !std::isdigit(std::uint8_t(setting[0]))) return 0;
    char* end = nullptr;
    long scale = std::strtol(setting, &end, 10);
    // The end check refuses a trailing non-digit such as "2x"; the range refuses "0" and "17".
    bool whole = end != setting && *end == '\0' && scale >= 1 && scale <= kLargestForcedScale;
    return whole ? int(scale) : 0;
}

PictureView CentredView(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight,
                        int fixedScale) {
    PictureView view;
    view.scale = fixedScale > 0 ? fixedScale
                                : WholeScale(outputWidth, outputHeight, pictureWidth, pictureHeight);
    // Negative when the picture is wider than the output: 640 at scale 2 in 1000 gives -140,
    // cutting 140 pixels off each side.
    view.left = (outputWidth - pictureWidth * view.scale) / 2;
    view.top = (outputHeight - pictureHeight * view.scale) / 2;
    return view;
}

PictureView ViewIn(Window* window, int outputWidth, int outputHeight) {
    // A real size of 0 counts as unknown; a known one can only shrink the output.
    if (window->realWidth > 0) outputWidth = std::min(outputWidth, window->realWidth);
    if (window->realHeight > 0) outputHeight = std::min(outputHeight, window->realHeight);
    return CentredView(outputWidth, outputHeight, window->screen.width, window->screen.height,
                       window->fixedScale);
}

PictureView ViewOf(Window* window) {
    int width = window->screen.width;
    int height = window->screen.height;
    // Without a desktop window the output is the picture's own size.
    if (window->desktop) SDL_GetWindowSizeInPixels(window->desktop, &width, &height);
    return ViewIn(window, width, height);
}

// Window coordinates become real pixels (the drawable may be larger on
// high-density screens), then drawing-area pixels.
std::uint32_t DrawingAreaPosition(Window* window, int x, int y) {
    int logicalWidth = 0, logicalHeight = 0, pixelWidth = 0, pixelHeight = 0;
    if (window->desktop) {
        SDL_GetWindowSize(window->desktop, &logicalWidth, &logicalHeight);
        SDL_GetWindowSizeInPixels(window->desktop, &pixelWidth, &pixelHeight);
    }
    long long px = x, py = y;
    // Without a logical size there is nothing to divide by, so the coordinates are taken as real
    // pixels.
    if (logicalWidth > 0 && logicalHeight > 0) {
        px = FloorDivide(px * pixelWidth, logicalWidth);
        py = FloorDivide(py * pixelHeight, logicalHeight);
    }
    PictureView view = ViewOf(window);
    // With left 100 and scale 2, px 105 maps to 2 and px 99 to -1; truncating would put 99 at 0,
    // inside the picture.
    return PackPosition(FloorDivide(px - view.left, view.scale),
                        FloorDivide(py - view.top, view.scale));
}

}  // namespace plat

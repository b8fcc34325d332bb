// Where a window's picture (its drawing area) appears in the desktop window:
// at a whole-number scale, centred on black, every pixel a sharp square; and
// desktop positions mapped back to drawing-area pixels.
#pragma once

#include <cstdint>

namespace plat {

struct Window;

struct PictureView {
    int scale = 1;
    int left = 0;  // the picture's top-left corner in the output, in real pixels
    int top = 0;
};

// The largest whole number n for which n times the picture fits the area; at least 1.
int WholeScale(int areaWidth, int areaHeight, int pictureWidth, int pictureHeight);
// The scale LUMEN_SCALE fixes (a whole number from 1 to 16), or 0 when it is
// unset or not such a number.
int ForcedScale();
// The picture centred in an output of that size, at the fixed scale when
// there is one (0: none), else at the largest whole scale that fits.
PictureView CentredView(int outputWidth, int outputHeight, int pictureWidth, int pictureHeight,
                        int fixedScale);
// The window's view in an output of that size, laid out for the part of it
// the window really has when the X server reported a smaller size.
PictureView ViewIn(Window* window, int outputWidth, int outputHeight);
// The window's view now, from its drawable size (real pixels on high-density screens).
PictureView ViewOf(Window* window);
// Takes the window's real size from the X server (linux/real_window_size.cpp);
// nothing on other desktops.
void NoteRealSize(Window* window);
// A desktop position in window coordinates as a drawing-area position, x and
// y packed as unsigned 16-bit halves (positions over the border outside the
// area read as such positions always did: left of it near 65535).
std::uint32_t DrawingAreaPosition(Window* window, int x, int y);

}  // namespace plat

// Rectangles, rounded rectangles and regions: exclusive right and bottom
// edges, the pen inside the bounds, inversion, corners, clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "raster_canvas.h"

using namespace plat;

namespace {

// Pixels keep red in the high byte (0x00RRGGBB) while a ColorRef keeps it in the low byte, so red
// needs two constants. Green sits in the middle byte and is the same in both.
constexpr std::uint32_t kRed = 0xFF0000;    // as a pixel
constexpr std::uint32_t kGreen = 0x00FF00;  // as a pixel and as a colour
constexpr ColorRef kRedColor = 0x0000FF;

// The canvas is one pixel larger than the rectangle on each side, so a spill in any direction hits
// the 0x123456 fill. With exclusive edges, 1 to 641 covers columns 1 to 640, which is 640 pixels.
TEST(Rectangles, FilledFullAreaCoversEveryPixelAndNothingMore) {
    Canvas canvas(642, 482, 0x123456);
    canvas.Use(1, kRedColor, kRedColor);
    ASSERT_TRUE(DrawRectangle(canvas.surface, 1, 1, 641, 481));
    long painted = 0;
    for (int y = 0; y < canvas.Height(); ++y)
        for (int x = 0; x < canvas.Width(); ++x) {
            bool inside = x >= 1 && x < 641 && y >= 1 && y < 481;
            EXPECT_EQ(canvas.At(x, y), inside ? kRed : 0x123456u) << x << "," << y;
            painted += inside;
        }
    EXPECT_EQ(painted, 640L * 480);
}

// Inverting shows a pixel written twice: it would come back unchanged.
TEST(Rectangles, InvertedFullAreaInvertsEachPixelExactlyOnce) {
    for (int penWidth : {0, 1, 4}) {
        Canvas canvas(640, 480);
        canvas.FillPattern();
        // Pen and brush get different colours, yet each pixel must become its pattern XOR
        // 0xFFFFFF: inverting ignores both colours. If border and interior overlapped at any pen
        // width, the shared pixels would be flipped back to the pattern.
        canvas.Use(penWidth, 0x00FF00, 0xFF00FF, false, MixMode::Invert);
        ASSERT_TRUE(DrawRectangle(canvas.surface, 0, 0, 640, 480));
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                ASSERT_EQ(canvas.At(x, y), Canvas::Pattern(x, y) ^ 0xFFFFFFu) << penWidth << ": " << x << "," << y;
    }
}

TEST(Rectangles, InvertingTwiceRestoresWhateverThePenAndBrush) {
    struct Case { int penWidth; ColorRef pen, brush; bool hollow; bool rounded; };
    // The cases mix pen widths, a hollow brush and rounded corners, since each takes a different
    // share of border and interior.
    for (Case c : {Case{0, 0, 0, false, false}, Case{3, 0xFFFFFF, 0x00FF00, false, false},
                   Case{2, 0x123456, 0, true, false}, Case{1, 0, 0, false, true}, Case{5, 0xFF, 0xFF00, false, true}}) {
        Canvas canvas(50, 40);
        canvas.FillPattern();
        auto before = canvas.Pixels();
        canvas.Use(c.penWidth, c.pen, c.brush, c.hollow, MixMode::Invert);
        for (int time = 0; time < 2; ++time) {
            bool drawn = c.rounded ? DrawRoundRectangle(canvas.surface, 3, 4, 45, 33, 17, 11)
                                   : DrawRectangle(canvas.surface, 3, 4, 45, 33);
            ASSERT_TRUE(drawn);
            // The first pass must change something; otherwise a call that draws nothing would also
            // pass the final comparison.
            if (time == 0) {
                EXPECT_NE(canvas.Pixels(), before);
            }
        }
        EXPECT_EQ(canvas.Pixels(), before);
    }
}

// FRAME-like drawing: pen of a given width inside the bounds, interior and
// outside left as they were.
TEST(Rectangles, FramePenLiesInsideTheBoundsAtItsWidth) {
    for (int penWidth : {0, 1, 3}) {
        Canvas canvas(40, 40);
        canvas.Use(penWidth, 0x00FF00, 0, true);
        ASSERT_TRUE(DrawRectangle(canvas.surface, 10, 10, 30, 25));
        // A pen of width 0 still draws a line one pixel wide.
        int drawn = std::max(penWidth, 1);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                bool inside = x >= 10 && x < 30 && y >= 10 && y < 25;
                // Depth is the distance to the nearest edge, 0 on the outermost pixels; 29 and 24
                // are the last columns and rows inside the exclusive 30 and 25. With pen 3, (12,
                // 12) has depth 2 and is green, while (13, 13) has depth 3 and stays untouched.
                int depth = std::min({x - 10, 29 - x, y - 10, 24 - y});
                std::uint32_t expected = inside && depth < drawn ? kGreen : 0;
                ASSERT_EQ(canvas.At(x, y), expected) << "pen " << penWidth << " at " << x << "," << y;
            }
    }
}

// With a pen of 2, the rectangle from (2, 2) to (12, 10) has red columns 2, 3, 10 and 11 and red
// rows 2, 3, 8 and 9. That leaves columns 4 to 9 and rows 4 to 7 for the brush. Column 12 and row
// 10 are outside.
TEST(Rectangles, FilledHasPenBorderAndBrushInside) {
    Canvas canvas(20, 20);
    canvas.Use(2, kRedColor, 0x00FF00);
    ASSERT_TRUE(DrawRectangle(canvas.surface, 2, 2, 12, 10));
    EXPECT_EQ(canvas.At(2, 2), kRed);
    EXPECT_EQ(canvas.At(3, 5), kRed);
    EXPECT_EQ(canvas.At(4, 4), kGreen);
    EXPECT_EQ(canvas.At(9, 7), kGreen);
    EXPECT_EQ(canvas.At(10, 7), kRed);
    EXPECT_EQ(canvas.At(11, 9), kRed);
    EXPECT_EQ(canvas.At(12, 9), 0u);
    EXPECT_EQ(canvas.At(11, 10), 0u);
}

// The rectangle is 5 by 4 and the pen 8 wide, so the border from each side overlaps and no brush
// shows. The excess width must not spill over the bounds.
TEST(Rectangles, PenWiderThanTheRectangleFillsItWithThePen) {
    Canvas canvas(10, 10);
    canvas.Use(8, kRedColor, 0x00FF00);
    ASSERT_TRUE(DrawRectangle(canvas.surface, 1, 1, 6, 5));
    for (int y = 1; y < 5; ++y)
        for (int x = 1; x < 6; ++x) EXPECT_EQ(canvas.At(x, y), kRed);
    EXPECT_EQ(canvas.At(6, 5), 0u);
}

TEST(Rectangles, ReversedCornersDrawTheSameRectangle) {
    Canvas forward(30, 30), reversed(30, 30);
    forward.Use(2, kRedColor, 0x00FF00);
    reversed.Use(2, kRedColor, 0x00FF00);
    ASSERT_TRUE(DrawRectangle(forward.surface, 4, 6, 20, 25));
    ASSERT_TRUE(DrawRectangle(reversed.surface, 20, 25, 4, 6));
    EXPECT_EQ(forward.Pixels(), reversed.Pixels());
    ASSERT_TRUE(DrawRoundRectangle(forward.surface, 4, 6, 20, 25, 8, 6));
    // Only the x pair is swapped here, so each axis has to be sorted on its own. The rounded shape
    // goes over the first rectangle on both canvases, which keeps them comparable.
    ASSERT_TRUE(DrawRoundRectangle(reversed.surface, 20, 6, 4, 25, 8, 6));
    EXPECT_EQ(forward.Pixels(), reversed.Pixels());
}

// Equal x or equal y values enclose no pixels, and even a pen of 3 leaves no mark. The calls still
// return true: empty is not a failure.
TEST(Rectangles, EmptyRectangleDrawsNothing) {
    Canvas canvas(10, 10);
    canvas.Use(3, kRedColor, kRedColor);
    EXPECT_TRUE(DrawRectangle(canvas.surface, 5, 2, 5, 8));
    EXPECT_TRUE(DrawRoundRectangle(canvas.surface, 2, 4, 8, 4, 3, 3));
    EXPECT_EQ(canvas.Pixels(), std::vector<std::uint32_t>(100, 0));
}

// Shapes partly or wholly outside the bitmap, up to the ends of the int range:
// exactly the part inside is painted.
TEST(Rectangles, ClippedAtEveryEdge) {
    struct Case { int x1, y1, x2, y2; };
    // The cases cover overlaps at the edges, shapes wholly outside the 20 by 16 bitmap, and the
    // int limits. INT_MIN to INT_MAX spans 4294967295, more than an int can hold, so a width taken
    // before clipping would overflow. The last case is also reversed.
    for (Case c : {Case{-10, -10, 5, 5}, Case{15, 12, 60, 60}, Case{-100, 3, 200, 7}, Case{3, -50, 9, 300},
                   Case{25, 25, 60, 60}, Case{-30, -30, -1, -1}, Case{INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                   Case{INT_MAX, 0, INT_MAX - 5, 10}}) {
        Canvas canvas(20, 16);
        canvas.Use(1, 0x00FF00, 0x00FF00);
        ASSERT_TRUE(DrawRectangle(canvas.surface, c.x1, c.y1, c.x2, c.y2));
        long long left = std::min(c.x1, c.x2), right = std::max(c.x1, c.x2);
        long long top = std::min(c.y1, c.y2), bottom = std::max(c.y1, c.y2);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 20; ++x) {
                bool inside = x >= left && x < right && y >= top && y < bottom;
                ASSERT_EQ(canvas.At(x, y), inside ? kGreen : 0u) << c.x1 << "," << c.y1 << " at " << x << "," << y;
            }
        // For the rounded shapes only success is checked, with extreme and negative corner sizes
        // and then with ordinary ones. They run after the pixel comparison because they paint on
        // the same canvas.
        EXPECT_TRUE(DrawRoundRectangle(canvas.surface, c.x1, c.y1, c.x2, c.y2, INT_MAX, INT_MIN));
        EXPECT_TRUE(DrawRoundRectangle(canvas.surface, c.x1, c.y1, c.x2, c.y2, 7, 9));
    }
}

TEST(Rectangles, RoundedCornersStayUntouchedAndSymmetrical) {
    Canvas canvas(40, 30);
    canvas.Use(1, 0x00FF00, 0x00FF00);
    ASSERT_TRUE(DrawRoundRectangle(canvas.surface, 0, 0, 40, 30, 20, 16));
    // A 20 by 16 corner is an ellipse with radii 10 and 8 centred on (10, 8). The centre of pixel
    // (2, 1) is 7.5 and 6.5 away, and 0.75² + 0.8125² is about 1.22, above 1, so it stays
    // unpainted.
    for (auto corner : {std::pair{0, 0}, std::pair{39, 0}, std::pair{0, 29}, std::pair{39, 29},
                        std::pair{2, 1}, std::pair{37, 28}})
        EXPECT_EQ(canvas.At(corner.first, corner.second), 0u);
    EXPECT_EQ(canvas.At(20, 0), kGreen);   // middle of the top edge
    EXPECT_EQ(canvas.At(0, 15), kGreen);   // middle of the left edge
    EXPECT_EQ(canvas.At(20, 15), kGreen);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) {
            // Column x mirrors to 39 - x and row y to 29 - y, so a corner rounded differently from
            // its neighbours shows up here.
            ASSERT_EQ(canvas.At(x, y), canvas.At(39 - x, y)) << x << "," << y;
            ASSERT_EQ(canvas.At(x, y), canvas.At(x, 29 - y)) << x << "," << y;
        }
}

// Each row of a rounded shape is one unbroken run that widens towards the middle.
TEST(Rectangles, RoundedRowsAreConvexRuns) {
    Canvas canvas(64, 48);
    canvas.Use(0, 0x00FF00, 0x00FF00);
    ASSERT_TRUE(DrawRoundRectangle(canvas.surface, 2, 3, 62, 45, 50, 30));
    int previousWidth = 0;
    // Rows 3 to 23 are the upper half of the shape, where the width may grow or stay but not
    // shrink.
    for (int y = 3; y < 24; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < 64; ++x)
            if (canvas.At(x, y) == kGreen) {
                if (first < 0) first = x;
                last = x;
            }
        ASSERT_GE(first, 0) << y;
        // Each pixel between the first and last green one must be green too, so a gap in the row
        // fails.
        for (int x = first; x <= last; ++x) ASSERT_EQ(canvas.At(x, y), kGreen) << x << "," << y;
        EXPECT_GE(last - first + 1, previousWidth);
        previousWidth = last - first + 1;
    }
    // The corners are 30 high and so curve over 15 rows; by row 23 the run has the full width, 62
    // - 2 = 60.
    EXPECT_EQ(previousWidth, 60);
}

// If either corner dimension is 0 there is no curve, whatever the other one is, and the result has
// to match DrawRectangle pixel for pixel.
TEST(Rectangles, ZeroCornerWidthWithHeightWorksAsSquareCorners) {
    Canvas rounded(20, 20), square(20, 20);
    rounded.Use(2, kRedColor, 0x00FF00);
    square.Use(2, kRedColor, 0x00FF00);
    ASSERT_TRUE(DrawRoundRectangle(rounded.surface, 2, 3, 17, 18, 0, 5));
    ASSERT_TRUE(DrawRectangle(square.surface, 2, 3, 17, 18));
    EXPECT_EQ(rounded.Pixels(), square.Pixels());
}

TEST(Rectangles, CornersLargerThanTheRectangleMakeAnEllipse) {
    Canvas canvas(21, 21);
    canvas.Use(0, 0x00FF00, 0x00FF00);
    // The corner size is limited to the rectangle's own 21 by 21, giving a circle of radius 10.5.
    // The centre of pixel (2, 2) lies 8 away on both axes, about 11.3 in all, and so falls outside
    // it.
    ASSERT_TRUE(DrawRoundRectangle(canvas.surface, 0, 0, 21, 21, 500, 500));
    EXPECT_EQ(canvas.At(10, 10), kGreen);
    EXPECT_EQ(canvas.At(10, 0), kGreen);
    EXPECT_EQ(canvas.At(0, 10), kGreen);
    EXPECT_EQ(canvas.At(2, 2), 0u);  // outside the circle, inside the square
    EXPECT_EQ(canvas.At(18, 18), 0u);
}

TEST(Rectangles, RoundedFrameLeavesTheInsideAndClosesTheOutline) {
    Canvas canvas(50, 40);
    canvas.Use(1, 0x00FF00, 0, true);
    ASSERT_TRUE(DrawRoundRectangle(canvas.surface, 5, 5, 45, 35, 20, 14));
    EXPECT_EQ(canvas.At(25, 20), 0u);
    EXPECT_EQ(canvas.At(6, 6), 0u);  // the corner
    for (int y = 5; y < 35; ++y) {  // each row meets the outline on both sides
        auto row = canvas.Bits().Row(y);
        // The row is searched in two halves, columns 0 to 24 and 25 to 49. A result equal to the
        // end of a half means no outline pixel there, a gap in the frame.
        EXPECT_NE(std::find(row, row + 25, kGreen), row + 25) << y;
        EXPECT_NE(std::find(row + 25, row + 50, kGreen), row + 50) << y;
    }
}

TEST(Rectangles, RegionInvertsTheRoundedShapeOnce) {
    Canvas filled(50, 40), inverted(50, 40);
    filled.Use(0, 0xFFFFFF, 0xFFFFFF);
    // The filled shape has its corners reversed while the region has them in order, so both must
    // normalise to the same bounds.
    ASSERT_TRUE(DrawRoundRectangle(filled.surface, 45, 36, 3, 2, 30, 12));
    Region* region = CreateRoundRectRegion(3, 2, 45, 36, 30, 12);
    ASSERT_NE(region, nullptr);
    ASSERT_TRUE(InvertRegion(inverted.surface, region));
    // On a black canvas one inversion gives white, so the region must equal the white filled shape
    // exactly. Inverting again must bring back 0 everywhere.
    EXPECT_EQ(inverted.Pixels(), filled.Pixels());
    ASSERT_TRUE(InvertRegion(inverted.surface, region));
    EXPECT_EQ(inverted.Pixels(), std::vector<std::uint32_t>(50 * 40, 0));
    EXPECT_TRUE(DeleteRegion(region));
}

// Only columns and rows 0 to 4 of the region are on the canvas. Its 4 by 4 corner has radius 2
// around (3, 3); the centre of pixel (4, 4) is 1.5 away on each axis, about 2.12, and so stays
// unchanged. Column 5 is the exclusive edge.
TEST(Rectangles, RegionPartlyOutsideIsClipped) {
    Canvas canvas(10, 10);
    Region* region = CreateRoundRectRegion(-100, -100, 5, 5, 4, 4);
    ASSERT_TRUE(InvertRegion(canvas.surface, region));
    EXPECT_EQ(canvas.At(0, 0), 0xFFFFFFu);
    EXPECT_EQ(canvas.At(4, 4), 0u);  // its rounded corner
    EXPECT_EQ(canvas.At(5, 0), 0u);
    EXPECT_TRUE(DeleteRegion(region));
}

}  // namespace

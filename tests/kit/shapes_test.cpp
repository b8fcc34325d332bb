// Rectangles: the three styles, square and rounded, checked pixel by pixel.
#include "drawing_fixture.h"

namespace {

using ShapesTest = DrawingTest;

// The six components of the pen and brush all differ, so swapped channels or swapped colours
// cannot pass.
constexpr color kPen{10, 20, 30};
constexpr color kBrush{40, 50, 60};

TEST_F(ShapesTest, FilledFullAreaPaintsEveryPixelPenOutsideBrushInside) {
    w->SetPen(kPen, 0);
    w->SetBrush(kBrush);
    w->DrawRectangle(0, 0, 640, 480, FILLED, 0, 0);
    Picture screenNow = ScreenOf(*w);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // The right and bottom bounds are not painted themselves: 640 by 480 ends at 639 and
            // 479. Pen width 0 still gives an outline one pixel wide.
            bool border = x == 0 || y == 0 || x == 639 || y == 479;
            ASSERT_EQ(screenNow.At(x, y), ToRgb(border ? kPen : kBrush)) << x << "," << y;
        }
    EXPECT_TRUE(LogLines().empty());
}

struct FrameCase {
    int penWidth;
    int border;  // pixels of outline inside the bounds
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << "pen width " << c.penWidth; }

class FrameTest : public ShapesTest, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameTest, FrameDrawsThePenInsideTheBoundsAndLeavesTheInside) {
    Paint(BLACK);
    w->SetPen(RED, GetParam().penWidth);
    // A frame must not use the brush; blue inside the outline would fail the test.
    w->SetBrush(BLUE);
    w->DrawRectangle(100, 100, 200, 180, FRAME, 0, 0);
    const int b = GetParam().border;
    Picture screenNow = ScreenOf(*w);
    // The scan reaches ten pixels beyond the bounds on each side, to catch an outline that is
    // centred on the edge and spills outside.
    for (int y = 90; y < 190; ++y)
        for (int x = 90; x < 210; ++x) {
            bool inBounds = x >= 100 && x < 200 && y >= 100 && y < 180;
            // With a border of 4, the untouched inside runs from 104 to 195 across and from 104 to
            // 175 down.
            bool inside = x >= 100 + b && x < 200 - b && y >= 100 + b && y < 180 - b;
            ASSERT_EQ(screenNow.At(x, y), ToRgb(inBounds && !inside ? RED : BLACK)) << x << "," << y;
        }
}

// Widths 0 and 1 both draw one pixel.
INSTANTIATE_TEST_SUITE_P(PenWidths, FrameTest,
                         ::testing::Values(FrameCase{0, 1}, FrameCase{1, 1}, FrameCase{4, 4}));

struct InvertCase {
    color pen;
    color brush;
    int cornerWidth;
    int cornerHeight;
};

std::ostream& operator<<(std::ostream& out, const InvertCase& c) {
    return out << "pen " << ToRgb(c.pen) << " brush " << ToRgb(c.brush) << " corner " << c.cornerWidth << "x"
               << c.cornerHeight;
}

class InvertTest : public ShapesTest, public ::testing::WithParamInterface<InvertCase> {};

TEST_P(InvertTest, InvertedTwiceRestoresAndIgnoresPenAndBrush) {
    // The area inverted later lies wholly within this filled rectangle, on a colour with three
    // different channels. The pen and brush set next differ from case to case and must not affect
    // the result.
    Paint(BLACK);
    w->SetPen(ORANGE, 3);
    w->SetBrush(color(200, 100, 50));
    w->DrawRectangle(20, 30, 400, 300, FILLED, 0, 0);
    w->SetPen(GetParam().pen, 2);
    w->SetBrush(GetParam().brush);
    const Picture before = ScreenOf(*w);
    const InvertCase& c = GetParam();
    w->DrawRectangle(50, 60, 350, 250, INVERTED, c.cornerWidth, c.cornerHeight);
    const Picture once = ScreenOf(*w);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            Rgb original = before.At(x, y);
            Rgb now = once.At(x, y);
            bool inBounds = x >= 50 && x < 350 && y >= 60 && y < 250;
            // An unchanged pixel is accepted inside the bounds too, because rounded corners leave
            // some out. Outside the bounds nothing may change.
            ASSERT_TRUE(now == original || (inBounds && now == (original ^ 0xFFFFFFu))) << x << "," << y;
        }
    // The loop above would also pass if nothing had been drawn, so this pixel, well away from the
    // corners, must have changed: 0xC86432 becomes 0x379BCD.
    EXPECT_EQ(once.At(200, 150), before.At(200, 150) ^ 0xFFFFFFu);
    w->DrawRectangle(50, 60, 350, 250, INVERTED, c.cornerWidth, c.cornerHeight);
    // Inverting the same pixels again flips each bit back, so the whole screen must match, rounded
    // corners included.
    EXPECT_TRUE(ScreenOf(*w) == before);
    EXPECT_EQ(ToRgb(WindowTestAccess(*w).PenColor()), ToRgb(c.pen));
    EXPECT_TRUE(LogLines().empty());
}

// The last case has a corner height but no corner width, which still counts as rounded.
INSTANTIATE_TEST_SUITE_P(PensAndBrushes, InvertTest,
                         ::testing::Values(InvertCase{BLACK, BLACK, 0, 0}, InvertCase{WHITE, RED, 0, 0},
                                           InvertCase{GREEN, PURPLE, 0, 0},
                                           InvertCase{WHITE, RED, 40, 30},
                                           InvertCase{BLACK, BLACK, 0, 5}));

struct InvalidStyleCase {
    int style;
    int cornerWidth;
    int cornerHeight;
};

std::ostream& operator<<(std::ostream& out, const InvalidStyleCase& c) {
    return out << "style " << c.style << " corner " << c.cornerWidth << "x" << c.cornerHeight;
}

class InvalidStyleTest : public ShapesTest, public ::testing::WithParamInterface<InvalidStyleCase> {};

TEST_P(InvalidStyleTest, ReportsOnceAndDrawsNothing) {
    const Picture before = ScreenOf(*w);
    // Read before the call, to prove afterwards that a refused style leaves the surface's pen and
    // brush as they were.
    plat::Object* heldPen = HeldObject(screen, plat::Stock::BlackPen);
    plat::Object* heldBrush = HeldObject(screen, plat::Stock::WhiteBrush);
    const InvalidStyleCase& c = GetParam();
    w->DrawRectangle(10, 10, 100, 100, c.style, c.cornerWidth, c.cornerHeight);
    // Comparing the whole log also proves that the message is written once.
    EXPECT_EQ(LogLines(), std::vector<std::string>{"USER: You have tried to use an invalid drawstyle!"});
    EXPECT_TRUE(ScreenOf(*w) == before);
    EXPECT_EQ(HeldObject(screen, plat::Stock::BlackPen), heldPen);
    EXPECT_EQ(HeldObject(screen, plat::Stock::WhiteBrush), heldBrush);
}

// Bad styles are tried with square and with rounded corners, since the kit draws those two in
// different ways.
INSTANTIATE_TEST_SUITE_P(Styles, InvalidStyleTest,
                         ::testing::Values(InvalidStyleCase{0, 0, 0}, InvalidStyleCase{4, 0, 0},
                                           InvalidStyleCase{0, 10, 10}, InvalidStyleCase{4, 10, 10},
                                           InvalidStyleCase{-1, 0, 5}));

TEST_F(ShapesTest, ZeroCornerWidthWithCornerHeightTakesTheRoundedPath) {
    // The failure is provoked to show which path ran: the rounded one reports with "(rounded)" in
    // its text, the square one without it.
    plat::testing::FailCalls(plat::testing::Call::DrawRoundRectangle, 1);
    w->DrawRectangle(10, 10, 100, 100, FILLED, 0, 5);
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"SYSTEM: Failed to draw filled style in DrawRectangle (rounded)!"});
}

TEST_F(ShapesTest, DrawingPutsBackWhatTheSurfaceHeld) {
    plat::Object* heldPen = HeldObject(screen, plat::Stock::BlackPen);
    plat::Object* heldBrush = HeldObject(screen, plat::Stock::WhiteBrush);
    // Three styles, each with square corners (0) and rounded ones (12), so each of the six ways of
    // drawing must put back the pen and brush it selected.
    for (int style : {FILLED, FRAME, INVERTED})
        for (int corner : {0, 12}) {
            w->DrawRectangle(5, 5, 50, 50, style, corner, corner);
            EXPECT_EQ(HeldObject(screen, plat::Stock::BlackPen), heldPen) << style << " " << corner;
            EXPECT_EQ(HeldObject(screen, plat::Stock::WhiteBrush), heldBrush) << style << " " << corner;
        }
    w->SetPen(RED, 1);  // the old pen is in no surface, so it deletes cleanly
    w->SetBrush(RED);
    EXPECT_TRUE(LogLines().empty());
}

struct CornerCase {
    int x1, y1, x2, y2;
    int cornerWidth, cornerHeight;
};

std::ostream& operator<<(std::ostream& out, const CornerCase& c) {
    return out << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ") corner " << c.cornerWidth << "x"
               << c.cornerHeight;
}

class CornerOrderTest : public ShapesTest, public ::testing::WithParamInterface<CornerCase> {};

// Whatever the platform makes of the corners, the kit hands them over as given.
TEST_P(CornerOrderTest, CornersReachThePlatformUnchanged) {
    // The expected picture is drawn by calling the platform directly with the same corners, pen
    // and brush. If the kit sorted or limited the corners first, any difference this made to the
    // pixels would show.
    const CornerCase& c = GetParam();
    Paint(BLACK);
    w->SetPen(YELLOW, 3);
    w->SetBrush(BLUE);
    w->DrawRectangle(c.x1, c.y1, c.x2, c.y2, FILLED, c.cornerWidth, c.cornerHeight);

    Canvas canvas(640, 480);  // black, like the painted window
    plat::Object* pen = plat::CreatePen(3, PackColor(YELLOW));
    plat::Object* brush = plat::CreateSolidBrush(PackColor(BLUE));
    plat::Object* oldPen = plat::SelectObject(canvas.surface, pen);
    plat::Object* oldBrush = plat::SelectObject(canvas.surface, brush);
    // Follows the kit's rule: square when both corner sizes are 0, rounded otherwise.
    if (c.cornerWidth == 0 && c.cornerHeight == 0)
        plat::DrawRectangle(canvas.surface, c.x1, c.y1, c.x2, c.y2);
    else
        plat::DrawRoundRectangle(canvas.surface, c.x1, c.y1, c.x2, c.y2, c.cornerWidth, c.cornerHeight);
    // The old pen and brush go back first, so the new ones are held by no surface when they are
    // deleted.
    plat::SelectObject(canvas.surface, oldPen);
    plat::SelectObject(canvas.surface, oldBrush);
    plat::DeleteObject(pen);
    plat::DeleteObject(brush);

    EXPECT_TRUE(ScreenOf(*w) == PictureOf(canvas));
}

// Corners in order, both swapped, only x swapped, only y swapped, both swapped with rounding, and
// a rectangle reaching past all four edges of the window.
INSTANTIATE_TEST_SUITE_P(Orders, CornerOrderTest,
                         ::testing::Values(CornerCase{100, 50, 300, 200, 0, 0},
                                           CornerCase{300, 200, 100, 50, 0, 0},
                                           CornerCase{300, 50, 100, 200, 0, 0},
                                           CornerCase{100, 200, 300, 50, 0, 0},
                                           CornerCase{300, 200, 100, 50, 30, 20},
                                           CornerCase{-20, -10, 700, 500, 0, 0}));

}  // namespace

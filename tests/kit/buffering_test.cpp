// Double buffering: the switch, its white pen and brush, and what reaches the screen.
#include "drawing_fixture.h"

namespace {

using BufferingTest = DrawingTest;

TEST_F(BufferingTest, SetBufferingReturnsThePreviousSetting) {
    EXPECT_FALSE(w->SetBuffering(true));
    EXPECT_TRUE(w->SetBuffering(true));
    EXPECT_TRUE(w->SetBuffering(false));
    EXPECT_FALSE(w->SetBuffering(false));
    // With buffering off, drawing goes straight to the screen and no buffer is kept. Switching off
    // twice must not cause a report either.
    EXPECT_EQ(WindowTestAccess(*w).Active(), screen);
    EXPECT_EQ(WindowTestAccess(*w).Buffer(), nullptr);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BufferingTest, SwitchingOnSetsAWhitePenOfWidthOneAndAWhiteBrush) {
    w->SetPen(RED, 5);
    w->SetBrush(BLUE);
    w->SetBuffering(true);
    WindowTestAccess access(*w);
    EXPECT_EQ(access.PenWidth(), 1);
    EXPECT_EQ(ToRgb(access.BrushColor()), ToRgb(WHITE));
    // SetPen and SetBrush return the colour they replace, so these calls show the white from the
    // caller's side too.
    EXPECT_EQ(ToRgb(w->SetPen(RED, 3)), ToRgb(WHITE));
    EXPECT_EQ(ToRgb(w->SetBrush(BLUE)), ToRgb(WHITE));
}

TEST_F(BufferingTest, NewBufferIsClearedWhiteAndAskingAgainKeepsIt) {
    w->SetBuffering(true);
    const Picture cleared = BufferOf(*w);
    // Stops before column 639 and row 479, the ones that UpdateBuffer doesn't copy either.
    for (int y = 0; y < 479; ++y)
        for (int x = 0; x < 639; ++x) ASSERT_EQ(cleared.At(x, y), ToRgb(WHITE)) << x << "," << y;
    w->SetPen(RED, 2);
    w->SetBrush(RED);
    w->DrawRectangle(10, 10, 50, 50, FILLED, 0, 0);
    const Picture drawn = BufferOf(*w);
    // Asking for buffering while it is on must not clear the drawing or bring back the white pen
    // and brush.
    w->SetBuffering(true);
    EXPECT_TRUE(BufferOf(*w) == drawn);
    EXPECT_EQ(ToRgb(WindowTestAccess(*w).PenColor()), ToRgb(RED));
    EXPECT_EQ(WindowTestAccess(*w).PenWidth(), 2);
}

TEST_F(BufferingTest, NothingReachesTheScreenBeforeUpdateBuffer) {
    Paint(BLACK);
    const Picture before = ScreenOf(*w);
    w->SetBuffering(true);
    w->SetPen(RED, 0);
    w->SetBrush(BLUE);
    w->DrawRectangle(0, 0, 640, 480, FILLED, 0, 0);
    w->DrawString(20, 20, "buffered");
    EXPECT_TRUE(ScreenOf(*w) == before);

    w->UpdateBuffer();
    const Picture buffer = BufferOf(*w);
    const Picture shown = ScreenOf(*w);
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            // UpdateBuffer copies 639 by 479 pixels, so the last column and row keep the black
            // painted before buffering.
            bool copied = x < 639 && y < 479;
            ASSERT_EQ(shown.At(x, y), copied ? buffer.At(x, y) : before.At(x, y)) << x << "," << y;
        }
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(BufferingTest, WithBufferingOffUpdateBufferChangesNothing) {
    Paint(BLACK);
    w->SetBuffering(true);
    w->SetBuffering(false);
    Paint(GREEN);  // goes straight to the screen again
    const Picture before = ScreenOf(*w);
    EXPECT_EQ(before.At(320, 240), ToRgb(GREEN));
    // A white buffer existed a moment ago; if it were still copied here, the green screen would
    // change.
    w->UpdateBuffer();
    EXPECT_TRUE(ScreenOf(*w) == before);
}

TEST_F(BufferingTest, ScreenKeepsTheTextColourItHadBeforeBuffering) {
    w->SetPen(RED, 0);
    w->SetBuffering(true);
    w->SetPen(GREEN, 0);
    w->SetBuffering(false);
    // SetTextColor returns the colour it replaces, which is how the screen's own colour is read
    // here. Red shows that the green set while buffering did not reach the screen.
    EXPECT_EQ(plat::SetTextColor(screen, PackColor(RED)), PackColor(RED));
}

}  // namespace

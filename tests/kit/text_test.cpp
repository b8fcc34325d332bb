// Drawing and measuring text: the null and empty texts, and a centred message.
#include <algorithm>

#include "desktop_input.h"
#include "drawing_fixture.h"

namespace {

using TextTest = DrawingTest;

TEST_F(TextTest, NullTextIsReportedOnceAndPumpsNothing) {
    // The key waits in the queue before the call, so finding it there afterwards shows that
    // reporting the null text took no message out.
    desktop::Type(WindowTestAccess(*w).Handle(), 'a');
    desktop::Deliver();
    const Picture before = ScreenOf(*w);
    w->DrawString(10, 10, static_cast<const char*>(nullptr));
    EXPECT_EQ(LogLines(), std::vector<std::string>{"USER: Tried passing NULL string to DrawString!"});
    EXPECT_TRUE(ScreenOf(*w) == before);
    plat::Message pending;
    // This must stop the test on failure, since the kind checked next is only filled in when a
    // message was taken.
    ASSERT_TRUE(TakePending(WindowTestAccess(*w).Handle(), pending));
    EXPECT_EQ(pending.kind, plat::MessageKind::KeyDown);
}

TEST_F(TextTest, EmptyTextDrawsNothingAndMeasuresZeroWide) {
    Paint(BLACK);
    w->SetPen(GREEN, 0);
    const Picture before = ScreenOf(*w);
    w->DrawString(10, 10, "");
    w->DrawString(10, 10, std::string());
    EXPECT_TRUE(ScreenOf(*w) == before);
    // The height of a cell is measured from a real letter, because an empty text must still report
    // the font's full height while its width is 0.
    int cellHeight = 0;
    int ignored = 0;
    w->GetStringSize(ignored, cellHeight, "X");
    // The cast gives both entries the type const char*; a bare nullptr would leave the loop's list
    // without a common type.
    for (const char* text : {"", static_cast<const char*>(nullptr)}) {
        // Starting at -1 shows that both results are really written, as a width left untouched
        // would not pass for 0.
        int width = -1;
        int height = -1;
        w->GetStringSize(width, height, text);
        EXPECT_EQ(width, 0);
        EXPECT_EQ(height, cellHeight);
    }
    int width = -1;
    int height = -1;
    w->GetStringSize(width, height, std::string());
    EXPECT_EQ(width, 0);
    // Measuring a null text is silent, unlike drawing one, which is reported.
    EXPECT_TRUE(LogLines().empty());
}

// The game's start message: green on black, centred by its measured size.
TEST_F(TextTest, CentredMessageStaysInsideItsMeasuredBox) {
    const std::string message = "Press any key to begin";
    w->SetFont(48, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    Paint(BLACK);
    w->SetPen(GREEN, 0);
    int width = 0;
    int height = 0;
    w->GetStringSize(width, height, message);
    EXPECT_EQ(height, 48);
    ASSERT_GT(width, 0);
    // Half of the space left over goes before the text: in an area 480 high, a height of 48 puts
    // the top at (480 - 48) / 2 = 216.
    const int left = (w->ClientWidth() - width) / 2;
    const int top = (w->ClientHeight() - height) / 2;
    w->DrawString(left, top, message);

    const Picture screenNow = ScreenOf(*w);
    int lit = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            Rgb pixel = screenNow.At(x, y);
            if (pixel == 0) continue;
            ++lit;
            ASSERT_TRUE(x >= left && x < left + width && y >= top && y < top + height) << x << "," << y;
            // The mask keeps the two outer colour bytes and drops green in the middle, so a
            // softened edge such as 0x008000 passes while a grey 0x808080 leaves 0x800080 and
            // fails.
            ASSERT_EQ(pixel & 0xFF00FFu, 0u) << "not a shade of green at " << x << "," << y;
        }
    // Without a least number of lit pixels, a message that was never drawn would pass the loop
    // above.
    EXPECT_GT(lit, 500);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(TextTest, TextIsDrawnWithTheTopLeftOfItsCellsAtThePoint) {
    w->SetFont(24, STYLE_PLAIN, FAMILY_SANS, nullptr);
    Paint(BLACK);
    w->SetPen(WHITE, 0);
    w->DrawString(100, 200, "H");
    const Picture screenNow = ScreenOf(*w);
    // Both start just past the screen, so if nothing is drawn they stay at 480 and 640 and fail
    // the upper bounds below.
    int top = 480;
    int leftmost = 640;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (screenNow.At(x, y) != 0) {
                top = std::min(top, y);
                leftmost = std::min(leftmost, x);
            }
    // The letter need not touch its cell's left edge, so columns 100 to 109 are accepted.
    EXPECT_GE(leftmost, 100);
    EXPECT_LT(leftmost, 110);
    EXPECT_GT(top, 200);  // the cell's top lies above the capital's top
    EXPECT_LT(top, 212);
}

TEST_F(TextTest, FontIsTakenOutOfTheSurfaceAfterEachUse) {
    w->DrawString(0, 0, "text");
    int width = 0;
    int height = 0;
    w->GetStringSize(width, height, "text");
    w->SetFont(12, STYLE_BOLD, FAMILY_SERIF, nullptr);  // deleting the old font succeeds
    EXPECT_TRUE(LogLines().empty());
}

}  // namespace

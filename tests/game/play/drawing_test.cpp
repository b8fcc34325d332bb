// Message screens and the frame's background, read back from the window's screen.
// UpdateBuffer copies one column and one row less than the window holds, so
// the screen's last column and row never show the buffer and are left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/play/message_screen.h"
#include "game/game_fixture.h"

namespace {

constexpr Rgb kBlack = 0x000000;

// True when every shown pixel of the column is black.
bool ColumnIsBlack(const Picture& screen, int x) {
    for (int y = 0; y < screen.height - 1; ++y)
        if (screen.At(x, y) != kBlack) return false;
    return true;
}

// True when some pixel of the columns from left to right (exclusive) is not black.
bool AnyLit(const Picture& screen, int left, int right) {
    for (int x = left; x < right; ++x)
        if (!ColumnIsBlack(screen, x)) return true;
    return false;
}

TEST_F(GameTest, MessageWiderThanTheWindowIsClippedAtBothSides) {
    SharedWindow().SetBuffering(true);
    KeyForMessageScreen();
    ShowMessage(SharedWindow(), "Press any key to begin, or any other key, or yet another one");
    const Picture screen = ScreenOf(SharedWindow());
    EXPECT_TRUE(AnyLit(screen, 0, 20));
    EXPECT_TRUE(AnyLit(screen, 619, 639));
    for (int y = 0; y < screen.height - 1; ++y)
        for (int x = 0; x < screen.width - 1; ++x) ASSERT_EQ(screen.At(x, y) & 0xFF00FF, 0u) << x << "," << y;
}

TEST_F(GameTest, FrameWithoutABackgroundPictureIsBlackAndKeepsThePen) {
    std::unique_ptr<Level> level = BuildLevel("1 1 0 0");
    level->DrawFrame();
    const Picture screen = ScreenOf(SharedWindow());
    for (int x = 0; x < screen.width - 1; ++x) ASSERT_TRUE(ColumnIsBlack(screen, x)) << "column " << x;
    EXPECT_EQ(WindowTestAccess(SharedWindow()).PenColor(), GREEN) << "the message's pen colour";
    EXPECT_EQ(WindowTestAccess(SharedWindow()).BrushColor(), BLACK);
}

TEST_F(GameTest, MissingBackgroundPictureLeavesTheMessageInPlace) {
    std::unique_ptr<Level> level = BuildLevel("1 1 0 0");
    const Picture message = ScreenOf(SharedWindow());
    level->LoadBackground("data/bkgd.jpg");
    level->DrawFrame();
    EXPECT_EQ(ScreenOf(SharedWindow()), message);
    const std::vector<std::string> log = LogLines();
    EXPECT_NE(std::find(log.begin(), log.end(),
                        "FILE NOT FOUND: The specified image file, data/bkgd.jpg, could not be found!"),
              log.end());
}

}  // namespace

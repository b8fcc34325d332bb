// Scaled and unscaled windows, headless: their sizes and places, the desktop
// window's pixels by both presentation paths, mouse positions mapped back to
// the drawing area, and the fullscreen keys kept from the program.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform_fixture.h"

namespace platform_test {
namespace {

// A 640 by 480 window opened with LUMEN_SCALE and LUMEN_PRESENT set.
class ScaledWindowTest : public PlatformTest {
protected:
    // The variables are set only while the window is created and removed before returning, so a
    // window keeps the scale it opened with and windows opened later are not affected. The size
    // passed to Open is the drawing area's; the desktop window is larger by the scale.
    plat::WindowHandle OpenScaled(int scale, const char* path = "surface") {
        setenv("LUMEN_SCALE", std::to_string(scale).c_str(), 1);
        setenv("LUMEN_PRESENT", path, 1);
        plat::WindowHandle window = Open(640, 480);
        unsetenv("LUMEN_SCALE");
        unsetenv("LUMEN_PRESENT");
        return window;
    }
    // The scaling setting outlives the windows, so it is switched off for the next test. The base
    // class destroys the windows first, leaving none of them to be resized by the switch.
    void TearDown() override {
        PlatformTest::TearDown();
        plat::SetWholeNumberScaling(false);
    }
    // Place and size are read from SDL, so width and height are those of the desktop window, not
    // of the drawing area.
    static void ExpectPlaced(plat::WindowHandle window, int x, int y, int width, int height) {
        int placedX = 0, placedY = 0, placedWidth = 0, placedHeight = 0;
        SDL_GetWindowPosition(Desktop(window), &placedX, &placedY);
        SDL_GetWindowSize(Desktop(window), &placedWidth, &placedHeight);
        EXPECT_EQ(placedX, x);
        EXPECT_EQ(placedY, y);
        EXPECT_EQ(placedWidth, width);
        EXPECT_EQ(placedHeight, height);
    }
    static SDL_Window* Desktop(plat::WindowHandle window) {
        return SDL_GetWindowFromID(plat::testing::DesktopWindowId(window));
    }
    // A pattern no scaling could get right by accident: every pixel differs from its neighbours.
    // Rows from `fromRow` down get the pattern of `seed`.
    static std::uint32_t Pattern(int x, int y, int seed) {
        // Neighbours differ by 7 along a row and 4099 down a column, and another seed shifts each
        // value by 977. The largest value in use is below two million, so the mask cuts nothing
        // off.
        return std::uint32_t(x * 7 + y * 4099 + seed * 977) & 0xFFFFFF;
    }
    // Writes straight into the window's screen pixels instead of using the drawing calls. The row
    // length of 640 is fixed, so the window must have a 640 by 480 drawing area. Rows above
    // fromRow keep what they had.
    static void DrawPattern(plat::WindowHandle window, int seed = 0, int fromRow = 0) {
        auto* pixels = const_cast<std::uint32_t*>(
            reinterpret_cast<const std::uint32_t*>(plat::testing::ScreenPixels(window).pixels));
        for (int y = fromRow; y < 480; ++y)
            for (int x = 0; x < 640; ++x) pixels[y * 640 + x] = Pattern(x, y, seed);
    }
    // The top byte of a pixel carries no colour and is masked off, so the presentation paths may
    // fill it differently.
    static std::uint32_t At(const plat::PixelRows& rows, int x, int y) {
        return reinterpret_cast<const std::uint32_t*>(rows.pixels)[y * rows.width + x] & 0xFFFFFF;
    }
    // Every pixel of the shown picture is the drawing-area pixel it scales, and
    // the border around it is black.
    static void ExpectScaledPicture(const plat::PixelRows& shown, int scale, int left, int top,
                                    int seed = 0, int fromRow = 0) {
        // Mismatches are counted and reported once, because a 1400 by 1000 picture has 1.4 million
        // pixels that could each fail.
        int wrong = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                int px = (x - left) / scale, py = (y - top) / scale;
                // The checks against left and top are needed because integer division rounds
                // towards zero: with left 60 and scale 2, x = 59 gives -1 / 2 = 0, which would
                // look like column 0 of the picture.
                bool inside = x >= left && y >= top && px < 640 && py < 480;
                std::uint32_t expected = inside ? Pattern(px, py, py >= fromRow ? seed : 0) : 0;
                wrong += At(shown, x, y) != expected;
            }
        }
        EXPECT_EQ(wrong, 0) << "scale " << scale << " at " << left << "," << top;
    }
};

TEST_F(ScaledWindowTest, BothPathsShowEveryPixelAsAWholeSquareCentredOnBlack) {
    for (const char* path : {"surface", "texture"}) {
        plat::WindowHandle window = OpenScaled(2, path);
        ASSERT_NE(window, nullptr) << path;
        plat::ShowWindow(window);
        DrawPattern(window);
        plat::PixelRows shown = plat::testing::DesktopPixels(window);
        ASSERT_EQ(shown.width, 1280) << path;
        ASSERT_EQ(shown.height, 960) << path;
        ExpectScaledPicture(shown, 2, 0, 0);
        SDL_SetWindowSize(Desktop(window), 1400, 1000);
        // The resize has to be delivered before the pixels are read. At scale 2 the picture takes
        // 1280 by 960 of the 1400 by 1000, leaving borders of 60 and 20.
        desktop::Deliver();
        shown = plat::testing::DesktopPixels(window);
        ASSERT_EQ(shown.width, 1400) << path;
        ExpectScaledPicture(shown, 2, 60, 20);
        DrawPattern(window, 1, 300);  // only the rows that changed are copied again
        shown = plat::testing::DesktopPixels(window);
        // Rows 300 and below must show the new seed and the rows above the old one, so both a
        // missed update and a misplaced copy are caught.
        ExpectScaledPicture(shown, 2, 60, 20, 1, 300);
    }
}

TEST_F(ScaledWindowTest, UnscaledWindowsOpenExactlyAsAskedAndShowThePictureUnscaled) {
    plat::WindowHandle window = OpenAt(640, 480, 30, 40);
    SDL_Window* desktopWindow = Desktop(window);
    ExpectPlaced(window, 30, 40, 640, 480);
    EXPECT_FALSE(SDL_GetWindowFlags(desktopWindow) & SDL_WINDOW_RESIZABLE);
    plat::ShowWindow(window);
    DrawPattern(window);
    SDL_SetWindowSize(desktopWindow, 1400, 1000);
    desktop::Deliver();
    // Twice the size would fit into 1400 by 1000, but an unscaled window stays at 1 and is only
    // centred: (1400 - 640) / 2 = 380 and (1000 - 480) / 2 = 260.
    ExpectScaledPicture(plat::testing::DesktopPixels(window), 1, 380, 260);
}

// The dummy display is 1024 by 768: a 120 by 90 window scales 8 times.
TEST_F(ScaledWindowTest, ScalingSizesNewWindowsAndOpenOnesAgainOnlyWhenItChanges) {
    plat::WindowHandle before = OpenAt(120, 90, 500, 300);
    // The call returns the previous setting. A window of 960 by 720 fits on the display only up to
    // x = 1024 - 960 = 64 and y = 768 - 720 = 48, so the one at (500, 300) is moved there.
    EXPECT_FALSE(plat::SetWholeNumberScaling(true));
    ExpectPlaced(before, 64, 48, 960, 720);  // moved as far as it must to stay on the display
    plat::WindowHandle after = OpenAt(120, 90, 10, 30);
    ExpectPlaced(after, 10, 30, 960, 720);
    SDL_SetWindowSize(Desktop(after), 1000, 740);
    // Setting the same value again must leave open windows alone, or it would undo a resize made
    // by hand.
    EXPECT_TRUE(plat::SetWholeNumberScaling(true));
    ExpectPlaced(after, 10, 30, 1000, 740);  // the person's size is kept
    EXPECT_TRUE(plat::SetWholeNumberScaling(false));
    // Switching off restores the size but not the place: the window stays at (64, 48) and does not
    // return to (500, 300).
    ExpectPlaced(before, 64, 48, 120, 90);
    ExpectPlaced(after, 10, 30, 120, 90);
    EXPECT_FALSE(plat::SetWholeNumberScaling(false));
}

// On the 1024 by 768 display this drawing area fits just once. Enlarging the window to 1400 by
// 1000 makes room for two, so the scale must follow the window's current size.
TEST_F(ScaledWindowTest, ScaledWindowsShowThePictureAtTheLargestScaleThatFits) {
    plat::SetWholeNumberScaling(true);
    plat::WindowHandle window = OpenAt(640, 480, 0, 0);
    EXPECT_TRUE(SDL_GetWindowFlags(Desktop(window)) & SDL_WINDOW_RESIZABLE);
    plat::ShowWindow(window);
    DrawPattern(window);
    SDL_SetWindowSize(Desktop(window), 1400, 1000);
    desktop::Deliver();
    ExpectScaledPicture(plat::testing::DesktopPixels(window), 2, 60, 20);
}

struct PositionCase {
    int scale;
    int x, y;               // in the desktop window
    int areaX, areaY;       // as the program reads them
};

// Division must round down, not towards zero: at scale 3, x = -4 becomes -2, read as 65534, and at
// scale 2, -1 becomes -1, read as 65535. Rounding towards zero would turn that -1 into 0, a
// position inside the area. One past the end, 1280 maps to 640, also outside.
TEST_F(ScaledWindowTest, MousePositionsAreDrawingAreaPixels) {
    const PositionCase cases[] = {
        {2, 0, 0, 0, 0},          {2, 3, 5, 1, 2},       {2, 1279, 959, 639, 479},
        {3, 5, 8, 1, 2},          {3, 1919, 1439, 639, 479},
        {2, -1, -1, 65535, 65535}, {3, -4, 2, 65534, 0},  {2, 1280, 960, 640, 480},
    };
    for (const PositionCase& c : cases) {
        plat::WindowHandle window = OpenScaled(c.scale);
        received.clear();
        desktop::Click(window, c.x, c.y);
        desktop::Deliver();
        PumpAll(window);
        // A click makes a button down and a button up, and both must carry the mapped position.
        ASSERT_EQ(received.size(), 2u);
        for (const plat::Message& m : received) {
            EXPECT_EQ(plat::PositionX(m), c.areaX) << c.scale << ": " << c.x << "," << c.y;
            EXPECT_EQ(plat::PositionY(m), c.areaY) << c.scale << ": " << c.x << "," << c.y;
        }
    }
}

TEST_F(ScaledWindowTest, PositionsOverTheBorderReadAsOutsideTheArea) {
    plat::WindowHandle window = OpenScaled(2);
    SDL_SetWindowSize(Desktop(window), 1400, 1000);  // picture at (60, 20)
    // The border is subtracted before dividing: (10 - 60) / 2 = -25 reads as 65511 and (10 - 20) /
    // 2 = -5 as 65531. On the far side (1390 - 60) / 2 = 665, beyond the last column, 639.
    const PositionCase cases[] = {
        {2, 10, 10, 65511, 65531}, {2, 60, 20, 0, 0}, {2, 1339, 979, 639, 479},
        {2, 1390, 990, 665, 485},
    };
    for (const PositionCase& c : cases) {
        received.clear();
        desktop::Move(window, c.x, c.y);
        desktop::Deliver();
        PumpAll(window);
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(plat::PositionX(received[0]), c.areaX) << c.x << "," << c.y;
        EXPECT_EQ(plat::PositionY(received[0]), c.areaY) << c.x << "," << c.y;
    }
}

// Both toggles, in and out, with repeats and releases; Enter alone still reaches the program.
TEST_F(ScaledWindowTest, FullscreenKeysToggleAndNeverReachTheProgram) {
    plat::WindowHandle window = OpenScaled(1);
    plat::ShowWindow(window);
    SDL_Window* desktopWindow = Desktop(window);
    auto fullscreen = [&] { return (SDL_GetWindowFlags(desktopWindow) & SDL_WINDOW_FULLSCREEN) != 0; };
    DrawPattern(window);
    desktop::Press(window, SDLK_F11);
    desktop::Deliver();
    PumpAll(window);
    EXPECT_TRUE(fullscreen());
    plat::PixelRows shown = plat::testing::DesktopPixels(window);  // the dummy display: 1024x768
    ASSERT_EQ(shown.width, 1024);
    // The picture stays at scale 1 in fullscreen, centred at (1024 - 640) / 2 = 192 and (768 -
    // 480) / 2 = 144.
    ExpectScaledPicture(shown, 1, 192, 144);
    desktop::Key(window, SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT);
    // This release carries no Alt, yet it belongs to a press that was kept back. Passing it on
    // would give the program a key up without its key down.
    desktop::Key(window, SDL_KEYUP, SDLK_RETURN);  // Alt released first
    desktop::Deliver();
    PumpAll(window);
    EXPECT_FALSE(fullscreen());
    desktop::Key(window, SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT);
    desktop::Key(window, SDL_KEYUP, SDLK_RETURN, KMOD_RALT);
    desktop::Deliver();
    PumpAll(window);
    EXPECT_TRUE(fullscreen());
    desktop::Press(window, SDLK_F11);
    desktop::Deliver();
    PumpAll(window);
    EXPECT_FALSE(fullscreen());
    // Nothing clears received during the test, so this covers all four toggles, their releases
    // included.
    EXPECT_EQ(received.size(), 0u) << "messages of the toggle keys";
    desktop::Press(window, SDLK_RETURN);
    desktop::Deliver();
    PumpAll(window);
    ASSERT_EQ(received.size(), 3u) << "Enter alone: down, character, up";
    EXPECT_EQ(received[0].code, plat::VK_ENTER);
    EXPECT_FALSE(fullscreen());
}

}  // namespace
}  // namespace platform_test

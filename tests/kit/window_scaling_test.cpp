// Whole-number scaling as a kit program asks for it: off at first, so a
// window opens exactly as asked; window::SetScaling holds for the whole
// program, before a window opens or after.
#include <SDL.h>

#include "kit_fixture.h"

namespace {

struct Placed {
    int x = 0, y = 0, width = 0, height = 0;
};

// Where the window's desktop window is now, and how large.
Placed PlacedOf(window& w) {
    SDL_Window* desktop = SDL_GetWindowFromID(plat::testing::DesktopWindowId(WindowTestAccess(w).Handle()));
    Placed placed;
    SDL_GetWindowPosition(desktop, &placed.x, &placed.y);
    SDL_GetWindowSize(desktop, &placed.width, &placed.height);
    return placed;
}

void ExpectPlaced(window& w, int x, int y, int width, int height) {
    Placed placed = PlacedOf(w);
    EXPECT_EQ(placed.x, x);
    EXPECT_EQ(placed.y, y);
    EXPECT_EQ(placed.width, width);
    EXPECT_EQ(placed.height, height);
}

class WindowScalingTest : public KitTest {
protected:
    void TearDown() override {
        window::SetScaling(false);
        KitTest::TearDown();
    }
};

// The dummy display is 1024 by 768, room for a 400 by 300 window twice over.
TEST_F(WindowScalingTest, AWindowOpensWithItsDrawingAreasSizeWhereAsked) {
    window& w = *new window(400, 300, 80, 60);
    ExpectPlaced(w, 80, 60, 400, 300);
    EXPECT_EQ(w.ClientWidth(), 400);
}

TEST_F(WindowScalingTest, ScalingAskedBeforeOpensScaledAndChangedAfterSizesAgain) {
    EXPECT_FALSE(window::SetScaling(true));
    window& w = *new window(400, 300, 80, 60);
    ExpectPlaced(w, 80, 60, 800, 600);
    EXPECT_TRUE(window::SetScaling(false));
    ExpectPlaced(w, 80, 60, 400, 300);
    EXPECT_FALSE(window::SetScaling(true));
    ExpectPlaced(w, 80, 60, 800, 600);
    EXPECT_EQ(w.ClientWidth(), 400) << "the program never sees the scale";
}

}  // namespace

// Where desktop windows open: exactly as asked, or scaled by whole numbers to
// fit the desktop's usable area and kept inside it.
#include <gtest/gtest.h>

#include <utility>

#include "kit/platform/desktop/window_placement.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

// Feeds PlaceWindow a table of requests and compares the scale, size and position it returns, then
// asks UsableAreaAt about points on and off a running display. The first test opens no window, so
// its rows can describe displays the machine does not have. The second works on the fixture's
// display, started by opening a window.
constexpr int kCaption = 23;
constexpr int kDefault = plat::kDefaultPosition;
constexpr int kFit = 0;  // no fixed scale: the largest that fits

struct PlacementCase {
    const char* what;
    plat::WindowRequest request;  // drawing area, position, fixed scale
    plat::DesktopArea usable;
    // The order differs from the request's, where the size comes before the position. Rows are
    // filled by position, so a swapped pair still compiles.
    plat::Placement expected;     // x, y, width, height, scale
};

TEST(WindowPlacement, FollowsTheRequestOrFitsTheUsableArea) {
    const plat::DesktopArea fullHd{0, 0, 1920, 1080};
    // With no area to fit or clamp to, the two rows using this keep the position they asked for. A
    // fixed scale of 3 stays, and kFit gives 1.
    const plat::DesktopArea none{};
    // For example, 640 x 480 on fullHd scales by 2, since 3 would need 1440 rows. Asked for at
    // (1000, 500), it moves to 1920 - 1280 = 640 and 1080 - 960 = 120. When a window is larger
    // than the area, the left and top limits win, and the top limit leaves kCaption rows above the
    // drawing area.
    const PlacementCase cases[] = {
        {"unscaled, exactly as asked", {480, 160, 80, 60, 1}, fullHd, {80, 60, 480, 160, 1}},
        {"unscaled, even off the desktop", {400, 300, 1800, 900, 1}, fullHd, {1800, 900, 400, 300, 1}},
        {"unscaled, the desktop places it", {640, 480, kDefault, 0, 1}, fullHd, {kDefault, 0, 640, 480, 1}},
        {"scaled, placed by the desktop", {640, 480, kDefault, 0, kFit}, fullHd, {kDefault, 0, 1280, 960, 2}},
        {"scaled on 1024x768: stays as asked", {640, 480, 80, 60, kFit}, {0, 0, 1024, 768}, {80, 60, 640, 480, 1}},
        {"scaled on 3840x2160", {640, 480, 100, 100, kFit}, {0, 0, 3840, 2160}, {100, 100, 2560, 1920, 4}},
        {"scaled, moved left to fit", {480, 160, 80, 60, kFit}, fullHd, {0, 60, 1920, 640, 4}},
        {"scaled, moved left and up", {640, 480, 1000, 500, kFit}, fullHd, {640, 120, 1280, 960, 2}},
        {"scaled, its caption kept on", {640, 480, 0, 0, kFit}, fullHd, {0, kCaption, 1280, 960, 2}},
        {"scaled, below a top panel", {640, 480, 10, 10, kFit}, {0, 32, 1920, 1048}, {10, 55, 1280, 960, 2}},
        {"scaled on a second display", {640, 480, 2000, 100, kFit}, {1920, 0, 2560, 1400}, {2000, 100, 1280, 960, 2}},
        {"scaled, pushed back from a second display's edge", {640, 480, 4400, 1300, kFit}, {1920, 0, 2560, 1400}, {3200, 440, 1280, 960, 2}},
        {"scaled, on a display left of the first", {320, 240, -900, 50, kFit}, {-1280, 0, 1280, 1024}, {-1280, 50, 1280, 960, 4}},
        {"fixed, larger than the desktop: its corner on it", {640, 480, 100, 100, 3}, {0, 0, 1024, 768}, {0, kCaption, 1920, 1440, 3}},
        {"fixed, no desktop known", {120, 90, 5, 5, 3}, none, {5, 5, 360, 270, 3}},
        {"scaled, no desktop known", {120, 90, 5, 5, kFit}, none, {5, 5, 120, 90, 1}},
        {"scaled, too wide for even twice", {1000, 10, 0, 0, kFit}, fullHd, {0, 0, 1000, 10, 1}},
        {"fixed, kept within SDL's largest window", {8192, 100, 0, 0, 4}, fullHd, {0, kCaption, 16384, 200, 2}},
    };
    for (const PlacementCase& c : cases) {
        plat::Placement placed = plat::PlaceWindow(c.request, c.usable, kCaption);
        // EXPECT lets the loop go on after a mismatch, so one run reports the wrong fields of all
        // rows, each named by c.what.
        EXPECT_EQ(placed.scale, c.expected.scale) << c.what;
        EXPECT_EQ(placed.width, c.expected.width) << c.what;
        EXPECT_EQ(placed.height, c.expected.height) << c.what;
        EXPECT_EQ(placed.x, c.expected.x) << c.what;
        EXPECT_EQ(placed.y, c.expected.y) << c.what;
    }
}

using UsableAreaTest = PlatformTest;

// The dummy display is one 1024 by 768 screen.
TEST_F(UsableAreaTest, IsTheDisplaysHoldingThePointElseTheFirsts) {
    ASSERT_NE(Open(), nullptr);  // the display is started
    // (5000, -5000) lies off the only screen and must fall back to it. The first element spells
    // out std::pair to fix the list's type for the plain braces after it.
    for (auto [x, y] : {std::pair{kDefault, 0}, {10, 10}, {5000, -5000}}) {
        plat::DesktopArea usable = plat::UsableAreaAt(x, y);
        EXPECT_EQ(usable.x, 0) << x << "," << y;
        EXPECT_EQ(usable.y, 0) << x << "," << y;
        EXPECT_EQ(usable.width, 1024) << x << "," << y;
        EXPECT_EQ(usable.height, 768) << x << "," << y;
    }
}

}  // namespace
}  // namespace platform_test

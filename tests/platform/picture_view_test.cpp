// The whole-number view of the picture: the scale chosen for desktop sizes,
// LUMEN_SCALE, and where the picture sits in larger outputs.
#include <gtest/gtest.h>

#include <cstdlib>

#include "kit/platform/desktop/picture_view.h"

namespace platform_test {
namespace {

struct ScaleCase {
    int areaWidth, areaHeight;
    int expected;
};

TEST(PictureView, WholeScaleIsTheLargestThatFitsTheArea) {
    // The smaller of the two whole quotients decides, and it never drops below 1: for 1279x960
    // they are 1 and 2, giving 1. Areas that are too small, empty or negative also give 1.
    const ScaleCase cases[] = {
        {1024, 768 - 23, 1},   {1920, 1080 - 23, 2}, {1920, 1040 - 23, 2}, {3840, 2160 - 23, 4},
        {2560, 1440 - 23, 2},  {1280, 960, 2},       {1279, 960, 1},       {1280, 959, 1},
        {640, 480, 1},         {639, 479, 1},        {0, 0, 1},            {-5, 900, 1},
        {7680, 4320 - 23, 8},  {1366, 768 - 23, 1},
    };
    for (const ScaleCase& c : cases)
        EXPECT_EQ(plat::WholeScale(c.areaWidth, c.areaHeight, 640, 480), c.expected)
            << c.areaWidth << "x" << c.areaHeight;
    EXPECT_EQ(plat::WholeScale(1000, 1000, 0, 480), 1) << "an empty picture";
}

// A forced value of 0 leaves the scale to be chosen from the output size.
struct ViewCase {
    int outputWidth, outputHeight, forced;
    int scale, left, top;
};

TEST(PictureView, PictureIsCentredAtItsScale) {
    // Each margin is half of what the scaled picture leaves: at 1920x1080 and scale 2, (1920 -
    // 1280) / 2 = 320 and (1080 - 960) / 2 = 60. A forced scale may exceed the output, which makes
    // the margins negative; an odd pixel left over, as at 1281, is dropped.
    const ViewCase cases[] = {
        {640, 480, 0, 1, 0, 0},        {1280, 960, 0, 2, 0, 0},    {1920, 1080, 0, 2, 320, 60},
        {1920, 1080, 1, 1, 640, 300},  {3840, 2160, 0, 4, 640, 120}, {700, 500, 0, 1, 30, 10},
        {640, 480, 2, 2, -320, -240},  {1281, 961, 0, 2, 0, 0},
    };
    for (const ViewCase& c : cases) {
        plat::PictureView view = plat::CentredView(c.outputWidth, c.outputHeight, 640, 480, c.forced);
        EXPECT_EQ(view.scale, c.scale) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(view.left, c.left) << c.outputWidth << "x" << c.outputHeight;
        EXPECT_EQ(view.top, c.top) << c.outputWidth << "x" << c.outputHeight;
    }
}

TEST(PictureView, LumenScaleTakesOnlyWholeNumbersFromOneToSixteen) {
    // Anything not accepted gives 0, the same as no setting. The text itself is judged, not just
    // its value: 0002 is refused although it equals 2.
    const std::pair<const char*, int> cases[] = {
        {"1", 1}, {"2", 2}, {"16", 16}, {"0", 0}, {"17", 0}, {"-2", 0}, {"2x", 0},
        {"", 0},  {" 3", 0}, {"2.5", 0}, {"0002", 0}, {"abc", 0},
    };
    for (auto [setting, expected] : cases) {
        setenv("LUMEN_SCALE", setting, 1);
        EXPECT_EQ(plat::ForcedScale(), expected) << '"' << setting << '"';
    }
    // The environment belongs to the whole process, so the setting is removed before other tests
    // could see it.
    unsetenv("LUMEN_SCALE");
    EXPECT_EQ(plat::ForcedScale(), 0);
}

}  // namespace
}  // namespace platform_test

// The pump timing's rules that need no clock: the frame period and its
// factor, and what makes a run of peeks a wait for input.
#include <gtest/gtest.h>

#include <cmath>

#include "kit/platform/pump_timing.h"
#include "platform_fixture.h"

namespace platform_test {
namespace {

struct PeriodCase {
    double factor;
    std::int64_t nanoseconds;  // headless the refresh is taken as 60 Hz
};

TEST(PumpTiming, FramePeriodIsTheRefreshTimesTheFactorWithinLimits) {
    const PeriodCase cases[] = {
        {1.0, 16666666},   {2.0, 33333332}, {0.5, 8333333},  {1.25, 20833332},
        {100.0, 250000000}, {0.01, 4166666}, {0.0, 4166666},  {-3.0, 4166666},
        {NAN, 4166666},    {1.0, 16666666},
    };
    for (const PeriodCase& c : cases) {
        plat::SetFramePeriodScale(c.factor);
        EXPECT_NEAR(double(plat::FramePeriod(nullptr)), double(c.nanoseconds), 2.0) << c.factor;
    }
}

TEST_F(PlatformTest, ThousandQuietPeeksAreAWaitUntilSomethingIsDrawn) {
    plat::WindowHandle window = Open(20, 10);
    plat::Surface* screen = plat::GetWindowSurface(window);
    plat::Message message;
    plat::timing.NoteWork();
    for (std::uint32_t peek = 1; peek < plat::PumpTiming::kQuietPeeksOfAWait; ++peek)
        plat::PeekMessage(window, message);
    EXPECT_FALSE(plat::timing.Waiting());
    plat::PeekMessage(window, message);
    EXPECT_TRUE(plat::timing.Waiting());
    plat::DrawRectangle(screen, 0, 0, 5, 5);
    EXPECT_FALSE(plat::timing.Waiting());
    plat::PeekMessage(window, message);
    EXPECT_EQ(plat::timing.quietPeeks, 1u);
}

TEST_F(PlatformTest, TakingAMessageEndsAWait) {
    plat::WindowHandle window = Open(20, 10);
    plat::timing.quietPeeks = plat::PumpTiming::kQuietPeeksOfAWait;
    desktop::Type(window, 'a');
    desktop::Deliver();
    plat::Message message;
    ASSERT_TRUE(plat::PeekMessage(window, message));
    EXPECT_EQ(plat::timing.quietPeeks, 0u);
}

}  // namespace
}  // namespace platform_test

// Frame pacing by our own timer: shown frames follow a schedule of deadlines
// one frame period apart, slept to by the monotonic clock.
#include "kit/platform/desktop/monotonic_sleep.h"
#include "kit/platform/desktop/timer_slack.h"
#include "kit/platform/pump_timing.h"

namespace plat {

namespace {

std::int64_t nextDeadline = 0;

}  // namespace

void WaitForNextFrame(std::int64_t period) {
    std::int64_t now = NowNanoseconds();
    if (now > nextDeadline + period) {
        nextDeadline = now;
    } else if (now < nextDeadline) {
        TightenTimerSlack();
        SleepUntil(nextDeadline);
    }
    nextDeadline += period;
}

}  // namespace plat

// Frame pacing by our own timer: shown frames follow a schedule of deadlines
// one frame period apart, slept to with the clock's own absolute sleep.
#include <time.h>

#include "kit/platform/desktop/timer_slack.h"
#include "kit/platform/pump_timing.h"

namespace plat {

namespace {

constexpr std::int64_t kSecond = 1000000000;

std::int64_t nextDeadline = 0;

void SleepUntil(std::int64_t deadline) {
    TightenTimerSlack();
    timespec at{time_t(deadline / kSecond), long(deadline % kSecond)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {}
}

}  // namespace

void WaitForNextFrame(std::int64_t period) {
    std::int64_t now = NowNanoseconds();
    if (now > nextDeadline + period) {
        nextDeadline = now;
    } else if (now < nextDeadline) {
        SleepUntil(nextDeadline);
    }
    nextDeadline += period;
}

}  // namespace plat

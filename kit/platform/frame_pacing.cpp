// Frame pacing by our own timer: shown frames follow a schedule of deadlines
// one refresh period apart, slept to precisely with a short spin at the end.
#include <time.h>

#include "kit/platform/display.h"

namespace plat {

namespace {

// The last stretch before a deadline is spun, as sleeps may overshoot by this much.
constexpr std::int64_t kSpinNanoseconds = 300000;
constexpr std::int64_t kSecond = 1000000000;

std::int64_t nextDeadline = 0;

void SleepUntil(std::int64_t deadline) {
    std::int64_t wake = deadline - kSpinNanoseconds;
    if (wake > NowNanoseconds()) {
        timespec at{time_t(wake / kSecond), long(wake % kSecond)};
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {}
    }
    while (NowNanoseconds() < deadline) {}
}

}  // namespace

std::int64_t NowNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * kSecond + now.tv_nsec;
}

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

// Frame pacing by our own timer: shown frames follow a schedule of deadlines
// one refresh period apart, slept to precisely with a short spin at the end.
#include <time.h>

#include <algorithm>

#include "kit/platform/display.h"
#include "kit/platform/key_repeat.h"

namespace plat {

namespace {

// The last stretch before a deadline is spun, as sleeps may overshoot by this much.
constexpr std::int64_t kSpinNanoseconds = 300000;
constexpr std::int64_t kSecond = 1000000000;

std::int64_t nextDeadline = 0;
double periodScale = 1.0;

// The refresh period times the scale, kept between 1/240 s and 1/4 s.
std::int64_t ScaledPeriod(std::int64_t period) {
    if (periodScale == 1.0) return period;
    double scaled = std::clamp(double(period) * periodScale, double(kSecond / 240), double(kSecond / 4));
    return std::int64_t(scaled);
}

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

// A factor that is not positive (or not a number) changes nothing. Held keys
// follow within the bounds the frames have at 60 Hz.
void SetFramePeriodScale(double factor) {
    if (!(factor > 0)) return;
    periodScale = factor;
    ScaleKeyRepeat(std::clamp(factor, 0.25, 15.0));
}

void WaitForNextFrame(std::int64_t refreshPeriod) {
    std::int64_t period = ScaledPeriod(refreshPeriod);
    std::int64_t now = NowNanoseconds();
    if (now > nextDeadline + period) {
        nextDeadline = now;
    } else if (now < nextDeadline) {
        SleepUntil(nextDeadline);
    }
    nextDeadline += period;
}

}  // namespace plat

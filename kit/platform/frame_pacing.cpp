// The frame period and the clock every deadline is measured by; the sleep to
// each frame's deadline is the platform's (WaitForNextFrame).
#include <time.h>

#include <algorithm>

#include "kit/platform/display.h"
#include "kit/platform/key_repeat.h"
#include "kit/platform/pump_timing.h"

namespace plat {

namespace {

constexpr std::int64_t kSecond = 1000000000;
constexpr std::int64_t kShortestPeriod = kSecond / 240;
constexpr std::int64_t kLongestPeriod = kSecond / 4;

double periodScale = 1.0;

}  // namespace

std::int64_t NowNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return std::int64_t(now.tv_sec) * kSecond + now.tv_nsec;
}

// Held keys follow within the bounds the frames have at 60 Hz.
void SetFramePeriodScale(double factor) {
    if (!(factor > 0)) return;  // not a number, zero or negative: ignored
    periodScale = factor;
    ScaleKeyRepeat(std::clamp(factor, 0.25, 15.0));
}

std::int64_t FramePeriod(Window* window) {
    double period = double(RefreshPeriod(window)) * periodScale;
    return std::int64_t(std::clamp(period, double(kShortestPeriod), double(kLongestPeriod)));
}

}  // namespace plat

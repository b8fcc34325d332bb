/*
 * Sleeps on the monotonic clock through clock_nanosleep, for a span or up to an absolute deadline.
 */
#include "kit/platform/desktop/monotonic_sleep.h"

#include <time.h>

namespace plat {

namespace {

constexpr std::int64_t kSecond = 1000000000;

timespec Timespec(std::int64_t nanoseconds) { return {time_t(nanoseconds / kSecond), long(nanoseconds % kSecond)}; }

}  // namespace

void SleepFor(std::int64_t nanoseconds) {
    const timespec span = Timespec(nanoseconds);
    clock_nanosleep(CLOCK_MONOTONIC, 0, &span, nullptr);
}

void SleepUntil(std::int64_t deadline) {
    const timespec at = Timespec(deadline);
    // A signal can end the call early; as the deadline is absolute, repeating the call adds no
    // time to the wait.
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) != 0) {}
}

}  // namespace plat

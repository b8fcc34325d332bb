// Sleeping by the monotonic clock that NowNanoseconds reads: with
// clock_nanosleep on Linux (linux/monotonic_sleep.cpp), with a waitable timer
// on Windows (windows/monotonic_sleep.cpp), where MinGW's clock_nanosleep
// refuses every clock but the real-time one.
#pragma once

#include <cstdint>

namespace plat {

// Sleeps for at least `nanoseconds`.
void SleepFor(std::int64_t nanoseconds);
// Sleeps until the monotonic clock reads at least `deadline` nanoseconds.
void SleepUntil(std::int64_t deadline);

}  // namespace plat

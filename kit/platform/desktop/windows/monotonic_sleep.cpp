#include "kit/platform/desktop/monotonic_sleep.h"
// Before windows.h, whose macros (VK_TAB, CreateWindow) would rename the kit's names.
#include "kit/platform/pump_timing.h"

#include <windows.h>

// Newer than Debian's MinGW-w64 headers.
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace plat {

namespace {

// One timer per sleeping thread (the main one and the desktop timer's), kept
// for the run. A high-resolution timer wakes within a fraction of a
// millisecond; Windows before 10 (1803) has only the ordinary kind.
HANDLE ThreadTimer() {
    thread_local HANDLE timer = [] {
        HANDLE made = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                             TIMER_ALL_ACCESS);
        return made ? made : CreateWaitableTimerW(nullptr, TRUE, nullptr);
    }();
    return timer;
}

}  // namespace

void SleepFor(std::int64_t nanoseconds) {
    // Negative: a span from now, in 100-nanosecond units, rounded up.
    LARGE_INTEGER due;
    due.QuadPart = -((nanoseconds + 99) / 100);
    HANDLE timer = ThreadTimer();
    if (timer && SetWaitableTimer(timer, &due, 0, nullptr, nullptr, FALSE))
        WaitForSingleObject(timer, INFINITE);
    else
        Sleep(DWORD((nanoseconds + 999999) / 1000000));
}

void SleepUntil(std::int64_t deadline) {
    for (std::int64_t now = NowNanoseconds(); now < deadline; now = NowNanoseconds()) SleepFor(deadline - now);
}

}  // namespace plat

// The desktop timer: a small thread that marks the desktop due about every
// millisecond, so a peek can skip SDL (and the clock) the rest of the time.
#include <time.h>

#include <thread>

#include "kit/platform/activity.h"
#include "kit/platform/desktop_events.h"

namespace plat {

namespace {

constexpr long kTickNanoseconds = 1000000;

// Runs until the process ends; it touches nothing but the flag, which is never destroyed.
void TickForever() {
    const timespec tick{0, kTickNanoseconds};
    for (;;) {
        clock_nanosleep(CLOCK_MONOTONIC, 0, &tick, nullptr);
        desktopDue.store(true, std::memory_order_relaxed);
    }
}

}  // namespace

void StartDesktopTimer() {
    static bool started = false;
    if (started) return;
    started = true;
    std::thread(TickForever).detach();
}

}  // namespace plat

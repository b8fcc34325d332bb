// The desktop timer: a small thread that marks the desktop due about every
// millisecond, so a peek can skip SDL (and the clock) the rest of the time.
// While the program idles its peeks wait on the desktop themselves, and the
// timer is parked so that it costs nothing.
#include <time.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "kit/platform/activity.h"
#include "kit/platform/desktop_events.h"

namespace plat {

namespace {

constexpr long kTickNanoseconds = 1000000;

// Never destroyed: the thread runs until the process ends.
struct Parking {
    std::mutex mutex;
    std::condition_variable unparked;
};
Parking& TheParking() {
    static auto* parking = new Parking;
    return *parking;
}

void TickForever() {
    const timespec tick{0, kTickNanoseconds};
    for (;;) {
        clock_nanosleep(CLOCK_MONOTONIC, 0, &tick, nullptr);
        desktopDue.store(true, std::memory_order_relaxed);
        if (!timerParked.load(std::memory_order_relaxed)) continue;
        std::unique_lock<std::mutex> lock(TheParking().mutex);
        TheParking().unparked.wait(lock, [] { return !timerParked.load(); });
    }
}

}  // namespace

void StartDesktopTimer() {
    static bool started = false;
    if (started) return;
    started = true;
    TheParking();
    std::thread(TickForever).detach();
}

void ParkDesktopTimer() { timerParked.store(true, std::memory_order_relaxed); }

void UnparkDesktopTimer() {
    {
        std::lock_guard<std::mutex> lock(TheParking().mutex);
        timerParked.store(false);
    }
    TheParking().unparked.notify_one();
}

}  // namespace plat

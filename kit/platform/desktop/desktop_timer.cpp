// The desktop timer: a small thread that marks the desktop due about every
// millisecond, so a peek can skip SDL (and the clock) the rest of the time.
// It rests while the program sleeps (before a present, or in a wait for
// input), so that those sleeps cost nothing.
#include <condition_variable>
#include <mutex>
#include <thread>

#include "kit/platform/desktop/monotonic_sleep.h"
#include "kit/platform/pump_timing.h"

namespace plat {

namespace {

constexpr std::int64_t kTickNanoseconds = 1000000;

// Never destroyed: the thread runs until the process ends.
struct Resting {
    std::mutex mutex;
    std::condition_variable roused;
};
Resting& TheResting() {
    static auto* resting = new Resting;
    return *resting;
}

void TickForever() {
    for (;;) {
        SleepFor(kTickNanoseconds);
        timing.desktopDue.store(true, std::memory_order_relaxed);
        if (!timing.timerResting.load(std::memory_order_relaxed)) continue;
        std::unique_lock<std::mutex> lock(TheResting().mutex);
        TheResting().roused.wait(lock, [] { return !timing.timerResting.load(); });
    }
}

}  // namespace

void StartDesktopTimer() {
    static bool started = false;
    if (started) return;
    started = true;
    TheResting();
    std::thread(TickForever).detach();
}

void RouseDesktopTimer() {
    {
        std::lock_guard<std::mutex> lock(TheResting().mutex);
        timing.timerResting.store(false);
    }
    TheResting().roused.notify_one();
}

}  // namespace plat

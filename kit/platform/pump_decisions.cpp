// The pump's decisions past its fast path: scripted input, asking the desktop,
// waiting for input, and the end of a replay (see pump_timing.h).
#include "kit/platform/pump_timing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "kit/platform/desktop_events.h"
#include "kit/platform/display.h"
#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"

namespace plat {

namespace {

constexpr std::int64_t kTick = 1000000;
constexpr std::int64_t kNoDeadline = std::numeric_limits<std::int64_t>::max();
// A wait for input wakes at least this often, though nothing needs it to.
constexpr std::int64_t kLongestWait = 250 * kTick;

std::int64_t wakeDeadline = kNoDeadline;
// When the last wait for input ended; 0 when the program has not waited since it last worked.
std::int64_t lastWaitEnd = 0;

// A message was taken: the program has work again.
bool Took(const Message& message) {
    if (message.kind == MessageKind::KeyDown) LogTiming("key");
    timing.NoteWork();
    lastWaitEnd = 0;
    return true;
}

// The program waits for input with a replay running: used up, or out of step.
void EndReplayAtWait() {
    if (script::ReplayFinished()) {
        std::fputs("Lumenkit: replay finished\n", stderr);
        std::exit(3);
    }
    std::uint64_t next = script::NextScriptedShow();
    if (next <= timing.shows) return;  // due at a later peek of this frame
    std::fprintf(stderr,
                 "Lumenkit: replay out of step: the program waits for input at frame %llu, "
                 "but the next scripted event is keyed to frame %llu\n",
                 (unsigned long long)timing.shows, (unsigned long long)next);
    std::exit(3);
}

// How long the coming wait may last: a tick for the first of a stretch, else
// until the earliest of WakeBy's deadline, a dirty screen's present, and kLongestWait.
std::int64_t WaitDeadline(std::int64_t now) {
    std::int64_t deadline = now + (lastWaitEnd == 0 ? kTick : kLongestWait);
    deadline = std::min(deadline, wakeDeadline);
    if (timing.screensDirty) deadline = std::min(deadline, NextDirtyPresent());
    return deadline;
}

// Sleeps in the desktop's wait; false when the program did work of its own
// since its last wait, so it is not waiting after all.
bool WaitForInput() {
    std::int64_t now = NowNanoseconds();
    if (lastWaitEnd != 0 && now - lastWaitEnd > kTick) {
        timing.NoteWork();
        lastWaitEnd = 0;
        return false;
    }
    std::int64_t deadline = WaitDeadline(now);
    wakeDeadline = kNoDeadline;
    timing.timerResting.store(true, std::memory_order_relaxed);
    WaitForDesktop(std::max<std::int64_t>(deadline - now, 0));
    RouseDesktopTimer();
    lastWaitEnd = NowNanoseconds();
    return true;
}

}  // namespace

void WakeBy(std::int64_t deadline) { wakeDeadline = std::min(wakeDeadline, deadline); }

// A waiting program has just been given its chance to take the desktop's
// events in the wait; otherwise the desktop is asked when due.
bool AttendPeek(Window* window, Message& out) {
    if (timing.replayRunning) script::AttendReplay();
    if (TakeMessageOf(window, out)) return Took(out);
    bool waited = false;
    if (timing.Waiting()) {
        script::SnapshotAtFirstWait();
        if (script::Replaying()) EndReplayAtWait();
        else waited = WaitForInput();
    }
    if (!waited && !timing.desktopDue.load(std::memory_order_relaxed)) return false;
    timing.desktopDue.store(false, std::memory_order_relaxed);
    if (timing.screensDirty) PresentDirtyScreens();
    if (!waited) TakeDesktopEvents();
    return TakeMessageOf(window, out) && Took(out);
}

}  // namespace plat

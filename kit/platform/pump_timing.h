// The pump's timing, in one object: when a peek asks the desktop, when the
// program sleeps, when a window's screen is presented, and when a replay ends.
//
// Asking the desktop. A peek normally costs a few tests and asks nobody. SDL
// is asked (SDL_PumpEvents) when the desktop timer marks the desktop due, about
// every millisecond while the program draws, and on the first peek after every
// present, so a key pressed during a frame is read by the next one.
//
// Sleeping. The program sleeps in two places only:
// - after a shown frame's present, until the next frame's deadline: frames
//   follow a schedule one frame period apart (the display's refresh, 60 Hz
//   when unknown, times the factor of SetFramePeriodScale); the desktop timer
//   rests meanwhile. Sleeping after the present, not before, means a frame is
//   presented as soon as it is drawn from the input read just before it.
// - in a wait for input: after kQuietPeeksOfAWait peeks in a row with nothing
//   drawn, measured, shown or taken, each further quiet peek sleeps in SDL's
//   own event wait (the desktop timer rests) until an event comes, a screen
//   drawn on is due to be presented, or a deadline given to WakeBy passes.
//   The first such sleep is one tick long, and a program that does work of
//   its own between its peeks (more than a tick) is not waiting; so a loop
//   that computes and polls the keys loses at most a tick now and then.
//
// Presenting. A block copy onto a window's screen presents at once, then
// sleeps to the frame schedule: that copy is the end of a double-buffered
// frame, made by UpdateBuffer. Other drawing onto a screen is presented at the next peek that
// asks the desktop, at most once per frame period.
//
// The frame clock. Input scripts are keyed to it: how many frames were shown
// (every BlockCopy onto a screen is one), and how many peeks were started
// since the last. Headless (SDL_VIDEODRIVER=dummy) nothing is paced.
//
// Replays. A replay supplies the input, so nothing sleeps. When the program
// waits (kQuietPeeksOfAWait quiet peeks: it took every message the peeked
// window had, and the kit's readers take their queued keys and clicks before
// they pump again) and every scripted message was delivered, the replay is
// used up: status 3. When it waits and the next scripted message is keyed to
// a later frame, which cannot come without input, it ends at once, status 3,
// naming both frames on standard error. A program that does not wait is
// ended too, by bounds of the replay's own (replay.cpp): every peek of a
// replay attends to it. All are counted, not timed, so a replay ends at the
// same point on a loaded machine as on a quiet one.
#pragma once

#include <atomic>
#include <cstdint>

#include "kit/platform/platform.h"

namespace plat {

struct PumpTiming {
    // Quiet peeks in a row that make a wait: far more than any frame makes
    // between two drawing calls, and a few microseconds of a waiting loop.
    static constexpr std::uint32_t kQuietPeeksOfAWait = 1000;

    // Set by the desktop timer about every millisecond, and after a present.
    std::atomic<bool> desktopDue{false};
    // The desktop timer rests while this is set (in sleeps and waits).
    std::atomic<bool> timerResting{false};

    // The frame clock.
    std::uint64_t shows = 0;
    std::uint64_t peeksSinceShow = 0;
    // True while messages enter between peeks (they then belong to the next one).
    bool betweenPeeks = false;

    // Peeks in a row with nothing drawn, measured, shown or taken.
    std::uint32_t quietPeeks = 0;
    // Some window's screen was drawn on since it was last presented.
    bool screensDirty = false;
    // A replay runs: every peek attends to it.
    bool replayRunning = false;

    // True when the peek just started needs nothing done: the pump's fast path.
    bool QuietPeek() {
        ++peeksSinceShow;
        return ++quietPeeks < kQuietPeeksOfAWait && !replayRunning &&
               !desktopDue.load(std::memory_order_relaxed);
    }
    bool Waiting() const { return quietPeeks >= kQuietPeeksOfAWait; }
    // Drawing, measuring, showing or a taken message: the program is busy.
    void NoteWork() { quietPeeks = 0; }
};

inline PumpTiming timing;

// Monotonic time in nanoseconds, the time base of every deadline here.
std::int64_t NowNanoseconds();

// The next wait for input ends by this time at the latest (the earliest of
// several calls counts; each wait uses it up). For work of the platform's own
// that falls due while the program waits, such as a held key's next repeat:
// every wait ends by taking SDL's queued events (TakeQueuedEvents), even when
// none came, so that work can be done there and WakeBy called again.
void WakeBy(std::int64_t deadline);

// The part of a peek past the fast path: replay, desktop, waiting. Takes the
// oldest message of the window into out when one is there.
bool AttendPeek(Window* window, Message& out);
// A frame was shown: counts it, presents it and sleeps to the next frame's
// deadline (unless headless).
void ShowNow(Window* window);
// A window's screen was drawn on: it is presented at a later peek.
void NoteScreenDrawn(Window* window);

// Writes a line to LUMEN_TIMING_LOG, when set: what, the time, the frame number.
void LogTiming(const char* what);

// The frame period for the window: its display's refresh period times the
// factor of SetFramePeriodScale, kept between 1/240 s and 1/4 s.
std::int64_t FramePeriod(Window* window);
// Sleeps until the next frame deadline of the period; a schedule more than a
// period late starts anew.
void WaitForNextFrame(std::int64_t period);

// The desktop timer: started with the first window; rests while timerResting
// is set and wakes at RouseDesktopTimer.
void StartDesktopTimer();
void RouseDesktopTimer();

}  // namespace plat

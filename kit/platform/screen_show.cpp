// Showing screens: a copy onto a screen shows it at once, paced; other drawing
// on a screen is shown at a later peek, at most once per frame period.
#include "kit/platform/audio_output.h"
#include "kit/platform/display.h"
#include "kit/platform/input_script.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

std::int64_t lastPresent = 0;

}  // namespace

void NoteScreenDrawn(Window* window) {
    window->dirty = true;
    timing.screensDirty = true;
}

// Sleeps to the next frame's deadline, the desktop timer resting meanwhile;
// then the next peek asks the desktop, so the next frame reads fresh input.
void AwaitNextFrame(Window* window) {
    timing.timerResting.store(true, std::memory_order_relaxed);
    WaitForNextFrame(FramePeriod(window));
    timing.desktopDue.store(true, std::memory_order_relaxed);
    RouseDesktopTimer();
}

// One shown frame: counted for input scripts, presented at once (unless
// headless), one frame period of sound in program time, snapshotted when
// asked for, its checksum recorded or checked, and then paced: the sleep comes
// after the present, so a frame is presented as soon as it is drawn from input
// read just before, and a key waits at most one frame period to be read.
void ShowNow(Window* window) {
    if (!window) return;
    ++timing.shows;
    timing.peeksSinceShow = 0;
    timing.NoteWork();
    bool paced = !Headless() && window->shown;
    if (paced) {
        Present(window);
        lastPresent = NowNanoseconds();
    }
    window->dirty = false;
    AdvanceAudioOutput(FramePeriod(window));
    LogTiming("show");
    script::SnapshotAfterShow(window);
    script::SumAfterShow(window);
    if (paced) AwaitNextFrame(window);
}

std::int64_t NextDirtyPresent() {
    Window* first = LiveWindows().empty() ? nullptr : LiveWindows().front();
    return lastPresent + FramePeriod(first);
}

void PresentDirtyScreens() {
    bool waiting = false;
    std::int64_t now = Headless() ? 0 : NowNanoseconds();
    for (Window* window : LiveWindows()) {
        if (!window->dirty) continue;
        if (!Headless() && now - lastPresent < FramePeriod(window)) {
            waiting = true;
            continue;
        }
        Present(window);
        lastPresent = now;
    }
    timing.screensDirty = waiting;
}

}  // namespace plat

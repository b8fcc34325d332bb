// Showing screens: a copy onto a screen shows it at once, paced; other drawing
// on a screen is shown at a later peek, at most once per frame period.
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

// One shown frame: paced and presented (the desktop timer rests meanwhile),
// counted for input scripts, and snapshotted when asked for. The next peek
// asks the desktop, so input that came during the frame reaches the next one.
void ShowNow(Window* window) {
    if (!window) return;
    if (!Headless() && window->shown) {
        timing.timerResting.store(true, std::memory_order_relaxed);
        WaitForNextFrame(FramePeriod(window));
        Present(window);
        lastPresent = NowNanoseconds();
        timing.desktopDue.store(true, std::memory_order_relaxed);
        RouseDesktopTimer();
    }
    window->dirty = false;
    ++timing.shows;
    timing.peeksSinceShow = 0;
    timing.NoteWork();
    LogTiming("show");
    script::SnapshotAfterShow(window);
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

// Showing screens: a copy onto a screen shows it at once, paced; other drawing
// on a screen is shown at a later peek, at most once per refresh.
#include "kit/platform/activity.h"
#include "kit/platform/display.h"
#include "kit/platform/input_script.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

std::int64_t lastPresent = 0;

}  // namespace

// A screen drawn on is shown at a later peek.
void NoteScreenDrawn(Window* window) {
    window->dirty = true;
    screensDirty = true;
}

// One shown frame: counted for input scripts, and snapshotted when asked for.
void ShowNow(Window* window) {
    if (!window) return;
    if (!Headless() && window->shown) {
        WaitForNextFrame(RefreshPeriod(window));
        Present(window);
        lastPresent = NowNanoseconds();
    }
    window->dirty = false;
    ++showsSoFar;
    peeksSinceShow = 0;
    script::SnapshotAfterShow(window);
}

void PresentDirtyScreens() {
    bool waiting = false;
    std::int64_t now = Headless() ? 0 : NowNanoseconds();
    for (Window* window : LiveWindows()) {
        if (!window->dirty) continue;
        if (!Headless() && now - lastPresent < RefreshPeriod(window)) {
            waiting = true;
            continue;
        }
        Present(window);
        lastPresent = now;
    }
    screensDirty = waiting;
}

}  // namespace plat

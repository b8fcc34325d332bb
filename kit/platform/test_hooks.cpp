// Hooks that let tests refuse windows, deliver desktop events at once, make
// services fail, and read a window's screen back.
#include "kit/platform/desktop_events.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

bool refuseWindows = false;

// Calls still to fail, by service.
int failuresLeft[int(testing::Call::ReadPixels) + 1] = {};

// Whether any call is still set to fail.
void UpdateAnyCallFailing() {
    anyCallFailing = false;
    for (int left : failuresLeft) anyCallFailing = anyCallFailing || left > 0;
}

}  // namespace

bool WindowCreationRefused() { return refuseWindows; }

// One failure of the call counted off, if any is left.
bool TakeFailure(testing::Call call) {
    int& left = failuresLeft[int(call)];
    if (left <= 0) return false;
    if (--left == 0) UpdateAnyCallFailing();
    return true;
}

namespace testing {

void RefuseWindowCreation(bool refuse) { refuseWindows = refuse; }

void FlushDesktopEvents() {
    timing.betweenPeeks = true;
    TakeDesktopEvents();
    timing.betweenPeeks = false;
}

void FailCalls(Call call, int count) {
    failuresLeft[int(call)] = count > 0 ? count : 0;
    UpdateAnyCallFailing();
}

PixelRows ScreenPixels(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    if (!window) return {};
    PixelRows rows;
    rows.pixels = reinterpret_cast<const std::uint8_t*>(window->screen.pixels.data());
    rows.width = window->screen.width;
    rows.height = window->screen.height;
    return rows;
}

}  // namespace testing

}  // namespace plat

// Hooks that let tests refuse windows, deliver desktop events at once, make
// services fail, and read a window's screen back.
#include "kit/platform/activity.h"
#include "kit/platform/desktop_events.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

bool refuseWindows = false;

// Calls still to fail, by service.
int failuresLeft[int(testing::Call::ReadPixels) + 1] = {};

}  // namespace

bool WindowCreationRefused() { return refuseWindows; }

bool ShouldFail(testing::Call call) {
    int& left = failuresLeft[int(call)];
    if (left <= 0) return false;
    --left;
    return true;
}

namespace testing {

void RefuseWindowCreation(bool refuse) { refuseWindows = refuse; }

void FlushDesktopEvents() {
    betweenPeeks = true;
    TakeDesktopEvents();
    betweenPeeks = false;
}

void FailCalls(Call call, int count) { failuresLeft[int(call)] = count > 0 ? count : 0; }

std::uint32_t DesktopWindowId(WindowHandle handle) {
    Window* window = LiveWindow(handle);
    return window ? window->desktopId : 0;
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

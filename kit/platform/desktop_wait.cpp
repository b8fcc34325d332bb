// Waiting for the desktop, at most about a millisecond, while the program
// idles. Under X11 the wait is a poll of the X connection, and SDL is asked
// only when that has something: cheaper than SDL's own wait, so an idle
// program costs next to nothing.
#include <SDL.h>
#include <SDL_syswm.h>
#include <poll.h>

#include "kit/platform/desktop_events.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

constexpr int kWaitMilliseconds = 1;
// Quiet waits between pumps all the same, for what reaches SDL by other ways
// than the X connection (an input method's text, for one).
constexpr int kQuietWaitsPerPump = 10;

// SDL's X display, or null when SDL does not talk to X11; asked of the first
// window, as SDL keeps one connection for all.
Display* XDisplay(Window* window) {
    static bool known = false;
    static Display* display = nullptr;
    if (known) return display;
    known = true;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window->desktop, &info) && info.subsystem == SDL_SYSWM_X11)
        display = info.info.x11.display;
    return display;
}

}  // namespace

// SDL drains the X connection whenever it pumps, so a quiet connection means
// no desktop event; events pushed into SDL's queue directly are taken too.
void WaitForDesktop() {
    static int quietWaits = 0;
    if (LiveWindows().empty()) return;  // no window, no desktop events to wait for
    Display* display = XDisplay(LiveWindows().front());
    if (!display) {
        SDL_Event first;
        bool got = SDL_WaitEventTimeout(&first, kWaitMilliseconds);
        TakeQueuedEvents(got ? &first : nullptr);  // held keys may repeat in a quiet wait
        return;
    }
    // Events Xlib has already read off the connection would not wake the poll.
    bool buffered = XEventsQueued(display, QueuedAlready) > 0;
    pollfd desktop{ConnectionNumber(display), POLLIN, 0};
    if (buffered || poll(&desktop, 1, kWaitMilliseconds) > 0 ||
        ++quietWaits >= kQuietWaitsPerPump) {
        quietWaits = 0;
        TakeDesktopEvents();
    } else {
        TakeQueuedEvents();
    }
}

}  // namespace plat

// Waiting for the desktop while the program waits for input: SDL's own event
// wait, which under X11 sleeps on the X connection until an event comes.
#include <SDL.h>

#include "kit/platform/desktop/sdl_events.h"
#include "kit/platform/desktop_events.h"
#include "kit/platform/window_record.h"

namespace plat {

namespace {

constexpr std::int64_t kMillisecond = 1000000;
// SDL's wait takes whole milliseconds; longer waits are never needed here.
constexpr std::int64_t kLongestMilliseconds = 1000;

}  // namespace

// Rounded up, so a wait never ends just before its deadline. The events are
// taken also when none came, so work due at a WakeBy deadline runs there.
void WaitForDesktop(std::int64_t nanoseconds) {
    if (LiveWindows().empty()) return;  // no window, no desktop events to wait for
    std::int64_t milliseconds = (nanoseconds + kMillisecond - 1) / kMillisecond;
    if (milliseconds > kLongestMilliseconds) milliseconds = kLongestMilliseconds;
    SDL_Event first;
    bool arrived = SDL_WaitEventTimeout(&first, int(milliseconds)) == 1;
    TakeQueuedEvents(arrived ? &first : nullptr);
}

}  // namespace plat

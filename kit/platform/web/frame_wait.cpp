// Frame pacing on the page: after each shown frame the browser runs until its
// next animation frame, and on until the frame schedule's deadline when the
// period is longer than the browser's frames. When it is shorter (the game
// sped up), frames already due go on at once, several to a browser frame, the
// last of them shown; still the browser gets every one of its frames.
#include <algorithm>

#include "kit/platform/display.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/web/page.h"
#include "kit/platform/web/web_events.h"

namespace plat {

namespace {

// An animation frame this close to the deadline is taken as on time.
constexpr std::int64_t kSlack = 4000000;

std::int64_t nextDeadline = 0;

// A frame due already may skip the browser's next frame: only when frames
// come faster than the browser's, and the browser had its last frame lately.
bool GoOnAtOnce(std::int64_t period, std::int64_t refresh, std::int64_t now) {
    return period < refresh - kSlack && now >= nextDeadline - kSlack &&
           now - LastBrowserTurn() < refresh;
}

}  // namespace

// A schedule more than a period late starts anew; for periods shorter than
// the browser's frames, more than a browser frame late, so that the frames
// due between two of the browser's can catch up.
void WaitForNextFrame(std::int64_t period) {
    std::int64_t refresh = RefreshPeriod(nullptr);
    std::int64_t now = NowNanoseconds();
    if (now > nextDeadline + std::max(period, refresh)) nextDeadline = now;
    if (!GoOnAtOnce(period, refresh, now)) {
        do {
            lumen_wait_for_frame();
        } while (NowNanoseconds() < nextDeadline - kSlack);
        NoteBrowserRan();
    }
    nextDeadline += period;
}

}  // namespace plat

// Frame pacing on the page: after each shown frame the browser runs until its
// next animation frame, and on until the frame schedule's deadline when the
// period is longer than the browser's frames.
#include "kit/platform/pump_timing.h"
#include "kit/platform/web/page.h"
#include "kit/platform/web/web_events.h"

namespace plat {

namespace {

// An animation frame this close to the deadline is taken as on time.
constexpr std::int64_t kSlack = 4000000;

std::int64_t nextDeadline = 0;

}  // namespace

void WaitForNextFrame(std::int64_t period) {
    std::int64_t now = NowNanoseconds();
    if (now > nextDeadline + period) nextDeadline = now;
    do {
        lumen_wait_for_frame();
    } while (NowNanoseconds() < nextDeadline - kSlack);
    NoteBrowserRan();
    nextDeadline += period;
}

}  // namespace plat

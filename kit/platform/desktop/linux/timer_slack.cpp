// The kernel's default slack (50 µs) would make every frame late by up to that.
#include <sys/prctl.h>

#include "kit/platform/desktop/timer_slack.h"

namespace plat {

void TightenTimerSlack() {
    static bool done = false;
    if (done) return;
    done = true;
    prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
}

}  // namespace plat

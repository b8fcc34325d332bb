// Windows has no per-thread timer slack: its sleeps follow the timer
// resolution, which SDL sets to 1 ms when it starts.
#include "kit/platform/desktop/timer_slack.h"

namespace plat {

void TightenTimerSlack() {}

}  // namespace plat

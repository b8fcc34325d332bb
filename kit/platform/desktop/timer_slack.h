// How late the system may wake a sleeping thread.
#pragma once

namespace plat {

// Makes the frame sleeps wake on time, once per run (linux/timer_slack.cpp,
// windows/timer_slack.cpp).
void TightenTimerSlack();

}  // namespace plat

// The desktop's events, taken into the message queue.
#pragma once

namespace plat {

// Takes every event SDL has ready into the message queue.
void TakeDesktopEvents();
// Waits at most about a millisecond for a desktop event, then takes what came.
void WaitForDesktop();
// Starts (once) the timer that marks the desktop due about every millisecond.
void StartDesktopTimer();

}  // namespace plat

// The desktop's events, taken into the message queue.
#pragma once

#include <SDL.h>

namespace plat {

// Takes every event SDL has ready into the message queue.
void TakeDesktopEvents();
// Takes the events already in SDL's queue, after `first` when given, without
// asking the desktop for more.
void TakeQueuedEvents(const SDL_Event* first = nullptr);
// Waits at most about a millisecond for a desktop event, then takes what came.
void WaitForDesktop();
// Starts (once) the timer that marks the desktop due about every millisecond.
void StartDesktopTimer();
// Rests the timer while the program idles; the first busy peek wakes it again.
void ParkDesktopTimer();
void UnparkDesktopTimer();

}  // namespace plat

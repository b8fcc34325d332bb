// The desktop's events, taken into the message queue.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace plat {

// Takes every event SDL has ready into the message queue.
void TakeDesktopEvents();
// Takes the events already in SDL's queue, after `first` when given, without
// asking the desktop for more.
void TakeQueuedEvents(const SDL_Event* first = nullptr);
struct Window;
// F11 or Alt+Enter (down, repeat or up): toggles the window's fullscreen on a
// first press and returns true, as the program never sees these keys.
bool TakeFullscreenKey(const SDL_KeyboardEvent& key, Window* window);
// Waits at most that long (rounded up to a millisecond) for a desktop event,
// then takes what came.
void WaitForDesktop(std::int64_t nanoseconds);

}  // namespace plat

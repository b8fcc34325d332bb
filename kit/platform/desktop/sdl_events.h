// SDL's events as messages.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace plat {

struct Window;

// Takes the events already in SDL's queue, after `first` when given, without
// asking the desktop for more.
void TakeQueuedEvents(const SDL_Event* first = nullptr);
// F11 or Alt+Enter (down, repeat or up): toggles the window's fullscreen on a
// first press and returns true, as the program never sees these keys.
bool TakeFullscreenKey(const SDL_KeyboardEvent& key, Window* window);
// The live window with that SDL window id, else null.
Window* WindowByDesktopId(std::uint32_t id);

}  // namespace plat

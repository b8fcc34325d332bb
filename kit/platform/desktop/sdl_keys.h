// Key tables: SDL keys as the virtual-key numbers and characters of messages.
#pragma once

#include <SDL.h>

#include <cstdint>

namespace plat {

// The virtual-key number of a key; 0 for keys without one.
std::uint32_t VirtualKeyOf(SDL_Keycode key, std::uint16_t modifiers);
// The control character a key-down makes (text input gives none for these
// keys): Escape 27, Enter 13, Backspace 8, Tab 9, Ctrl+letter 1 to 26; else -1.
int ControlCharacterOf(SDL_Keycode key, std::uint16_t modifiers);

}  // namespace plat

// The page's keys (a DOM key value and physical code) as the virtual-key
// numbers and characters of messages, as the desktop gives them.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

struct PageKey {
    std::uint32_t virtualKey = 0;  // 0 for keys without one
    int character = -1;            // the character of its key-down, -1 for none
};

// `key` is the DOM key value ("a", "A", "Enter", "ArrowLeft"), `code` the
// physical key ("KeyA", "Digit1", "Numpad4"). A letter or digit is numbered by
// what it types, else by its physical key (a shifted digit is still its digit);
// the keypad's digits have no number. The character is what the key types, or
// Escape 27, Enter 13, Backspace 8, Tab 9, Ctrl+letter 1 to 26.
PageKey PageKeyOf(const std::string& key, const std::string& code, bool control);

}  // namespace plat

// Which key-downs become key events, and with what number.
#pragma once

#include <cstdint>

#include "kit/window/registry.h"

// The event for a key-down of the virtual key: escape, a navigation key or a
// function key. False for every other key, which queues nothing.
bool KeyEventForVirtualKey(std::uint32_t virtualKey, KeyEvent& event);

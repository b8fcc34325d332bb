// Full-window messages: green text centred on black, dismissed by a key.
#pragma once

#include <string>

#include "kit/window.h"

// Paints the drawing area black, writes text centred in large green letters,
// shows it and waits for a key pressed after it appeared.
void ShowMessage(window& win, const std::string& text);

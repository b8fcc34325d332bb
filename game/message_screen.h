// Full-window messages: green text centred on black, dismissed by a key
// pressed after the message appeared; Escape ends the game instead.
#pragma once

#include <string>

#include "kit/window.h"

// Paints the drawing area black, writes text centred in large green letters,
// shows it and waits for a key pressed after it appeared. Escape ends the
// program with status 0, as the close button does.
void ShowMessage(window& win, const std::string& text);
// "Press any key to begin" as ShowMessage shows it, with a line naming the
// keys in small grey letters below.
void ShowStartMessage(window& win);

// Full-window messages: green text centred on black, dismissed by a key
// pressed after the message appeared; Escape ends the game instead. Small
// grey lines below the text say what the screen is about and which key goes on.
#pragma once

#include <string>
#include <vector>

#include "kit/window.h"

// What Escape does on a message screen: end the program, as in the game, or
// dismiss the screen like any key, as when an editor plays a level.
enum class EscapeKey { Ends, Dismisses };

// Paints the drawing area black, writes text centred in large green letters
// with the notes below it in small grey letters, one centred line each,
// shows it and waits for a key pressed after it appeared. Escape ends the
// program with status 0, as the close button does.
// Returns the character of the key that dismissed it (27 for Escape).
char ShowMessage(window& win, const std::string& text, const std::vector<std::string>& notes = {},
                 EscapeKey escape = EscapeKey::Ends);
// "Press any key to begin" as ShowMessage shows it, with a line naming the
// keys below, and the offer (when there is one) on a line of its own under
// that. Returns the character of the key that dismissed it.
char ShowStartMessage(window& win, const std::string& offer = "", EscapeKey escape = EscapeKey::Ends);
// Paints the drawing area black and writes text as ShowMessage does, but
// all of it: broken into lines that fit the window's width, in smaller
// letters when the lines would not fit its height, the notes below; shows
// it and returns at once, keys held now counting only once released.
void ShowWrappedMessage(window& win, const std::string& text, const std::vector<std::string>& notes = {});
// Writes "Paused" on a black band over the frame in the buffer, shows it and
// waits for the pause key again (other keys do nothing); Escape ends the
// program with status 0.
void ShowPause(window& win);

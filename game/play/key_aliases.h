// Keys that act as the game's own: the arrows as "j", "l", "k" and the blank,
// "J", "L", "K", "P" (Caps Lock) as the lower-case letters, and Enter (a
// controller's Start) as the pause key.
#pragma once

#include "kit/window.h"

// The key that pauses play and, pressed again, goes on.
inline constexpr char kPauseKey = 'p';

// The key the rules compare for a key event: its alias, or the key itself.
char AliasedKey(KeyKind kind, char key);
// Polls the window for one key, given as the rules compare it.
KeyKind PollGameKey(window& win, char& key);

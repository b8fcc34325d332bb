// Keys that act as the game's own: the arrows as "j", "l", "k" and the blank,
// and "J", "L", "K" (Caps Lock) as the lower-case letters.
#pragma once

#include "kit/window.h"

// The key the rules compare for a key event: its alias, or the key itself.
char AliasedKey(KeyKind kind, char key);
// Polls the window for one key, given as the rules compare it.
KeyKind PollGameKey(window& win, char& key);

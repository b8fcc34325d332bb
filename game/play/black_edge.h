// The window's screen painted black once before double buffering starts.
// UpdateBuffer copies one column and one row short of the buffer, so the
// screen's last column and row keep what was there first: black, not the
// new window's white.
#pragma once

#include "kit/window.h"

// Turns buffering off, fills the whole screen black, then turns buffering on.
void StartBufferingOnBlack(window& win);

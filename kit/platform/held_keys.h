// Keys as the program has taken them: which are down in each window, and which
// of those a discard silenced until they are released.
#pragma once

#include "kit/platform/platform.h"

namespace plat {

// Follows a message being taken from the queue; false for a key-down of a
// silenced key, which is then dropped (and with it the character it carries).
bool AdmitTakenMessage(const Message& message);
// The window is going away: its keys are forgotten.
void ForgetKeysOf(WindowHandle window);

}  // namespace plat

// The page's gamepads, as keys.
#pragma once

#include <vector>

#include "kit/platform/platform.h"

namespace plat {

// The key messages for the target (none when it is null) made by what the
// gamepads did since they were last read.
void ReadGamepads(WindowHandle target, std::vector<Message>& out);

}  // namespace plat

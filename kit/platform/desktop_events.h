// The desktop's input (the windowing system, or the browser page), taken into
// the message queue. Each platform implements these.
#pragma once

#include <cstdint>

namespace plat {

// Takes every event the desktop has ready into the message queue.
void TakeDesktopEvents();
// Waits at most that long (rounded up to a millisecond) for a desktop event,
// then takes what came.
void WaitForDesktop(std::int64_t nanoseconds);

}  // namespace plat

// What the program has been doing, as the message services see it: read on
// every peek and written on every drawing call, so plain flags and counters.
#pragma once

#include <atomic>
#include <cstdint>

namespace plat {

// Set about every millisecond by the desktop timer: time to look at the desktop.
inline std::atomic<bool> desktopDue{false};
// The timer rests while the program idles (its peeks then wait on the desktop).
inline std::atomic<bool> timerParked{false};
// Something was drawn since the last desktop tick.
inline bool drawnSinceTick = false;
// Some window's screen was drawn on since it was last presented.
inline bool screensDirty = false;

// The program's own frame clock, which input scripts are keyed to: how many
// frames were shown, and how many peeks were started since the last show.
inline std::uint64_t showsSoFar = 0;
inline std::uint64_t peeksSinceShow = 0;
// True while messages enter between peeks (they then belong to the next one).
inline bool betweenPeeks = false;
// A replay still has scripted messages to deliver.
inline bool replayPending = false;

}  // namespace plat

// The audio output's part in the frame clock (see platform.h for the rest).
#pragma once

#include <cstdint>

namespace plat {

// A frame of the period was shown: a device that failed to open leaves the
// silent clock, and the clock pulls its period of the mix.
void AdvanceAudioOutput(std::int64_t periodNanoseconds);

}  // namespace plat

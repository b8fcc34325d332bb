// Bringing 16-bit stereo samples from their file's rate to the mix's, once at
// load: each new frame lies between two old ones and takes their straight-line
// value. Integer arithmetic, so every platform gets the same samples.
#pragma once

#include <cstdint>
#include <vector>

// The frames at kSoundRate; the same samples, moved, when the rate is already that.
std::vector<std::int16_t> Resample(std::vector<std::int16_t> stereo, std::uint32_t fromRate);

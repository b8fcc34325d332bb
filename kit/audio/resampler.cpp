#include "kit/audio/resampler.h"

#include "kit/sound.h"

namespace {

std::int16_t Between(std::int16_t before, std::int16_t after, std::int64_t part, std::int64_t whole) {
    return std::int16_t(before + (std::int64_t(after) - before) * part / whole);
}

}  // namespace

// New frame i lies at old frame i * fromRate / kSoundRate; past the last old
// frame it holds the last one's value. A part of a frame left over at the
// end makes one more, so a sound of a frame stays a frame.
std::vector<std::int16_t> Resample(std::vector<std::int16_t> stereo, std::uint32_t fromRate) {
    if (fromRate == std::uint32_t(kSoundRate) || stereo.empty()) return stereo;
    const std::uint64_t oldFrames = stereo.size() / 2;
    const std::uint64_t newFrames = (oldFrames * kSoundRate + fromRate - 1) / fromRate;
    std::vector<std::int16_t> out(2 * newFrames);
    for (std::uint64_t i = 0; i < newFrames; ++i) {
        const std::uint64_t at = i * fromRate;
        const std::uint64_t before = at / kSoundRate;
        const std::uint64_t after = before + 1 < oldFrames ? before + 1 : before;
        const std::int64_t part = std::int64_t(at % kSoundRate);
        for (int side = 0; side < 2; ++side)
            out[2 * i + side] = Between(stereo[2 * before + side], stereo[2 * after + side], part, kSoundRate);
    }
    return out;
}

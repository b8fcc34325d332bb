// Each sound file decoded once: the samples of a file stay shared by every
// sound opened from it, for as long as any of them holds them. Samples never
// change once made, so the audio thread reads them with no lock of their own.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "kit/audio/sound_budget.h"
#include "kit/audio/sound_file.h"

// A file's samples at the mix's rate (left, right, ...) and the budget's
// bytes they take, given back with the last sound that holds them.
struct SoundSamples {
    std::vector<std::int16_t> stereo;
    SoundBudget::Claim claim;
};
using SharedSamples = std::shared_ptr<const SoundSamples>;

class SoundCache {
public:
    using Decode = std::function<SharedSamples()>;

    // The file's samples while a sound still holds them, else what decode
    // makes of it (null after its report, and then nothing is kept).
    SharedSamples Shared(const SoundFileIdentity& file, const Decode& decode);

private:
    void ForgetUnheld();

    std::mutex lock;
    std::map<SoundFileIdentity, std::weak_ptr<const SoundSamples>> files;
};

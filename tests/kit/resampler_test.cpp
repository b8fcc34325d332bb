// Bringing sounds to the mix's rate: exact values on a simple ratio, and a
// known tone keeping its frequency and level within 1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "kit/audio/resampler.h"
#include "kit/sound.h"

namespace {

using Samples = std::vector<std::int16_t>;

TEST(ResamplerTest, HalfTheRateDoublesTheFramesBetweenNeighbours) {
    const Samples from{0, 100, 1000, -100, 2000, 0};
    EXPECT_EQ(Resample(from, 24000),
              (Samples{0, 100, 500, 0, 1000, -100, 1500, -50, 2000, 0, 2000, 0}));
}

TEST(ResamplerTest, TheMixesOwnRateIsKept) {
    const Samples from{1, 2, 3, 4};
    EXPECT_EQ(Resample(from, kSoundRate), from);
}

// An A (440 Hz) of amplitude 16000, one second long, at the file's rate.
Samples Tone(int rate) {
    const double pi = std::acos(-1.0);
    Samples tone;
    for (int i = 0; i < rate; ++i) {
        const auto sample = std::int16_t(std::lround(16000 * std::sin(2 * pi * 440 * i / rate)));
        tone.push_back(sample);
        tone.push_back(sample);
    }
    return tone;
}

TEST(ResamplerTest, AToneKeepsItsFrequencyAndLevel) {
    for (int rate : {16000, 22050, 44100, 96000}) {
        const Samples out = Resample(Tone(rate), std::uint32_t(rate));
        ASSERT_NEAR(double(out.size()), 2.0 * kSoundRate, 2.0) << rate;
        int rises = 0;
        double squares = 0;
        for (std::size_t i = 0; i + 2 < out.size(); i += 2) {
            if (out[i] < 0 && out[i + 2] >= 0) ++rises;
            squares += double(out[i]) * out[i];
        }
        EXPECT_NEAR(rises, 440, 4) << rate;
        const double level = std::sqrt(squares / (out.size() / 2));
        EXPECT_NEAR(level, 16000 / std::sqrt(2.0), 16000 / std::sqrt(2.0) * 0.01) << rate;
    }
}

}  // namespace

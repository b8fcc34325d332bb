// The mixer against hand-computed samples: volumes, pans, sums, the master
// volume, clipping, stopping, muting and more voices than 16.
#include <gtest/gtest.h>

#include <vector>

#include "kit/audio/mixer.h"

namespace {

using Samples = std::vector<std::int16_t>;

// One voice to start. The samples hold left and right in turn, so the frame count passed to Start
// is half their number.
struct VoiceCase {
    Samples samples;  // left, right, ...
    double volume;
    // From the table below, -1 leaves the left side alone, 1 the right side alone, and 0 keeps
    // both at full level.
    double pan;
};

// Mixes the next frames into a buffer filled beforehand with 12345, so a sample that Mix failed to
// write shows up in the comparison. Voices move on with each call, so tests also use it just to
// let time pass.
Samples Mixed(Mixer& mixer, int frames) {
    Samples out(2 * std::size_t(frames), 12345);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(MixerTest, VoicesAreScaledPannedSummedAndClipped) {
    // Worked cases: pan 0.5 halves the left side and keeps the right, so 1000, 1000 gives 500,
    // 1000. In "master after the sum", 30000 + 30000 is 60000 and half of that is 30000; clipping
    // before the master volume would have given about 16383. Rounding goes towards minus infinity:
    // -1.5 becomes -2 and 1.5 becomes 1.
    const struct {
        const char* what;
        std::vector<VoiceCase> voices;
        double master;
        Samples expected;
    } cases[] = {
        {"as recorded", {{{1000, -1000, 7, -7}, 1.0, 0.0}}, 1.0, {1000, -1000, 7, -7}},
        {"half volume", {{{1000, -2000}, 0.5, 0.0}}, 1.0, {500, -1000}},
        {"twice the volume", {{{1000, -2000}, 2.0, 0.0}}, 1.0, {2000, -4000}},
        {"volume kept at 4", {{{1000, 1000}, 10.0, 0.0}}, 1.0, {4000, 4000}},
        {"negative volume is silence", {{{1000, 1000}, -1.0, 0.0}}, 1.0, {0, 0}},
        {"left alone", {{{1000, 1000}, 1.0, -1.0}}, 1.0, {1000, 0}},
        {"right alone", {{{1000, 1000}, 1.0, 1.0}}, 1.0, {0, 1000}},
        {"half right", {{{1000, 1000}, 1.0, 0.5}}, 1.0, {500, 1000}},
        {"pan kept at -1", {{{1000, 1000}, 0.5, -3.0}}, 1.0, {500, 0}},
        {"two voices sum", {{{1000, 2000}, 1.0, 0.0}, {{3000, -500}, 1.0, 0.0}}, 1.0, {4000, 1500}},
        {"the sum clips", {{{30000, -30000}, 1.0, 0.0}, {{30000, -30000}, 1.0, 0.0}}, 1.0, {32767, -32768}},
        {"master after the sum", {{{30000, 8}, 1.0, 0.0}, {{30000, 8}, 1.0, 0.0}}, 0.5, {30000, 8}},
        {"master volume rounds down", {{{-3, 3}, 1.0, 0.0}}, 0.5, {-2, 1}},
        {"a short voice leaves silence", {{{100, 200}, 1.0, 0.0}}, 1.0, {100, 200, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // A new mixer per case keeps voices and master volume from leaking into the next one.
        Mixer mixer;
        mixer.SetMasterVolume(c.master);
        for (const VoiceCase& v : c.voices)
            EXPECT_NE(mixer.Start(nullptr, v.samples.data(), std::uint32_t(v.samples.size() / 2), v.volume, v.pan), 0u)
                << c.what;
        // The expected length decides how many frames are mixed. The short voice has one frame but
        // three are asked for, so the last two must come back as zeros.
        EXPECT_EQ(Mixed(mixer, int(c.expected.size() / 2)), c.expected) << c.what;
    }
}

TEST(MixerTest, AStoppedVoiceIsSilentAndFreed) {
    const Samples samples{100, 100, 200, 200, 300, 300};
    Mixer mixer;
    const voice playing = mixer.Start(nullptr, samples.data(), 3, 1.0, 0.0);
    // One of three frames is played, so the voice still has 200 and 300 to give when it is
    // stopped. Without the stop, the last check would see them.
    EXPECT_EQ(Mixed(mixer, 1), (Samples{100, 100}));
    EXPECT_TRUE(mixer.Playing(playing));
    EXPECT_TRUE(mixer.Stop(playing));
    EXPECT_FALSE(mixer.Playing(playing));
    // A second stop finds no such voice and returns false.
    EXPECT_FALSE(mixer.Stop(playing));
    EXPECT_EQ(Mixed(mixer, 2), (Samples{0, 0, 0, 0}));
}

TEST(MixerTest, AVoiceEndsWithItsSamples) {
    const Samples samples{5, 6, 7, 8};
    Mixer mixer;
    const voice playing = mixer.Start(nullptr, samples.data(), 2, 1.0, 0.0);
    Mixed(mixer, 1);
    EXPECT_TRUE(mixer.Playing(playing));
    // The voice ends in the same call that mixes its last frame; no further call is needed before
    // Playing turns false.
    Mixed(mixer, 1);
    EXPECT_FALSE(mixer.Playing(playing));
}

// What the longest voice has left, whichever voice started first or stopped.
TEST(MixerTest, FramesLeftFollowTheLongestVoice) {
    const Samples samples(2 * 10, 1);
    Mixer mixer;
    EXPECT_EQ(mixer.FramesLeft(), 0u);
    mixer.Start(nullptr, samples.data(), 4, 1.0, 0.0);
    const voice longest = mixer.Start(nullptr, samples.data(), 10, 1.0, 0.0);
    mixer.Start(nullptr, samples.data(), 6, 1.0, 0.0);
    // Three frames later the voices have 1, 7 and 3 frames left, so the answer is 7. Once the
    // longest is stopped, it falls to 3, from the voice of 6 frames.
    Mixed(mixer, 3);
    EXPECT_EQ(mixer.FramesLeft(), 7u);
    mixer.Stop(longest);
    EXPECT_EQ(mixer.FramesLeft(), 3u);
    Mixed(mixer, 3);
    EXPECT_EQ(mixer.FramesLeft(), 0u);
}

TEST(MixerTest, SeventeenVoicesPlayAtOnceAndTheVoicesRunOut) {
    const Samples samples{100, -100, 100, -100};
    Mixer mixer;
    std::vector<voice> started;
    for (int i = 0; i < 17; ++i) started.push_back(mixer.Start(nullptr, samples.data(), 2, 1.0, 0.0));
    // Mixes one of the two frames, so all 17 voices are still playing and keep their places while
    // the rest of the test fills the mixer.
    EXPECT_EQ(Mixed(mixer, 1), (Samples{1700, -1700}));
    for (std::size_t i = 0; i < started.size(); ++i) {
        EXPECT_NE(started[i], 0u);
        for (std::size_t j = 0; j < i; ++j) EXPECT_NE(started[i], started[j]);
    }
    for (int i = 17; i < sound::kVoices; ++i) EXPECT_NE(mixer.Start(nullptr, samples.data(), 2, 1.0, 0.0), 0u);
    // With sound::kVoices voices playing, Start returns 0 instead of replacing one of them.
    EXPECT_EQ(mixer.Start(nullptr, samples.data(), 2, 1.0, 0.0), 0u);
}

TEST(MixerTest, MutingSilencesWhileTheVoicesGoOn) {
    const Samples samples{1, 1, 2, 2, 3, 3};
    Mixer mixer;
    mixer.Start(nullptr, samples.data(), 3, 1.0, 0.0);
    EXPECT_FALSE(mixer.SetMute(true));
    // Two frames pass in silence, so the next one heard is 3, 3. Had muting paused the voices, 1,
    // 1 would come out instead.
    EXPECT_EQ(Mixed(mixer, 2), (Samples{0, 0, 0, 0}));
    EXPECT_TRUE(mixer.SetMute(false));
    EXPECT_EQ(Mixed(mixer, 1), (Samples{3, 3}));
}

// Two sounds of one file share its samples: stopping one sound's voices leaves the other's playing.
TEST(MixerTest, StoppingAnOwnersVoicesLeavesTheOthersOfTheSameSamples) {
    const Samples shared{10, 10};
    const Samples other{1, 1};
    // Both owners hold 0 on purpose: a mixer comparing values rather than addresses would take
    // them for one sound.
    const int firstSound = 0;
    const int secondSound = 0;
    Mixer mixer;
    mixer.Start(&firstSound, shared.data(), 1, 1.0, 0.0);
    mixer.Start(&firstSound, other.data(), 1, 1.0, 0.0);
    mixer.Start(&secondSound, shared.data(), 1, 1.0, 0.0);
    mixer.StopAllOf(&firstSound);
    // All three voices together would give 21. The 10 that remains is the second sound's, although
    // the first sound played the same samples.
    EXPECT_EQ(Mixed(mixer, 1), (Samples{10, 10}));
}

TEST(MixerTest, SettersReturnThePreviousValue) {
    Mixer mixer;
    EXPECT_EQ(mixer.SetMasterVolume(0.25), 1.0);
    // The 9.0 is stored as 4, which the next call reveals as the previous value.
    EXPECT_EQ(mixer.SetMasterVolume(9.0), 0.25);
    EXPECT_EQ(mixer.SetMasterVolume(1.0), 4.0);
}

TEST(MixerTest, NothingStartsWithoutSamples) {
    Mixer mixer;
    const Samples samples{1, 1};
    EXPECT_EQ(mixer.Start(nullptr, nullptr, 1, 1.0, 0.0), 0u);
    EXPECT_EQ(mixer.Start(nullptr, samples.data(), 0, 1.0, 0.0), 0u);
    // 0 is what Start returns when nothing started, so it must not count as a playing voice.
    EXPECT_FALSE(mixer.Playing(0));
}

}  // namespace

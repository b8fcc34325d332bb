#include "kit/platform/audio_clock.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "kit/platform/wav_recording.h"

namespace plat {

namespace {

constexpr std::int64_t kSecond = 1000000000;
// A frame period pulls at most this long a stretch of the mix.
constexpr std::int64_t kLongestPull = kSecond / 4;
// Voices played out are pulled this many frames at a time.
constexpr std::uint32_t kPlayOutFrames = kAudioRate / 4;

AudioSource clockSource = nullptr;
std::FILE* recordingFile = nullptr;
// Program time not yet pulled, in nanoseconds times kAudioRate: each period
// adds its whole time, so periods that are not whole frames add up exactly.
std::int64_t owed = 0;

// Pulls the frames (into the recording, if any); the frames the longest voice has left.
std::uint32_t Pull(int frames) {
    std::vector<std::int16_t> samples(2 * std::size_t(frames));
    const std::uint32_t left = clockSource(samples.data(), frames);
    if (recordingFile && frames > 0) AppendToWavRecording(recordingFile, samples.data(), frames);
    return left;
}

}  // namespace

void StartAudioClock(AudioSource source, std::FILE* recording) {
    clockSource = source;
    recordingFile = recording;
    std::atexit(PlayClockVoicesOut);
}

void AdvanceAudioClock(std::int64_t periodNanoseconds) {
    if (!clockSource || periodNanoseconds <= 0) return;
    owed += std::min(periodNanoseconds, kLongestPull) * kAudioRate;
    const int frames = int(owed / kSecond);
    owed %= kSecond;
    Pull(frames);
}

void PlayClockVoicesOut() {
    if (!clockSource) return;
    for (std::uint32_t left = Pull(0); left > 0;) left = Pull(int(std::min(left, kPlayOutFrames)));
}

}  // namespace plat

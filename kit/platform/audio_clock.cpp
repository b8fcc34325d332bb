#include "kit/platform/audio_clock.h"

#include <algorithm>
#include <vector>

#include "kit/platform/wav_recording.h"

namespace plat {

namespace {

constexpr std::int64_t kSecond = 1000000000;
// A frame period pulls at most this long a stretch of the mix.
constexpr std::int64_t kLongestPull = kSecond / 4;

AudioSource clockSource = nullptr;
std::FILE* recordingFile = nullptr;
// Program time since the clock started, and the frames pulled in it.
std::int64_t elapsed = 0;
std::int64_t pulled = 0;

}  // namespace

void StartAudioClock(AudioSource source, std::FILE* recording) {
    clockSource = source;
    recordingFile = recording;
}

// Frames are counted from the whole time elapsed, so periods that are not
// whole frames add up exactly.
void AdvanceAudioClock(std::int64_t periodNanoseconds) {
    if (!clockSource || periodNanoseconds <= 0) return;
    elapsed += std::min(periodNanoseconds, kLongestPull);
    const std::int64_t due = elapsed * kAudioRate / kSecond;
    const int frames = int(due - pulled);
    pulled = due;
    std::vector<std::int16_t> samples(2 * std::size_t(frames));
    clockSource(samples.data(), frames);
    if (recordingFile) AppendToWavRecording(recordingFile, samples.data(), frames);
}

}  // namespace plat

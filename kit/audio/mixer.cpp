/*
 * Plays a fixed set of voice slots into one stereo stream. Start fills the first free slot and
 * returns an id, by which Stop and Playing find it again; Mix works in chunks, adding each voice
 * to 64-bit sums and moving it on, then scales and clips the sums. A slot whose samples are null
 * is free, and a voice that reaches its end clears its own slot.
 */
#include "kit/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kLoudest = 4.0;

// Not a number fails the comparison and so becomes 0.
double KeptVolume(double volume) { return volume > 0 ? std::min(volume, kLoudest) : 0.0; }

std::int16_t Clipped(std::int64_t sample) {
    return std::int16_t(std::clamp<std::int64_t>(sample, INT16_MIN, INT16_MAX));
}

}  // namespace

// In 16.16 fixed point: a volume of 0.5 gives 32768, the loudest 4.0 gives 262144.
std::int32_t GainOf(double volume) { return std::int32_t(std::lround(KeptVolume(volume) * Mixer::kUnity)); }

// The pan takes the far side down and leaves the near side whole: at 0.5 the
// left side plays at half the volume, the right at all of it.
voice Mixer::Start(const void* owner, const std::int16_t* samples, std::uint32_t frames, double volume,
                   double pan) {
    if (samples == nullptr || frames == 0) return 0;
    auto free = std::find_if(voices.begin(), voices.end(), [](const Voice& v) { return !v.samples; });
    if (free == voices.end()) return 0;
    // Only not a number differs from itself; it plays in the centre, as clamp cannot bring it into
    // range.
    const double side = pan == pan ? std::clamp(pan, -1.0, 1.0) : 0.0;
    // 0 means no voice, so the counter steps over it when it wraps.
    if (++lastId == 0) ++lastId;
    *free = Voice{owner, samples, frames, 0, GainOf(volume * std::min(1.0, 1.0 - side)),
                  GainOf(volume * std::min(1.0, 1.0 + side)), lastId};
    return lastId;
}

Mixer::Voice* Mixer::Find(voice playing) {
    if (playing == 0) return nullptr;
    auto found = std::find_if(voices.begin(), voices.end(),
                              [playing](const Voice& v) { return v.samples && v.id == playing; });
    return found == voices.end() ? nullptr : &*found;
}

bool Mixer::Stop(voice playing) {
    Voice* found = Find(playing);
    if (found) *found = Voice{};
    return found != nullptr;
}

// The cast only lets Find be shared; nothing is changed through it.
bool Mixer::Playing(voice playing) const { return const_cast<Mixer*>(this)->Find(playing) != nullptr; }

void Mixer::StopAllOf(const void* owner) {
    for (Voice& v : voices)
        if (v.samples && v.owner == owner) v = Voice{};
}

double Mixer::SetMasterVolume(double volume) {
    const double previous = masterVolume;
    masterVolume = KeptVolume(volume);
    masterGain = GainOf(masterVolume);
    return previous;
}

bool Mixer::SetMute(bool on) {
    const bool previous = muted;
    muted = on;
    return previous;
}

// 600 frames go as 256, 256 and 88; out moves by two samples a frame.
void Mixer::Mix(std::int16_t* out, int frames) {
    for (int done = 0; done < frames; done += kChunk) MixChunk(out + 2 * done, std::min(kChunk, frames - done));
}

std::uint32_t Mixer::FramesLeft() const {
    std::uint32_t longest = 0;
    for (const Voice& v : voices)
        if (v.samples) longest = std::max(longest, v.frames - v.position);
    return longest;
}

void Mixer::AddVoice(Voice& v, std::int64_t* sums, int frames) {
    // position never passes frames, so the difference cannot wrap, and a voice with 10 frames left
    // adds just those and leaves the rest of the sums alone.
    const int count = int(std::min<std::uint32_t>(std::uint32_t(frames), v.frames - v.position));
    const std::int16_t* from = v.samples + 2 * std::size_t(v.position);
    for (int i = 0; i < count; ++i) {
        sums[2 * i] += std::int64_t(from[2 * i]) * v.leftGain;
        sums[2 * i + 1] += std::int64_t(from[2 * i + 1]) * v.rightGain;
    }
    v.position += std::uint32_t(count);
    if (v.position == v.frames) v = Voice{};
}

// Each side: the voices' sum, then the master gain, each product rounded
// down to whole samples, then clipped.
void Mixer::MixChunk(std::int16_t* out, int frames) {
    // One loud sample at the highest gain already needs more than 32 bits.
    std::int64_t sums[2 * kChunk] = {};
    for (Voice& v : voices)
        if (v.samples) AddVoice(v, sums, frames);
    // Clipping comes last so that a low master volume can save a loud sum: two voices at 30000
    // make 60000, and a master of 0.5 brings that to 30000, unclipped. Muting acts only here, so
    // muted voices still move on and end on time.
    for (int i = 0; i < 2 * frames; ++i)
        out[i] = muted ? 0 : Clipped(((sums[i] >> 16) * masterGain) >> 16);
}

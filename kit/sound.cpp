#include "kit/sound.h"

#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "kit/error.h"
#include "kit/audio/mixer.h"
#include "kit/platform/platform.h"
#include "kit/audio/resampler.h"
#include "kit/audio/sound_budget.h"
#include "kit/audio/sound_cache.h"
#include "kit/audio/sound_file.h"
#include "kit/audio/wav_reader.h"

static_assert(kSoundRate == plat::kAudioRate, "sounds are converted to the output's rate");

namespace {

// The program's one mix; the desktop's audio device pulls it from a thread of its own.
std::mutex mixLock;
Mixer programMix;

// The step done on the program's mix while no one else touches it.
template <typename Step>
auto Locked(Step step) {
    std::lock_guard<std::mutex> hold(mixLock);
    return step(programMix);
}

std::uint32_t PullMix(std::int16_t* samples, int frames) {
    return Locked([=](Mixer& mix) {
        mix.Mix(samples, frames);
        return mix.FramesLeft();
    });
}

// Every loaded sound's samples, each file's decoded once, within the budget.
SoundBudget programBudget{sound::kSampleBudget};
SoundCache programSounds;

std::string OverBudget(const char* fileName) {
    return std::string(fileName) + " would take the sounds loaded past " +
           std::to_string(sound::kSampleBudget >> 20) + " MiB of samples in sound Open!";
}

// A file's frames as 16-bit stereo at their own rate, and the budget's bytes
// for them at the mix's.
struct ClaimedFrames {
    std::vector<std::int16_t> stereo;
    std::uint32_t rate = 0;
    SoundBudget::Claim claim;
};

// The budget is asked before any sample is made; nothing is claimed after a report.
ClaimedFrames ReadFrames(SoundFile& file, const char* fileName) {
    const std::vector<std::uint8_t> bytes = file.Bytes();
    const WavReading reading = ReadWav(bytes.data(), bytes.size(), file.Identity().size, fileName);
    ClaimedFrames read;
    if (reading.Refused()) {
        error(reading.refusalKind, reading.refusal);
        return read;
    }
    read.claim = programBudget.Take(ConvertedBytes(reading.frames, reading.format.rate));
    if (!read.claim.Granted()) {
        error(USER, OverBudget(fileName));
        return read;
    }
    read.rate = reading.format.rate;
    read.stereo = StereoSamples(reading);
    return read;
}

// The open file's samples at the mix's rate, its bytes let go before the
// frames are brought to that rate; null after a report, or for a file of no
// frames.
SharedSamples Decode(SoundFile& file, const char* fileName) {
    ClaimedFrames read = ReadFrames(file, fileName);
    if (read.stereo.empty()) return nullptr;
    return std::make_shared<const SoundSamples>(
        SoundSamples{Resample(std::move(read.stereo), read.rate), std::move(read.claim)});
}

// The file's samples, shared with the sounds already holding them.
SharedSamples LoadSamples(const char* fileName) {
    SoundFile file(fileName);
    if (!file.Opened()) return nullptr;
    return programSounds.Shared(file.Identity(), [&] { return Decode(file, fileName); });
}

}  // namespace

sound::sound() : samples(nullptr), frames(0) {}

sound::sound(std::string fileName) : sound() { Open(fileName.c_str()); }

sound::~sound() { MakeEmpty(); }

// The voices stop before the samples may go: the mix never reads freed ones.
void sound::MakeEmpty() {
    Locked([this](Mixer& mix) { mix.StopAllOf(this); });
    held.reset();
    samples = nullptr;
    frames = 0;
}

// The audio output starts with the first file opened, loaded or not.
void sound::Open(const char* fileName) {
    MakeEmpty();
    if (fileName == nullptr) {
        error(FILE_NOT_FOUND, "NULL, filename passed to sound Open!");
        return;
    }
    plat::StartAudioOutput(PullMix);
    try {
        const SharedSamples loaded = LoadSamples(fileName);
        if (!loaded) return;
        held = loaded;
        samples = loaded->stereo.data();
        frames = std::uint32_t(loaded->stereo.size() / 2);
    } catch (const std::bad_alloc&) {
        error(OUT_OF_MEMORY, "Could not allocate enough memory for the sound in sound Open!");
    }
}

void sound::Open(std::string fileName) { Open(fileName.c_str()); }

bool sound::IsLoaded() { return samples != nullptr; }

voice sound::Play(double volume, double pan) {
    return Locked([&](Mixer& mix) { return mix.Start(this, samples, frames, volume, pan); });
}

bool StopVoice(voice playing) {
    return Locked([playing](Mixer& mix) { return mix.Stop(playing); });
}

bool IsPlaying(voice playing) {
    return Locked([playing](Mixer& mix) { return mix.Playing(playing); });
}

double SetMasterVolume(double volume) {
    return Locked([volume](Mixer& mix) { return mix.SetMasterVolume(volume); });
}

bool SetMute(bool on) {
    return Locked([on](Mixer& mix) { return mix.SetMute(on); });
}

#include "kit/sound.h"

#include <algorithm>
#include <mutex>
#include <new>

#include "kit/error.h"
#include "kit/mixer.h"
#include "kit/platform/platform.h"
#include "kit/resampler.h"
#include "kit/sound_file.h"
#include "kit/wav_reader.h"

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

// The file's samples at the mix's rate; empty after a report.
std::vector<std::int16_t> LoadSamples(const char* fileName) {
    const SoundFileBytes file = ReadSoundFile(fileName);
    if (!file.opened) return {};
    const WavReading reading = ReadWav(file.bytes.data(), file.bytes.size(), file.fileSize, fileName);
    if (reading.Refused()) {
        error(reading.refusalKind, reading.refusal);
        return {};
    }
    return Resample(StereoSamples(reading), reading.format.rate);
}

}  // namespace

sound::sound() : samples(nullptr), frames(0) {}

sound::sound(std::string fileName) : sound() { Open(fileName.c_str()); }

sound::~sound() { MakeEmpty(); }

void sound::MakeEmpty() {
    Locked([this](Mixer& mix) { mix.StopAllOf(samples); });
    delete[] samples;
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
        const std::vector<std::int16_t> loaded = LoadSamples(fileName);
        if (loaded.empty()) return;
        samples = new std::int16_t[loaded.size()];
        std::copy(loaded.begin(), loaded.end(), samples);
        frames = std::uint32_t(loaded.size() / 2);
    } catch (const std::bad_alloc&) {
        error(OUT_OF_MEMORY, "Could not allocate enough memory for the sound in sound Open!");
    }
}

void sound::Open(std::string fileName) { Open(fileName.c_str()); }

bool sound::IsLoaded() { return samples != nullptr; }

voice sound::Play(double volume, double pan) {
    return Locked([&](Mixer& mix) { return mix.Start(samples, frames, volume, pan); });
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

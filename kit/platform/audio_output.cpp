// Choosing the audio output: a recording when LUMEN_AUDIO_RECORD names a
// file, else the platform's device, else the silent clock.
#include <cstdlib>
#include <string>

#include "kit/platform/audio_clock.h"
#include "kit/platform/audio_device.h"
#include "kit/platform/wav_recording.h"

namespace plat {

namespace {

AudioOutputKind output = AudioOutputKind::NotStarted;

// The recording LUMEN_AUDIO_RECORD asks for; null when none is asked for or
// it cannot be written (said on standard error).
std::FILE* AskedRecording() {
    const char* path = std::getenv("LUMEN_AUDIO_RECORD");
    if (path == nullptr || *path == 0) return nullptr;
    std::string why;
    std::FILE* file = CreateWavRecording(path, why);
    if (!file) std::fprintf(stderr, "Lumenkit: cannot record the sound into \"%s\" (%s)\n", path, why.c_str());
    return file;
}

}  // namespace

void StartAudioOutput(AudioSource source) {
    if (output != AudioOutputKind::NotStarted) return;
    if (std::FILE* recording = AskedRecording()) {
        StartAudioClock(source, recording);
        output = AudioOutputKind::Recording;
    } else if (OpenAudioDevice(source)) {
        output = AudioOutputKind::Device;
    } else {
        StartAudioClock(source, nullptr);
        output = AudioOutputKind::Silent;
    }
}

AudioOutputKind AudioOutput() { return output; }

}  // namespace plat

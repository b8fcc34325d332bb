// Choosing the audio output: a recording when LUMEN_AUDIO_RECORD names a
// file, else the platform's device, else (once the device failed to open)
// the silent clock.
#include "kit/platform/audio_output.h"

#include <cstdlib>
#include <string>

#include "kit/platform/audio_clock.h"
#include "kit/platform/audio_device.h"
#include "kit/platform/wav_recording.h"

namespace plat {

namespace {

AudioOutputKind output = AudioOutputKind::NotStarted;
AudioSource outputSource = nullptr;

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

// An opening that ended settles the output: the device, or the silent clock.
void Follow(DeviceOpening opening) {
    if (opening == DeviceOpening::Pending) return;
    if (opening == DeviceOpening::Open) {
        output = AudioOutputKind::Device;
        return;
    }
    StartAudioClock(outputSource, nullptr);
    output = AudioOutputKind::Silent;
}

}  // namespace

void StartAudioOutput(AudioSource source) {
    if (output != AudioOutputKind::NotStarted) return;
    if (std::FILE* recording = AskedRecording()) {
        StartAudioClock(source, recording);
        output = AudioOutputKind::Recording;
        return;
    }
    outputSource = source;
    output = AudioOutputKind::Opening;
    StartOpeningAudioDevice(source);
    Follow(AudioDeviceOpening());
}

AudioOutputKind AudioOutput() {
    if (output == AudioOutputKind::Opening) Follow(AudioDeviceOpening());
    return output;
}

AudioOutputKind AwaitAudioOutput() {
    if (output == AudioOutputKind::Opening) Follow(AwaitAudioDeviceOpening());
    return output;
}

void AdvanceAudioOutput(std::int64_t periodNanoseconds) {
    AudioOutput();
    AdvanceAudioClock(periodNanoseconds);
}

void PlayVoicesOut() {
    AudioOutput();
    PlayClockVoicesOut();
}

}  // namespace plat

// The desktop's audio device through SDL2: 16-bit stereo at kAudioRate in
// buffers of kBufferFrames (under 11 ms), so a sound started now reaches the
// device within two buffers; SDL converts when the device wants another format.
#include <SDL.h>

#include "kit/platform/audio_device.h"

namespace plat {

namespace {

constexpr int kBufferFrames = 512;
constexpr int kFrameBytes = 4;

AudioSource deviceSource = nullptr;

void FillDeviceBuffer(void*, Uint8* stream, int length) {
    deviceSource(reinterpret_cast<std::int16_t*>(stream), length / kFrameBytes);
}

}  // namespace

bool OpenAudioDevice(AudioSource source) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    deviceSource = source;
    SDL_AudioSpec wanted{};
    wanted.freq = kAudioRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 2;
    wanted.samples = kBufferFrames;
    wanted.callback = FillDeviceBuffer;
    SDL_AudioSpec got;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

}  // namespace plat

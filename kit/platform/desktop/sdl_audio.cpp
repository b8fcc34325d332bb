// The desktop's audio device through SDL2: 16-bit stereo at kAudioRate in
// buffers of kBufferFrames (under 11 ms), so a sound started now reaches the
// device within two buffers; SDL converts when the device wants another format.
// Opening it takes milliseconds (SDL probes its drivers; ALSA's probe fails
// slowly without a sound card), so it is opened on a thread of its own.
#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <system_error>
#include <thread>

#include "kit/platform/audio_device.h"
#include "kit/platform/desktop/quiet_audio_library.h"

namespace plat {

namespace {

constexpr int kBufferFrames = 512;
constexpr int kFrameBytes = 4;

// Set before the opening starts, read by SDL's audio thread.
AudioSource deviceSource = nullptr;
std::atomic<DeviceOpening> opening{DeviceOpening::Pending};
std::thread opener;

void FillDeviceBuffer(void*, Uint8* stream, int length) {
    deviceSource(reinterpret_cast<std::int16_t*>(stream), length / kFrameBytes);
}

DeviceOpening OpenDevice() {
    QuietAudioLibrary();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return DeviceOpening::Failed;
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
        return DeviceOpening::Failed;
    }
    SDL_PauseAudioDevice(device, 0);
    return DeviceOpening::Open;
}

void OpenOnThisThread() { opening.store(OpenDevice(), std::memory_order_release); }

// SDL keeps its messages per thread; a thread not of SDL's making frees them itself.
void OpenOnItsThread() {
    OpenOnThisThread();
    SDL_TLSCleanup();
}

// At exit too: the opening must not run on while the program's statics go.
void JoinOpener() {
    if (opener.joinable()) opener.join();
}

}  // namespace

// Where no thread can be started the device is opened here and now.
void StartOpeningAudioDevice(AudioSource source) {
    deviceSource = source;
    std::atexit(JoinOpener);
    try {
        opener = std::thread(OpenOnItsThread);
    } catch (const std::system_error&) {
        OpenOnThisThread();
    }
}

DeviceOpening AudioDeviceOpening() { return opening.load(std::memory_order_acquire); }

DeviceOpening AwaitAudioDeviceOpening() {
    JoinOpener();
    return AudioDeviceOpening();
}

}  // namespace plat

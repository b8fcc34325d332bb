// The page's audio device: Web Audio, started by the page's first key or
// click (browsers allow no sound before), pulls the mix from the program's
// memory a buffer at a time as it plays.
#include <emscripten.h>

#include <algorithm>

#include "kit/platform/audio_device.h"
#include "kit/platform/web/page.h"

namespace plat {

namespace {

// 1024 frames at 48 kHz: about 21 ms a buffer.
constexpr int kPageBufferFrames = 1024;

AudioSource pageSource = nullptr;
std::int16_t pageBuffer[2 * kPageBufferFrames];

}  // namespace

// Opened at once: the page's audio graph waits for the first key by itself.
void StartOpeningAudioDevice(AudioSource source) {
    pageSource = source;
    lumen_start_audio(kPageBufferFrames, kAudioRate);
}

DeviceOpening AudioDeviceOpening() { return pageSource ? DeviceOpening::Open : DeviceOpening::Pending; }

DeviceOpening AwaitAudioDeviceOpening() { return AudioDeviceOpening(); }

}  // namespace plat

// Called by the page for the next frames of the mix; returns where they are.
extern "C" EMSCRIPTEN_KEEPALIVE std::int16_t* lumen_fill_audio(int frames) {
    plat::pageSource(plat::pageBuffer, std::clamp(frames, 0, plat::kPageBufferFrames));
    return plat::pageBuffer;
}

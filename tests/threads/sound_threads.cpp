// The program's mix under ThreadSanitizer: the device is opened on a thread
// of its own while the program plays its first voices, then the device's
// thread mixes while the program loads, plays, stops and drops sounds and
// changes the volume and mute, and drops a sound while another sound of the
// same file, sharing its samples, plays on. Any race is TSan's report and status; a voice
// the device never finishes, the first ones included, fails here.
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "kit/platform/platform.h"
#include "kit/sound.h"

namespace {

std::string Little(unsigned value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
    return out;
}

// A tenth of a second of 16-bit mono at 48 kHz.
void WriteShortSound(const char* path) {
    const std::string data(2 * 4800, '\x10');
    const std::string format = Little(1, 2) + Little(1, 2) + Little(48000, 4) + Little(96000, 4) + Little(2, 2) +
                               Little(16, 2);
    const std::string chunks = "fmt " + Little(16, 4) + format + "data" + Little(unsigned(data.size()), 4) + data;
    const std::string file = "RIFF" + Little(unsigned(chunks.size() + 4), 4) + "WAVE" + chunks;
    std::FILE* out = std::fopen(path, "wb");
    std::fwrite(file.data(), 1, file.size(), out);
    std::fclose(out);
}

// Waits for the device to play the voice to its end; false when it never does.
bool PlayedOut(voice playing) {
    for (int look = 0; look < 10000 && IsPlaying(playing); ++look)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return !IsPlaying(playing);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string path = std::string(argc > 1 ? argv[1] : ".") + "/short.wav";
    WriteShortSound(path.c_str());
    for (int round = 0; round < 20; ++round) {
        sound sameFile;  // opened after shortSound, and kept past it
        voice shared = 0;
        {
            sound shortSound(path);
            const voice first = shortSound.Play(0.5, -0.5);
            const voice second = shortSound.Play(1.0, 0.5);
            if (plat::AwaitAudioOutput() != plat::AudioOutputKind::Device) {
                std::fprintf(stderr, "sound_threads: no audio device (set SDL_AUDIODRIVER=dummy)\n");
                return 1;
            }
            SetMasterVolume(round % 2 ? 0.5 : 1.0);
            SetMute(round % 3 == 0);
            StopVoice(second);
            if (!PlayedOut(first)) {
                std::fprintf(stderr, "sound_threads: the device never played voice %u out\n", first);
                return 1;
            }
            shortSound.Play();  // dropped with the sound, still playing
            sameFile.Open(path);
            shared = sameFile.Play();
        }
        if (!PlayedOut(shared)) {
            std::fprintf(stderr, "sound_threads: the device never played the shared voice %u out\n", shared);
            return 1;
        }
    }
    return 0;
}

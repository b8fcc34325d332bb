// Makes every sound of the demo game and writes them into the demo folder
// given as the only argument, under sounds/: 16-bit mono WAV files at
// synth::kRate. The same program always writes the same bytes.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

#include "demo_sounds.h"

namespace {

struct SoundFile {
    const char* name;
    std::function<synth::Wave()> make;
};

std::string Little(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
    return out;
}

// The wave as a 16-bit mono WAV file's bytes, clipped to -1 to 1.
std::string WavBytes(const synth::Wave& wave) {
    std::string data;
    for (double sample : wave)
        data += Little(std::uint32_t(std::lround(std::clamp(sample, -1.0, 1.0) * 32767)), 2);
    const std::string format = Little(1, 2) + Little(1, 2) + Little(synth::kRate, 4) + Little(synth::kRate * 2, 4) +
                               Little(2, 2) + Little(16, 2);
    const std::string chunks = "fmt " + Little(16, 4) + format + "data" + Little(std::uint32_t(data.size()), 4) + data;
    return "RIFF" + Little(std::uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks;
}

bool Write(const std::string& path, const std::string& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const bool closed = file && std::fclose(file) == 0;
    if (!written || !closed) std::fprintf(stderr, "make_demo_sounds: cannot write %s\n", path.c_str());
    return written && closed;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_demo_sounds DEMO_FOLDER\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/sounds";
    mkdir(argv[1], 0755);
    mkdir(folder.c_str(), 0755);
    const SoundFile files[] = {
        {"jump.wav", synth::JumpSound}, {"land.wav", synth::LandSound}, {"brick.wav", synth::BrickSound},
        {"win.wav", synth::WinSound},   {"lose.wav", synth::LoseSound}, {"tick.wav", synth::TickSound},
    };
    bool ok = true;
    for (const SoundFile& file : files) ok = Write(folder + "/" + file.name, WavBytes(file.make())) && ok;
    return ok ? 0 : 1;
}

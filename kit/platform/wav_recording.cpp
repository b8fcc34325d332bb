/*
 * Grows a WAV file in place: creation writes a header counting no samples, and appending adds
 * samples at the end, then rewrites the header at the start. No length is kept between calls; it
 * comes from the file's end position.
 */
#include "kit/platform/wav_recording.h"

#include <cerrno>
#include <cstring>

#include "kit/platform/platform.h"

namespace plat {

namespace {

constexpr std::uint32_t kHeaderBytes = 44;
constexpr std::uint32_t kFrameBytes = 4;

// Low byte first on any host: 0x1234 is stored as 34 12. Higher bits are dropped, which Put32
// relies on for its low half.
void Put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = std::uint8_t(value);
    at[1] = std::uint8_t(value >> 8);
}

void Put32(std::uint8_t* at, std::uint32_t value) {
    Put16(at, value);
    Put16(at + 2, value >> 16);
}

// The header of a recording of dataBytes bytes of samples.
void WriteHeader(std::FILE* file, std::uint32_t dataBytes) {
    std::uint8_t header[kHeaderBytes];
    std::memcpy(header, "RIFF\0\0\0\0WAVEfmt \20\0\0\0", 20);
    // The RIFF size excludes its own first 8 bytes, so an empty recording has 36.
    Put32(header + 4, kHeaderBytes - 8 + dataBytes);
    Put16(header + 20, 1);  // PCM
    Put16(header + 22, 2);
    Put32(header + 24, kAudioRate);
    Put32(header + 28, kAudioRate * kFrameBytes);
    Put16(header + 32, kFrameBytes);
    Put16(header + 34, 16);
    std::memcpy(header + 36, "data", 4);
    Put32(header + 40, dataBytes);
    std::fseek(file, 0, SEEK_SET);
    std::fwrite(header, 1, kHeaderBytes, file);
}

}  // namespace

std::FILE* CreateWavRecording(const std::string& path, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (file == nullptr) {
        why = std::strerror(errno);
        return nullptr;
    }
    WriteHeader(file, 0);
    std::fflush(file);
    return file;
}

// Recordings stop growing short of 4 GiB, the most a WAV header can count.
void AppendToWavRecording(std::FILE* file, const std::int16_t* samples, int frames) {
    std::fseek(file, 0, SEEK_END);
    const long end = std::ftell(file);
    // Summed in 64 bits so it cannot wrap; a block that would not fit is dropped whole.
    if (end < 0 || std::uint64_t(end) + std::uint64_t(frames) * kFrameBytes > 0xFFFFFFF0u) return;
    std::uint8_t bytes[2];
    for (int i = 0; i < 2 * frames; ++i) {
        Put16(bytes, std::uint16_t(samples[i]));
        std::fwrite(bytes, 1, 2, file);
    }
    // `end` predates this block: at 444, ten more frames give 444 - 44 + 40 = 440.
    WriteHeader(file, std::uint32_t(end) - kHeaderBytes + std::uint32_t(frames) * kFrameBytes);
    std::fflush(file);
}

}  // namespace plat

// Reading a WAV file held in memory: its chunks, its format and its samples,
// turned into 16-bit stereo at the file's own rate. What cannot be read is
// refused with the report the error log gets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The most sample bytes a sound may hold, as read or once converted.
inline constexpr std::uint64_t kLargestSoundBytes = 64u << 20;

struct WavFormat {
    std::uint16_t tag = 0;  // 1 PCM, 3 IEEE float (an extensible file's sub-format)
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

struct WavReading {
    int refusalKind = -1;  // an ErrorKind when refused, else -1
    std::string refusal;   // the report's message
    WavFormat format;
    const std::uint8_t* data = nullptr;  // the first frame, inside the bytes read
    std::uint32_t frames = 0;

    bool Refused() const { return refusalKind >= 0; }
};

// The bytes `frames` frames at `rate` take as 16-bit stereo at the mix's rate.
std::uint64_t ConvertedBytes(std::uint64_t frames, std::uint32_t rate);

// Reads the chunks of a file of fileSize bytes whose first `size` bytes are
// held; `name` is the file's name as the reports give it.
WavReading ReadWav(const std::uint8_t* bytes, std::size_t size, std::uint64_t fileSize,
                   const std::string& name);

// The frames of a reading as 16-bit stereo: left, right, left, ...
std::vector<std::int16_t> StereoSamples(const WavReading& reading);

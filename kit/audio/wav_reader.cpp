/*
 * Finds the samples in a WAV file's bytes and turns them into 16-bit stereo. ReadWav walks the
 * chunks, keeps the format it meets and hands the data chunk to TakeData, which checks format and
 * sizes before anything is decoded. The result is either a refusal or a pointer into the caller's
 * bytes, so those bytes must live until StereoSamples has run.
 */
#include "kit/audio/wav_reader.h"

#include <cmath>
#include <cstring>

#include "kit/error.h"
#include "kit/sound.h"

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr std::uint32_t kLowestRate = 8000;
constexpr std::uint32_t kHighestRate = 96000;
constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kPlainFormat = 16;
constexpr std::size_t kExtensibleFormat = 40;
constexpr std::size_t kSubFormatAt = 24;  // in an extensible format chunk

std::uint16_t Read16(const std::uint8_t* at) { return std::uint16_t(at[0] | at[1] << 8); }

// Built byte by byte, so neither the platform's byte order nor the alignment of the address
// matters.
std::uint32_t Read32(const std::uint8_t* at) { return std::uint32_t(Read16(at)) | std::uint32_t(Read16(at + 2)) << 16; }

WavReading Refuse(int kind, const std::string& message) {
    WavReading reading;
    reading.refusalKind = kind;
    reading.refusal = message;
    return reading;
}

WavReading NotWav(const std::string& name) { return Refuse(USER, name + " is not a WAV file in sound Open!"); }

WavReading TooLong(const std::string& name) {
    return Refuse(USER, name + " holds more than 64 MiB of samples in sound Open!");
}

WavReading Unread(const WavFormat& format, const std::string& name) {
    return Refuse(USER, name + " holds a WAV format sound Open does not read (format tag " +
                            std::to_string(format.tag) + ", " + std::to_string(format.bits) + " bits, " +
                            std::to_string(format.channels) + " channels, " + std::to_string(format.rate) +
                            " Hz)!");
}

WavFormat FormatOf(const std::uint8_t* chunk, std::uint32_t chunkSize) {
    WavFormat format{Read16(chunk), Read16(chunk + 2), Read32(chunk + 4), Read16(chunk + 12), Read16(chunk + 14)};
    // An extensible chunk holds the real tag in the first two bytes of its subformat. A shorter
    // chunk keeps the extensible tag, which IsReadable refuses.
    if (format.tag == kExtensible && chunkSize >= kExtensibleFormat) format.tag = Read16(chunk + kSubFormatAt);
    return format;
}

// The blockAlign test also rules out 0, by which TakeData divides, and makes the frame step in
// StereoSamples match the sample width: 16-bit stereo must give 4.
bool IsReadable(const WavFormat& f) {
    const bool pcm = f.tag == kPcm && (f.bits == 8 || f.bits == 16 || f.bits == 24);
    const bool real = f.tag == kFloat && f.bits == 32;
    return (pcm || real) && (f.channels == 1 || f.channels == 2) && f.rate >= kLowestRate &&
           f.rate <= kHighestRate && f.blockAlign == f.channels * f.bits / 8;
}

// The data chunk of size bytes at offset, after a format chunk.
WavReading TakeData(const std::uint8_t* bytes, std::size_t held, std::uint64_t fileSize, std::uint64_t offset,
                    std::uint32_t size, const WavFormat& format, const std::string& name) {
    if (!IsReadable(format)) return Unread(format, name);
    if (size > kLargestSoundBytes) return TooLong(name);
    // The sum is 64 bits wide, so a huge claimed size cannot wrap past the test.
    if (offset + kChunkHeader + size > fileSize)
        return Refuse(SYSTEM, name + " claims more samples than it holds in sound Open!");
    // A part of a frame at the end is dropped: 10 bytes at 4 a frame make 2 frames.
    const std::uint32_t frames = size / format.blockAlign;
    // Within the file but past the bytes held means only the file's start was read. The converted
    // size counts too, since low rates and narrow samples grow.
    if (offset + kChunkHeader + size > held || ConvertedBytes(frames, format.rate) > kLargestSoundBytes)
        return TooLong(name);
    WavReading reading;
    reading.format = format;
    reading.data = bytes + offset + kChunkHeader;
    reading.frames = frames;
    return reading;
}

std::int16_t SampleAt(const std::uint8_t* at, const WavFormat& format) {
    switch (format.bits) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    case 8: return std::int16_t((at[0] - 128) * 256);
    case 16: return std::int16_t(Read16(at));
    // Keeps the upper two of the three bytes; the lowest is dropped.
    case 24: return std::int16_t(Read16(at + 1));
    default: break;
    }
    const std::uint32_t bits = Read32(at);
    float value;
    std::memcpy(&value, &bits, sizeof value);
    // Not a number must go first, because fmin would pass over it and give full loudness.
    if (!(value == value)) return 0;
    return std::int16_t(std::lround(std::fmax(-1.0f, std::fmin(1.0f, value)) * 32767.0f));
}

}  // namespace

// Rounds a part of a frame up, as Resample does, at 4 bytes a stereo frame: 3 frames at twice
// kSoundRate make 2, so 8 bytes.
std::uint64_t ConvertedBytes(std::uint64_t frames, std::uint32_t rate) {
    return (frames * kSoundRate + rate - 1) / rate * 4;
}

// Chunks other than the format and the data are passed over; the format
// comes before the data.
WavReading ReadWav(const std::uint8_t* bytes, std::size_t size, std::uint64_t fileSize,
                   const std::string& name) {
    if (size < kRiffHeader || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return NotWav(name);
    bool formatRead = false;
    WavFormat format;
    for (std::uint64_t offset = kRiffHeader; offset + kChunkHeader <= size;) {
        const std::uint8_t* chunk = bytes + offset;
        const std::uint32_t chunkSize = Read32(chunk + 4);
        if (std::memcmp(chunk, "data", 4) == 0)
            return formatRead ? TakeData(bytes, size, fileSize, offset, chunkSize, format, name) : NotWav(name);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // FormatOf reads 16 bytes, or 26 of an extensible chunk, so the whole chunk must be
            // held first.
            if (chunkSize < kPlainFormat || offset + kChunkHeader + chunkSize > size) return NotWav(name);
            format = FormatOf(chunk + kChunkHeader, chunkSize);
            formatRead = true;
        }
        // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
        offset += kChunkHeader + std::uint64_t(chunkSize) + (chunkSize & 1);
    }
    // No data chunk was met. If the file goes on past the bytes held, its other chunks took up the
    // room.
    return size < fileSize ? TooLong(name) : NotWav(name);
}

std::vector<std::int16_t> StereoSamples(const WavReading& reading) {
    const WavFormat& format = reading.format;
    const std::size_t bytesEach = format.bits / 8;
    std::vector<std::int16_t> stereo(2 * std::size_t(reading.frames));
    for (std::size_t frame = 0; frame < reading.frames; ++frame) {
        const std::uint8_t* at = reading.data + frame * format.blockAlign;
        stereo[2 * frame] = SampleAt(at, format);
        // Mono plays the same sample on both sides.
        stereo[2 * frame + 1] = format.channels == 2 ? SampleAt(at + bytesEach, format) : stereo[2 * frame];
    }
    return stereo;
}

// WAV files made in tests: a header for any format, and the 16-bit stereo
// samples of a recording read back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wavbytes {

inline std::string Little(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) out.push_back(char(value >> (8 * i)));
    return out;
}

inline std::string Chunk(const std::string& id, const std::string& body) {
    return id + Little(std::uint32_t(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// A plain format chunk's body.
inline std::string Format(int tag, int channels, int rate, int bits) {
    const int align = channels * bits / 8;
    return Little(tag, 2) + Little(channels, 2) + Little(rate, 4) + Little(rate * align, 4) + Little(align, 2) +
           Little(bits, 2);
}

// A RIFF file of these chunks, its size field counting them.
inline std::string Riff(const std::string& chunks) {
    return "RIFF" + Little(std::uint32_t(chunks.size() + 4), 4) + "WAVE" + chunks;
}

inline std::string Wav(int tag, int channels, int rate, int bits, const std::string& data) {
    return Riff(Chunk("fmt ", Format(tag, channels, rate, bits)) + Chunk("data", data));
}

// 16-bit samples as a data chunk's bytes.
inline std::string Samples16(const std::vector<int>& samples) {
    std::string out;
    for (int sample : samples) out += Little(std::uint32_t(sample), 2);
    return out;
}

// The samples of a 16-bit recording: everything after its 44-byte header.
inline std::vector<std::int16_t> RecordedSamples(const std::string& file) {
    std::vector<std::int16_t> samples;
    for (std::size_t at = 44; at + 1 < file.size(); at += 2)
        samples.push_back(std::int16_t(std::uint8_t(file[at]) | std::uint8_t(file[at + 1]) << 8));
    return samples;
}

}  // namespace wavbytes

// PNG files built byte by byte for the picture tests: chunks, a header of
// any size and kind, and picture data of zeros however long, made in
// moments from one compressed piece repeated.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>

namespace imagetest {

// The 4-byte CRC-32 of a PNG chunk's type and data.
inline std::uint32_t ChunkCrc(const std::string& bytes) {
    return std::uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), uInt(bytes.size())));
}

inline std::string BigEndian(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

inline std::string Chunk(const std::string& type, const std::string& data) {
    std::string body = type + data;
    return BigEndian(std::uint32_t(data.size())) + body + BigEndian(ChunkCrc(body));
}

// The signature and a valid header chunk (the given colour type, bits a
// sample and interlace method).
inline std::string PngStart(std::uint32_t width, std::uint32_t height, char colorType = 2,
                            char bitDepth = 8, char interlace = 0) {
    std::string header = BigEndian(width) + BigEndian(height) + bitDepth + colorType +
                         std::string("\0\0", 2) + interlace;
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header);
}

// Compresses the bytes and flushes, so that the piece ends on a byte boundary.
inline std::string Flushed(z_stream& stream, const std::string& bytes) {
    std::string out(compressBound(uLong(bytes.size())) + 64, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_SYNC_FLUSH);
    out.resize(out.size() - stream.avail_out);
    return out;
}

// The Adler-32 checksum after that many more zero bytes: the first sum stays,
// the second grows by it for each.
inline std::uint32_t AdlerAfterZeros(std::uint32_t check, std::uint64_t zeros) {
    constexpr std::uint64_t kBase = 65521;
    const std::uint64_t first = check & 0xFFFF, second = check >> 16;
    return std::uint32_t((second + zeros % kBase * first) % kBase << 16 | first);
}

// A zlib stream of the prefix followed by that many zero bytes: a piece for
// one MiB of zeros is made once and repeated (its matches reach back only
// over zeros), then the rest, an empty final block and the checksum.
inline std::string ZlibOfZeros(const std::string& prefix, std::uint64_t zeros) {
    constexpr std::uint64_t kMiB = 1 << 20;
    z_stream stream{};
    deflateInit(&stream, 9);
    std::string out = Flushed(stream, prefix);
    const std::string piece = Flushed(stream, std::string(kMiB, '\0'));
    const std::string rest = Flushed(stream, std::string(zeros % kMiB, '\0'));
    deflateEnd(&stream);
    out.reserve(out.size() + piece.size() * (zeros / kMiB) + rest.size() + 6);
    for (std::uint64_t i = 0; i < zeros / kMiB; ++i) out += piece;
    const auto start = std::uint32_t(
        adler32(1, reinterpret_cast<const Bytef*>(prefix.data()), uInt(prefix.size())));
    return out + rest + std::string("\x03\x00", 2) + BigEndian(AdlerAfterZeros(start, zeros));
}

}  // namespace imagetest

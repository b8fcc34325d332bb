/*
 * Turns a layer's gids into the text that stands in a map file. CSV is built straight from the
 * numbers, while base64 goes through three steps: gids to bytes, bytes to a compressed stream if
 * one is asked for, and bytes to base64 digits. A failed step leaves its reason in `why` and
 * passes nothing on. The functions share no state, so they can be called in any order.
 */
#include "game/maps/layer_encoding.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace maps {
namespace {

// Shifts take the bytes out lowest first, so the result does not depend on the machine's byte
// order: gid 258 gives 2, 1, 0, 0.
std::string LittleEndianBytes(const std::vector<std::uint32_t>& gids) {
    std::string bytes;
    bytes.reserve(gids.size() * 4);
    for (std::uint32_t gid : gids)
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(char((gid >> shift) & 0xFF));
    return bytes;
}

// Deflates `bytes` in a zlib (or, with `gzip`, a gzip) stream.
bool Deflate(const std::string& bytes, bool gzip, int level, std::string& packed, std::string& why) {
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    // 15 is zlib's largest window; adding 16 makes zlib write a gzip header and trailer in place
    // of its own.
    if (deflateInit2(&stream, level, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
        why = "zlib cannot start";
        return false;
    }
    // The single deflate call below must finish the stream, so the buffer has to hold the whole
    // result from the start.
    packed.assign(deflateBound(&stream, uLong(bytes.size())) + 32, '\0');  // room for gzip's header too
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = uInt(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = uInt(packed.size());
    const int result = deflate(&stream, Z_FINISH);
    packed.resize(packed.size() - stream.avail_out);
    // Runs before the result is looked at, so zlib's memory is freed on failure too.
    deflateEnd(&stream);
    if (result == Z_STREAM_END) return true;
    why = "zlib cannot compress the layer";
    return false;
}

std::string Base64(const std::string& bytes) {
    static const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t bits = 0;
        for (std::size_t k = 0; k < 3; ++k)
            bits = bits << 8 | (k < count ? std::uint32_t(static_cast<unsigned char>(bytes[i + k])) : 0);
        // `count` bytes fill count + 1 digits and the rest is padding: the lone byte 65 gives
        // digits 16 and 16, so "QQ==".
        for (std::size_t k = 0; k < 4; ++k) text.push_back(k <= count ? kDigits[(bits >> (18 - 6 * k)) & 63] : '=');
    }
    return text;
}

}  // namespace

std::string FramedLike(const std::string& old, const std::string& body) {
    const char* const space = " \t\r\n";
    const std::size_t first = old.find_first_not_of(space);
    // With nothing but white space there is no end to tell from the start, so all of it goes
    // before the body.
    if (first == std::string::npos) return old + body;
    return old.substr(0, first) + body + old.substr(old.find_last_not_of(space) + 1);
}

std::string CsvRows(const std::vector<std::uint32_t>& gids, std::int64_t columns) {
    std::string text;
    for (std::size_t i = 0; i < gids.size(); ++i) {
        text += std::to_string(gids[i]);
        if (i + 1 < gids.size()) text += ',';
        // `columns` must not be 0, as it divides here. Gids 1 to 4 in 2 columns give "1,2," and
        // "3,4" on lines of their own.
        if ((i + 1) % std::size_t(columns) == 0 || i + 1 == gids.size()) text += '\n';
    }
    return text;
}

bool Base64Gids(const std::vector<std::uint32_t>& gids, const std::string& compression, int level,
                std::string& text, std::string& why) {
    std::string bytes = LittleEndianBytes(gids);
    if (compression != "" && compression != "zlib" && compression != "gzip") {
        why = "its layer is compressed with \"" + compression + "\", which is not written";
        return false;
    }
    std::string packed;
    if (!compression.empty() && !Deflate(bytes, compression == "gzip", level, packed, why)) return false;
    text = Base64(compression.empty() ? bytes : packed);
    return true;
}

}  // namespace maps

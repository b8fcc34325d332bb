/*
 * Packs level text with zlib and base64url, and unpacks it through the same two steps in reverse.
 * LinkData cuts the data out of an address, and DecodeLevelLink then checks its length before any
 * decoding. Bad data comes back as words in the error field, while a lack of memory is thrown as
 * std::bad_alloc.
 */
#include "game/levels/level_link.h"

#include <zlib.h>

#include <new>

#include "game/levels/base64url.h"

namespace rules {
namespace {

LinkDecoding Refused(std::string error) { return {"", std::move(error)}; }

// The words of a status inflate() ends a whole stream with.
std::string InflateProblem(int status, const z_stream& stream) {
    if (status == Z_NEED_DICT) return "the link's zlib stream asks for a preset dictionary";
    if (status == Z_DATA_ERROR)
        return std::string("the link's zlib stream is damaged: ") + (stream.msg ? stream.msg : "invalid data");
    if (status == Z_MEM_ERROR) throw std::bad_alloc();
    return "the link's zlib stream is cut short";
}

// Inflates `packed` into at most kMaxLinkedLevel bytes; one byte of room
// more tells a level that is too large from one that just fits.
LinkDecoding Inflate(const std::string& packed) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
    // The buffer has 65537 bytes: a level of 65536 leaves one free, and a larger one fills it.
    std::string text(kMaxLinkedLevel + 1, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(text.data());
    stream.avail_out = uInt(text.size());
    // Input and room are both given whole, so a single Z_FINISH call must reach the stream's end.
    const int status = inflate(&stream, Z_FINISH);
    inflateEnd(&stream);
    // The full buffer is tested before the status; otherwise a level that is too large would be
    // reported as a stream cut short.
    if (stream.avail_out == 0)
        return Refused("the link's level is larger than " + std::to_string(kMaxLinkedLevel) + " bytes");
    if (status != Z_STREAM_END) return Refused(InflateProblem(status, stream));
    if (stream.avail_in != 0) return Refused("the link has data after its zlib stream");
    text.resize(stream.total_out);
    return {text, ""};
}

}  // namespace

std::string EncodeLevelLink(const std::string& levelText) {
    // compressBound gives the worst case, so the output always has room. compress2 then sets size
    // to the length really used.
    uLongf size = compressBound(uLong(levelText.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(levelText.data()),
                  uLong(levelText.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::bad_alloc();
    packed.resize(size);
    return Base64UrlEncode(packed);
}

LinkDecoding DecodeLevelLink(const std::string& linkData) {
    if (linkData.empty()) return Refused("the link holds no level");
    if (linkData.size() > kMaxLinkLength)
        return Refused("the link is longer than " + std::to_string(kMaxLinkLength) + " characters");
    const Base64UrlDecoding packed = Base64UrlDecode(linkData);
    if (!packed.error.empty()) return Refused(packed.error);
    return Inflate(packed.bytes);
}

std::string LinkData(const std::string& link) {
    const std::string prefix = kLinkPrefix;
    const std::size_t found = link.rfind(prefix);
    if (found != std::string::npos) return link.substr(found + prefix.size());
    // The prefix is compared from its second character, so "level=abc" gives "abc".
    if (link.compare(0, prefix.size() - 1, prefix, 1) == 0) return link.substr(prefix.size() - 1);
    return link;
}

}  // namespace rules

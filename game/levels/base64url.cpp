/*
 * Converts between bytes and base64url text by passing bits through a small accumulator, eight in
 * and six out or the reverse. Decoding checks padding, characters and length before it converts
 * anything, and the leftover bits afterwards; a refusal carries a message and no bytes.
 */
#include "game/levels/base64url.h"

#include <cstdint>

namespace rules {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// A character's six bits, or -1 outside the alphabet.
int SixBits(char c) {
    // These ranges must follow the order of kAlphabet, or decoding would not undo encoding.
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '-') return 62;
    if (c == '_') return 63;
    return -1;
}

// The length without the trailing "=", or npos when the padding is wrong:
// at most two, and only to fill the last group of four.
std::size_t UnpaddedLength(const std::string& text) {
    std::size_t length = text.size();
    while (length > 0 && text[length - 1] == '=') --length;
    const std::size_t padding = text.size() - length;
    if (padding == 0) return length;
    // "QQ==" gives 2, but "QQ=" is refused because its full length is not a multiple of four.
    if (padding > 2 || text.size() % 4 != 0) return std::string::npos;
    return length;
}

Base64UrlDecoding Refused(std::string error) { return {"", std::move(error)}; }

}  // namespace

std::string Base64UrlEncode(const std::string& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (unsigned char byte : bytes) {
        // Old bits shifted out at the top do no harm, since at most the low 12 are still waiting
        // to be written.
        bits = (bits << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            text += kAlphabet[(bits >> held) & 63];
        }
    }
    // The last bits are filled with zeros on the right: the byte 65 writes "Q" for 010000, then
    // its remaining 01 becomes 010000, giving "QQ".
    if (held > 0) text += kAlphabet[(bits << (6 - held)) & 63];
    return text;
}

Base64UrlDecoding Base64UrlDecode(const std::string& text) {
    const std::size_t length = UnpaddedLength(text);
    if (length == std::string::npos) return Refused("the link's base64url padding is misplaced");
    for (std::size_t i = 0; i < length; ++i)
        if (SixBits(text[i]) < 0)
            return Refused("the link has a character outside base64url at position " + std::to_string(i + 1));
    // One character left over holds six bits, too few for a byte.
    if (length % 4 == 1) return Refused("the link's base64url is cut short");
    Base64UrlDecoding decoding;
    decoding.bytes.reserve(length * 3 / 4);
    std::uint32_t bits = 0;
    int held = 0;
    for (std::size_t i = 0; i < length; ++i) {
        bits = (bits << 6) | std::uint32_t(SixBits(text[i]));
        held += 6;
        if (held >= 8) {
            held -= 8;
            decoding.bytes += char((bits >> held) & 0xff);
        }
    }
    // After "QR" four bits remain, 0001, so it is refused, while "QQ" leaves 0000 and decodes to
    // 65.
    if ((bits & ((1u << held) - 1)) != 0) return Refused("the link's last character has stray bits");
    return decoding;
}

}  // namespace rules

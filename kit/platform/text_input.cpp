// Text input as characters: UTF-8 decoded, the low 8 bits of each code point kept.
#include "kit/platform/text_input.h"

namespace plat {

namespace {

// The length of the UTF-8 sequence a lead byte starts, 0 for a byte that starts none.
int SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Decodes the sequence at text[at] of the given length; false when malformed.
bool DecodeSequence(const std::string& text, std::size_t at, int length, std::uint32_t& code) {
    if (at + std::size_t(length) > text.size()) return false;
    static constexpr std::uint8_t kLeadMask[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    code = std::uint8_t(text[at]) & kLeadMask[length];
    for (int i = 1; i < length; ++i) {
        std::uint8_t next = std::uint8_t(text[at + std::size_t(i)]);
        if ((next & 0xC0) != 0x80) return false;
        code = code << 6 | (next & 0x3Fu);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> DecodeText(const std::string& utf8) {
    std::vector<std::uint8_t> characters;
    std::size_t at = 0;
    while (at < utf8.size()) {
        int length = SequenceLength(std::uint8_t(utf8[at]));
        std::uint32_t code = 0;
        if (length == 0 || !DecodeSequence(utf8, at, length, code)) {
            code = std::uint8_t(utf8[at]);
            length = 1;
        }
        characters.push_back(std::uint8_t(code & 0xFFu));
        at += std::size_t(length);
    }
    return characters;
}

}  // namespace plat

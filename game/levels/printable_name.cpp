/*
 * Walks a name from front to back, copying printable ASCII and whole UTF-8 sequences and turning
 * each other byte into a four-character escape. SequenceLength decides for bytes from 0x80 up, and
 * its 0 means the byte is escaped.
 */
#include "game/levels/printable_name.h"

#include <cstdint>

namespace rules {

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// The length of the well-formed UTF-8 sequence at `at` (2 to 4), 0 when there is none.
std::size_t SequenceLength(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead >= 0xF0 && lead <= 0xF4 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    // Leads above 0xF4 got length 3 from the line above and are refused here.
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    std::uint32_t code = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return 0;
        code = code << 6 | (next & 0x3F);
    }
    // Overlong forms are refused: E0 81 81 decodes to 0x41, below the 0x800 that three bytes need.
    const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return code >= 0x80 && code <= 0x9F ? 0 : length;  // C1 controls are escaped too
}

}  // namespace

std::string PrintableName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t at = 0; at < name.size();) {
        const unsigned char byte = static_cast<unsigned char>(name[at]);
        if (byte >= 0x20 && byte < 0x7F) {
            out += char(byte);
            ++at;
        } else if (const std::size_t length = byte >= 0x80 ? SequenceLength(name, at) : 0) {
            out.append(name, at, length);
            at += length;
        } else {
            // Only one byte is taken, so the rest is tried afresh: C2 9B gives \xc2, then 9B,
            // which is no lead, gives \x9b.
            AppendEscaped(out, byte);
            ++at;
        }
    }
    return out;
}

}  // namespace rules

/*
 * Copies a text byte by byte, writing control characters as visible hexadecimal escapes and
 * passing other bytes through.
 */
#include "kit/report/printable_text.h"

namespace {

void AppendEscaped(std::string& out, unsigned char byte) {
    static const char digits[] = "0123456789abcdef";
    out += "\\x";
    // The high four bits come first: 0x1b gives 1, then b.
    out += digits[byte >> 4];
    out += digits[byte & 15];
}

// A C1 control is U+0080 to U+009F: 0xC2 then 0x80 to 0x9F in UTF-8.
bool StartsC1(const std::string& text, std::size_t at) {
    // The length is tested before the next byte is read, so a final 0xC2 is kept.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

}  // namespace

std::string PrintableText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const unsigned char byte = static_cast<unsigned char>(text[at]);
        if (StartsC1(text, at)) {
            AppendEscaped(out, byte);
            // Stepping past the second byte here matters: the next round would copy it raw, as it
            // is above 0x7F.
            AppendEscaped(out, static_cast<unsigned char>(text[++at]));
        } else if (byte < 0x20 || byte == 0x7F) {
            AppendEscaped(out, byte);
        } else {
            out += char(byte);
        }
    }
    return out;
}

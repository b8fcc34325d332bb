#include "game/levels/token_reader.h"

#include <cstring>
#include <limits>

namespace {

// The C locale's whitespace: blank, tab, line feed, vertical tab, form feed, return.
bool IsSpace(int c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The value of c as a digit of any base up to 36, or 36 when it is none.
int DigitValue(int c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'z') return c - 'a' + 10;
    if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
    return 36;
}

bool IsDigitOf(int c, int base) { return DigitValue(c) < base; }

// One past the largest magnitude kept: enough for the most negative 32-bit value.
constexpr std::int64_t kMagnitudeLimit = std::int64_t(1) << 31;

}  // namespace

std::FILE* OpenTextStream(std::string& text) {
    if (text.empty()) text = " ";
    return fmemopen(text.data(), text.size(), "r");
}

// Opens the file as text; a missing file leaves the reader at its end.
TokenReader::TokenReader(const std::string& fileName)
    : file(std::fopen(fileName.c_str(), "r")) {}

TokenReader::TokenReader(std::FILE* openFile) : file(openFile) {}

TokenReader::~TokenReader() { Close(); }

// Closes the file; what is left unread is dropped.
void TokenReader::Close() {
    if (file != nullptr) std::fclose(file);
    file = nullptr;
    position = length = 0;
}

// Refills the buffer behind the unread rest when the lookahead runs past it.
int TokenReader::PeekAt(std::size_t ahead) {
    if (position + ahead >= length) {
        std::memmove(buffer, buffer + position, length - position);
        length -= position;
        position = 0;
        if (file != nullptr && !ended) {
            const std::size_t wanted = sizeof buffer - length;
            const std::size_t got = std::fread(buffer + length, 1, wanted, file);
            length += got;
            ended = got < wanted;  // a short read is the end (or an error): not asked again
        }
    }
    return position + ahead < length ? static_cast<unsigned char>(buffer[position + ahead]) : EOF;
}

// Takes the character Peek returned, counting lines and columns. A return,
// a line feed and the pair of them each end one line.
void TokenReader::Advance() {
    const char taken = buffer[position++];
    const bool linefeedAfterReturn = taken == '\n' && afterReturn;
    afterReturn = taken == '\r';
    if (linefeedAfterReturn) return;
    if (taken == '\n' || taken == '\r') {
        ++place.line;
        place.column = 1;
    } else {
        ++place.column;
    }
}

TokenPlace TokenReader::Place() {
    SkipWhitespace();
    return place;
}

void TokenReader::SkipWhitespace() {
    while (IsSpace(Peek())) Advance();
}

// Values beyond 32 bits are clamped, as a 32-bit strtol would.
std::int64_t TokenReader::ReadDigits(int base) {
    std::int64_t magnitude = 0;
    while (IsDigitOf(Peek(), base)) {
        magnitude = magnitude * base + DigitValue(Peek());
        numberText.push_back(static_cast<char>(Peek()));
        if (magnitude > kMagnitudeLimit) magnitude = kMagnitudeLimit;
        Advance();
    }
    return magnitude;
}

// A "0x" only counts as a prefix when a hexadecimal digit follows it; "08"
// reads as 0 and leaves "8" for the next read.
bool TokenReader::ReadNumber(std::int32_t& value) {
    value = 0;
    numberText.clear();
    SkipWhitespace();
    const int first = Peek();
    const bool negative = first == '-';
    const std::size_t signLength = (first == '-' || first == '+') ? 1 : 0;
    if (!IsDigitOf(PeekAt(signLength), 10)) return false;
    if (signLength != 0) {
        numberText.push_back(static_cast<char>(first));
        Advance();
    }
    int base = 10;
    if (Peek() == '0') {
        base = 8;
        const int second = PeekAt(1);
        if ((second == 'x' || second == 'X') && IsDigitOf(PeekAt(2), 16)) {
            numberText += {'0', static_cast<char>(second)};
            Advance();
            Advance();
            base = 16;
        }
    }
    const std::int64_t magnitude = ReadDigits(base);
    const std::int64_t signedValue = negative ? -magnitude : magnitude;
    value = static_cast<std::int32_t>(
        signedValue > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                               : signedValue);
    return true;
}

std::int32_t TokenReader::NumberOrZero() {
    std::int32_t value;
    ReadNumber(value);
    return value;
}

std::string TokenReader::ReadWord() {
    std::string word;
    SkipWhitespace();
    while (word.size() < kMaxWordLength) {
        const int c = Peek();
        if (c == EOF || IsSpace(c)) break;
        word.push_back(static_cast<char>(c));
        Advance();
    }
    return word;
}

std::string TokenReader::UpcomingWord(std::size_t limit) {
    std::string word;
    SkipWhitespace();
    for (std::size_t i = 0; i < limit; ++i) {
        const int c = PeekAt(i);
        if (c == EOF || IsSpace(c)) break;
        word.push_back(static_cast<char>(c));
    }
    return word;
}

char TokenReader::ReadLetter() {
    SkipWhitespace();
    const int c = Peek();
    if (c == EOF) return 0;
    Advance();
    return static_cast<char>(c);
}

bool TokenReader::AtEnd() {
    SkipWhitespace();
    return Peek() == EOF;
}

#include "game/play/text_wrap.h"

#include <cstddef>

namespace {

bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The end of the UTF-8 character that starts at `at`.
std::size_t NextCharacter(const std::string& text, std::size_t at) {
    ++at;
    while (at < text.size() && ContinuesCharacter(text[at])) ++at;
    return at;
}

// The length of the longest start of the word, in whole characters, that
// fits the width; at least its first character.
std::size_t FittingStart(const std::string& word, int width, const MeasureText& measure) {
    std::size_t fits = NextCharacter(word, 0);
    while (fits < word.size()) {
        const std::size_t longer = NextCharacter(word, fits);
        if (measure(word.substr(0, longer)) > width) break;
        fits = longer;
    }
    return fits;
}

// The text between single spaces; consecutive spaces give empty words, so
// a line keeps the text's own spacing.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t space; (space = text.find(' ', start)) != std::string::npos; start = space + 1)
        words.push_back(text.substr(start, space - start));
    words.push_back(text.substr(start));
    return words;
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : Words(text)) {
        const std::string joined = line.empty() ? word : line + " " + word;
        if (measure(joined) <= width) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(line);
        line = word;
        while (!line.empty() && measure(line) > width) {
            const std::size_t fits = FittingStart(line, width, measure);
            if (fits == line.size()) break;
            lines.push_back(line.substr(0, fits));
            line.erase(0, fits);
        }
    }
    if (!line.empty() || lines.empty()) lines.push_back(line);
    return lines;
}

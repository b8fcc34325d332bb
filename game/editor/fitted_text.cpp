#include "game/editor/fitted_text.h"

namespace editor {

namespace {

bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

// The first byte at or after `at` that starts a character.
std::size_t CharacterStart(const std::string& text, std::size_t at) {
    while (at < text.size() && ContinuesACharacter(text[at])) ++at;
    return at;
}

}  // namespace

// The fewest bytes dropped that fit, found by halving: the end only gets
// wider as more of it is kept.
std::string FitFromTheEnd(const std::string& text, int width, const std::function<int(const std::string&)>& widthOf) {
    if (widthOf(text) <= width) return text;
    const auto keptFrom = [&](std::size_t from) { return kDropped + text.substr(CharacterStart(text, from)); };
    std::size_t fits = text.size(), tooWide = 0;
    while (fits - tooWide > 1) {
        const std::size_t middle = tooWide + (fits - tooWide) / 2;
        if (widthOf(keptFrom(middle)) <= width) fits = middle;
        else tooWide = middle;
    }
    return keptFrom(fits);
}

}  // namespace editor

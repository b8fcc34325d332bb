// The page's key values and codes as virtual keys and characters.
#include "kit/platform/web/web_keys.h"

#include "kit/platform/platform.h"
#include "kit/platform/text_input.h"

namespace plat {

namespace {

struct NamedKey {
    const char* name;
    std::uint32_t virtualKey;
    int character;
};

constexpr NamedKey kNamedKeys[] = {
    {"Escape", VK_ESCAPE, 27},  {"Enter", VK_ENTER, 13},    {"Backspace", VK_BACKSPACE, 8},
    {"Tab", VK_TAB, 9},         {"PageUp", VK_PAGE_UP, -1}, {"PageDown", VK_PAGE_DOWN, -1},
    {"End", VK_END, -1},        {"Home", VK_HOME, -1},      {"ArrowLeft", VK_LEFT, -1},
    {"ArrowUp", VK_UP, -1},     {"ArrowRight", VK_RIGHT, -1}, {"ArrowDown", VK_DOWN, -1},
    {"Insert", 45, -1},         {"Delete", 46, 127},
};

// "F1" to "F12" as 112 to 123; 0 for anything else.
std::uint32_t FunctionKeyOf(const std::string& key) {
    if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return 0;
    int number = 0;
    for (std::size_t i = 1; i < key.size(); ++i) {
        if (key[i] < '0' || key[i] > '9') return 0;
        number = number * 10 + (key[i] - '0');
    }
    return number >= 1 && number <= 12 ? VK_F1 + std::uint32_t(number - 1) : 0;
}

// A letter or digit the key types, as its number ('A' to 'Z', '0' to '9'); 0 for others.
std::uint32_t TypedNumberOf(const std::string& key) {
    if (key.size() != 1) return 0;
    char c = key[0];
    if (c >= 'a' && c <= 'z') return std::uint32_t(c - 'a' + 'A');
    bool letterOrDigit = (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit ? std::uint32_t(c) : 0;
}

// For keys that type something else (a shifted digit, a letter of another
// script): "KeyA" to "KeyZ" as 'A' to 'Z', "Digit0" to "Digit9", "Space"; else 0.
std::uint32_t CodeNumberOf(const std::string& code) {
    if (code.size() == 4 && code.compare(0, 3, "Key") == 0 && code[3] >= 'A' && code[3] <= 'Z')
        return std::uint32_t(code[3]);
    if (code.size() == 6 && code.compare(0, 5, "Digit") == 0 && code[5] >= '0' && code[5] <= '9')
        return std::uint32_t(code[5]);
    return code == "Space" ? std::uint32_t(VK_SPACE) : 0;
}

// A key value that types text is one character long; named keys are longer words.
bool TypesText(const std::string& key) {
    std::vector<std::uint8_t> characters = DecodeText(key);
    return characters.size() == 1 && !(key.size() == 1 && std::uint8_t(key[0]) < 32);
}

}  // namespace

PageKey PageKeyOf(const std::string& key, const std::string& code, bool control) {
    PageKey result;
    for (const NamedKey& named : kNamedKeys) {
        if (key != named.name) continue;
        result.virtualKey = named.virtualKey;
        result.character = named.character;
        return result;
    }
    if (std::uint32_t function = FunctionKeyOf(key)) {
        result.virtualKey = function;
        return result;
    }
    // The keypad's digits have no number, as on the desktop.
    bool keypad = code.compare(0, 6, "Numpad") == 0;
    std::uint32_t typed = keypad ? 0 : TypedNumberOf(key);
    result.virtualKey = typed ? typed : keypad ? 0 : CodeNumberOf(code);
    bool letter = result.virtualKey >= 'A' && result.virtualKey <= 'Z';
    if (control && letter)
        result.character = int(result.virtualKey - 'A') + 1;
    else if (TypesText(key))
        result.character = DecodeText(key)[0];
    return result;
}

}  // namespace plat

// Key tables: SDL keys as the virtual-key numbers and characters of messages.
#include "kit/platform/keys.h"

#include "kit/platform/platform.h"

namespace plat {

namespace {

struct KeyNumber {
    SDL_Keycode key;
    std::uint32_t number;
};

constexpr KeyNumber kVirtualKeys[] = {
    {SDLK_BACKSPACE, VK_BACKSPACE}, {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_ENTER},
    {SDLK_KP_ENTER, VK_ENTER},      {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PAGE_UP},      {SDLK_PAGEDOWN, VK_PAGE_DOWN},
    {SDLK_END, VK_END},             {SDLK_HOME, VK_HOME},     {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},               {SDLK_RIGHT, VK_RIGHT},   {SDLK_DOWN, VK_DOWN},
    {SDLK_INSERT, 45},              {SDLK_DELETE, 46},
};

// With Num Lock off the keypad's digits are the navigation keys they are printed with.
constexpr KeyNumber kKeypadNavigation[] = {
    {SDLK_KP_1, VK_END},  {SDLK_KP_2, VK_DOWN},  {SDLK_KP_3, VK_PAGE_DOWN},
    {SDLK_KP_4, VK_LEFT}, {SDLK_KP_6, VK_RIGHT}, {SDLK_KP_7, VK_HOME},
    {SDLK_KP_8, VK_UP},   {SDLK_KP_9, VK_PAGE_UP},
};

constexpr KeyNumber kControlCharacters[] = {
    {SDLK_ESCAPE, 27}, {SDLK_RETURN, 13}, {SDLK_KP_ENTER, 13}, {SDLK_BACKSPACE, 8}, {SDLK_TAB, 9},
};

// The number of a key in a table, or 0.
template <std::size_t N>
std::uint32_t Lookup(const KeyNumber (&table)[N], SDL_Keycode key) {
    for (const KeyNumber& entry : table)
        if (entry.key == key) return entry.number;
    return 0;
}

bool IsLetter(SDL_Keycode key) { return key >= SDLK_a && key <= SDLK_z; }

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

std::uint32_t VirtualKeyOf(SDL_Keycode key, std::uint16_t modifiers) {
    if (IsLetter(key)) return std::uint32_t(key - SDLK_a + 'A');
    if (key >= SDLK_0 && key <= SDLK_9) return std::uint32_t(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + std::uint32_t(key - SDLK_F1);
    if (!(modifiers & KMOD_NUM)) {
        if (std::uint32_t number = Lookup(kKeypadNavigation, key)) return number;
    }
    return Lookup(kVirtualKeys, key);
}

int ControlCharacterOf(SDL_Keycode key, std::uint16_t modifiers) {
    if ((modifiers & KMOD_CTRL) && IsLetter(key)) return int(key - SDLK_a) + 1;
    std::uint32_t character = Lookup(kControlCharacters, key);
    return character ? int(character) : -1;
}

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

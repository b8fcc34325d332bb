// Key tables: SDL keys as the virtual-key numbers and characters of messages.
#include "kit/platform/desktop/sdl_keys.h"

#include "kit/platform/platform.h"

namespace plat {

namespace {

// Translates SDL keycodes by range arithmetic and small constant tables, keeping no state between
// calls. Virtual keys are sought among letters, digits and function keys, then in the keypad table
// while Num Lock is off, then in the general table. Control characters come from Ctrl with a
// letter, else from their own table. Both share one linear search whose 0 means not found, so no
// entry may carry 0 as its number.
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
    {SDLK_DELETE, 127},
};

// The number of a key in a table, or 0.
template <std::size_t N>
std::uint32_t Lookup(const KeyNumber (&table)[N], SDL_Keycode key) {
    for (const KeyNumber& entry : table)
        if (entry.key == key) return entry.number;
    return 0;
}

bool IsLetter(SDL_Keycode key) { return key >= SDLK_a && key <= SDLK_z; }

}  // namespace

std::uint32_t VirtualKeyOf(SDL_Keycode key, std::uint16_t modifiers) {
    // SDL letter keycodes are lowercase, so c (99) becomes 99 - 97 + 65 = 67, whatever Shift says.
    if (IsLetter(key)) return std::uint32_t(key - SDLK_a + 'A');
    if (key >= SDLK_0 && key <= SDLK_9) return std::uint32_t(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return VK_F1 + std::uint32_t(key - SDLK_F1);
    // With Num Lock on, keypad digits reach the last table, which lacks them, and give 0.
    if (!(modifiers & KMOD_NUM)) {
        if (std::uint32_t number = Lookup(kKeypadNavigation, key)) return number;
    }
    return Lookup(kVirtualKeys, key);
}

int ControlCharacterOf(SDL_Keycode key, std::uint16_t modifiers) {
    // Ctrl+C gives 99 - 97 + 1 = 3; Ctrl+Enter is no letter and still gives 13.
    if ((modifiers & KMOD_CTRL) && IsLetter(key)) return int(key - SDLK_a) + 1;
    std::uint32_t character = Lookup(kControlCharacters, key);
    return character ? int(character) : -1;
}

}  // namespace plat

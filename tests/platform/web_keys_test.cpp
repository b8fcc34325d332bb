// The page's keys give the same virtual keys and characters as the desktop's.
#include <gtest/gtest.h>

#include "kit/platform/platform.h"
#include "kit/platform/web/web_keys.h"

namespace {

struct KeyCase {
    const char* key;
    const char* code;
    bool control;
    std::uint32_t virtualKey;
    int character;
};

class PageKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(PageKeyTest, GivesTheDesktopsKeyAndCharacter) {
    const KeyCase& c = GetParam();
    plat::PageKey key = plat::PageKeyOf(c.key, c.code, c.control);
    EXPECT_EQ(key.virtualKey, c.virtualKey);
    EXPECT_EQ(key.character, c.character);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, PageKeyTest,
    ::testing::Values(
        // Letters by what they type, with their text; shifted and other layouts.
        KeyCase{"a", "KeyA", false, 'A', 'a'}, KeyCase{"A", "KeyA", false, 'A', 'A'},
        KeyCase{"a", "KeyQ", false, 'A', 'a'},
        // Digits keep their number when shifted; the keypad's have none.
        KeyCase{"1", "Digit1", false, '1', '1'}, KeyCase{"!", "Digit1", false, '1', '!'},
        KeyCase{"4", "Numpad4", false, 0, '4'},
        KeyCase{"ArrowLeft", "Numpad4", false, plat::VK_LEFT, -1},
        KeyCase{" ", "Space", false, plat::VK_SPACE, ' '},
        KeyCase{"-", "Minus", false, 0, '-'}, KeyCase{"=", "Equal", false, 0, '='},
        // Characters past ASCII keep their low 8 bits.
        KeyCase{"\xC3\xA9", "Digit2", false, '2', 0xE9}, KeyCase{"\xE2\x82\xAC", "KeyE", false, 'E', 0xAC},
        // Control characters come from the key-down.
        KeyCase{"Escape", "Escape", false, plat::VK_ESCAPE, 27},
        KeyCase{"Enter", "NumpadEnter", false, plat::VK_ENTER, 13},
        KeyCase{"Backspace", "Backspace", false, plat::VK_BACKSPACE, 8},
        KeyCase{"Tab", "Tab", false, plat::VK_TAB, 9},
        KeyCase{"c", "KeyC", true, 'C', 3}, KeyCase{"Z", "KeyZ", true, 'Z', 26},
        // Named keys without a character.
        KeyCase{"PageUp", "PageUp", false, plat::VK_PAGE_UP, -1},
        KeyCase{"ArrowDown", "ArrowDown", false, plat::VK_DOWN, -1},
        KeyCase{"Delete", "Delete", false, 46, 127},
        KeyCase{"F1", "F1", false, plat::VK_F1, -1}, KeyCase{"F12", "F12", false, plat::VK_F12, -1},
        // Not function keys, not keys with a number.
        KeyCase{"F13", "F13", false, 0, -1}, KeyCase{"F0", "F0", false, 0, -1},
        KeyCase{"Shift", "ShiftLeft", false, 0, -1}, KeyCase{"Dead", "Quote", false, 0, -1},
        KeyCase{"Unidentified", "", false, 0, -1}, KeyCase{"", "", false, 0, -1}));

}  // namespace

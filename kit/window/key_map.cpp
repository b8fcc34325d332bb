#include "kit/window/key_map.h"

namespace {

// Page Up, Page Down, End, Home, Left, Up, Right, Down: the digit of the
// keypad key that shares the function.
constexpr char kNavigationNumbers[] = {9, 3, 1, 7, 4, 8, 6, 2};

}  // namespace

// Escape carries 1, navigation keys their keypad digit, F1 to F12 their number.
bool KeyEventForVirtualKey(std::uint32_t virtualKey, KeyEvent& event) {
    if (virtualKey == plat::VK_ESCAPE) {
        event = {KEY_ESCAPE, 1, 0};
        return true;
    }
    if (virtualKey >= plat::VK_PAGE_UP && virtualKey <= plat::VK_DOWN) {
        event = {KEY_NAVIGATION, kNavigationNumbers[virtualKey - plat::VK_PAGE_UP], 0};
        return true;
    }
    if (virtualKey >= plat::VK_F1 && virtualKey <= plat::VK_F12) {
        event = {KEY_FUNCTION, char(virtualKey - plat::VK_F1 + 1), 0};
        return true;
    }
    return false;
}

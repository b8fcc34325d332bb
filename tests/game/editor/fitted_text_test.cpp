// Status lines fitted to the window keep their end, where they say what to fix.
#include "game/editor/fitted_text.h"

#include <gtest/gtest.h>

namespace {

// Every byte but a UTF-8 continuation byte is 10 pixels wide.
int TenPerCharacter(const std::string& text) {
    int width = 0;
    for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 10;
    return width;
}

struct FitCase {
    const char* text;
    int width;
    const char* fitted;
};

TEST(FitFromTheEnd, KeepsTheEndBehindDots) {
    const FitCase cases[] = {
        {"", 0, ""},
        {"short", 50, "short"},
        {"level.txt  cell (1, 8)  warning: no cell holds a g", 200, "...no cell holds a g"},
        {"level.txt  cell (1, 8)  warning: no cell holds a g", 209, "...no cell holds a g"},
        {"level.txt  cell (1, 8)  warning: no cell holds a g", 210, "... no cell holds a g"},
        {"abcdef", 20, "..."},  // not even the last letter fits after the dots
        {"a\xc3\xa9 b\xc3\xa9 c\xc3\xa9", 60, "... c\xc3\xa9"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", 59, "...\xc3\xa9\xc3\xa9"},  // never half a character
    };
    for (const FitCase& c : cases) EXPECT_EQ(editor::FitFromTheEnd(c.text, c.width, TenPerCharacter), c.fitted) << c.text;
}

}  // namespace

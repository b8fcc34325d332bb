// Breaking text into lines, measured by a stand-in for the font: every byte
// but a UTF-8 continuation byte is 10 pixels wide, so widths are exact.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/play/text_wrap.h"

namespace {

int TenPerCharacter(const std::string& text) {
    int width = 0;
    for (const char byte : text)
        if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) width += 10;
    return width;
}

struct WrapCase {
    const char* name;
    std::string text;
    int width;
    std::vector<std::string> lines;
};

class WrapTextTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTextTest, BreaksIntoTheLines) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(WrapText(c.text, c.width, TenPerCharacter), c.lines);
}

const WrapCase kCases[] = {
    {"FitsOnOneLine", "the grid ends early", 190, {"the grid ends early"}},
    {"EmptyTextIsOneEmptyLine", "", 100, {""}},
    {"BreaksBetweenWords", "the grid ends early", 120, {"the grid", "ends early"}},
    {"ExactWidthFits", "abcde fghij", 50, {"abcde", "fghij"}},
    {"KeepsDoubleSpacesWithinALine", "a  b cd", 40, {"a  b", "cd"}},
    {"SplitsAWordWiderThanALine", "x:1:1: error", 40, {"x:1:", "1:", "erro", "r"}},
    {"SplitsALongPathAfterTheWordBefore", "in /a/very/long/path here", 60,
     {"in", "/a/ver", "y/long", "/path", "here"}},
    {"NeverSplitsAUtf8Character", "\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", 20,
     {"\xC3\xA9t", "\xC3\xA9", "\xC3\xA9t", "\xC3\xA9"}},
    {"NarrowerThanALetterGivesALetterALine", "ab c", 5, {"a", "b", "c"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WrapTextTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every character of a long text is on some line: the lines joined with
// single spaces, or nothing where a word was split, give the text back.
TEST(WrapText, LosesNoCharacter) {
    std::string text;
    for (int word = 0; word < 200; ++word) text += (word ? " " : "") + std::string(word % 23 + 1, char('a' + word % 26));
    std::string joined;
    for (const std::string& line : WrapText(text, 130, TenPerCharacter)) {
        EXPECT_LE(TenPerCharacter(line), 130) << line;
        const bool splitWord = !joined.empty() && text.at(joined.size()) != ' ';
        joined += (joined.empty() || splitWord ? "" : " ") + line;
    }
    EXPECT_EQ(joined, text);
}

}  // namespace

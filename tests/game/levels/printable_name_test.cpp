/*
 * Checks that PrintableName turns control characters and bytes that are not valid UTF-8 into \xNN,
 * byte by byte, and leaves other text as it is.
 */
#include "game/levels/printable_name.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* name;
    std::string given;
    std::string printed;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PrintableNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(PrintableNameTest, EscapesControlsAndKeepsText) {
    EXPECT_EQ(rules::PrintableName(GetParam().given), GetParam().printed);
}

// The bytes c2 9b are valid UTF-8 but encode the control U+009B, so both are escaped. c0 af is an
// overlong "/", ed a0 80 is U+D800, and f4 90 80 80 is U+110000, one past the last code point.
// Literals are split before "31m" because a hex escape would take in the digits.
INSTANTIATE_TEST_SUITE_P(
    Names, PrintableNameTest,
    ::testing::Values(NameCase{"Plain", "tiles/brick.png", "tiles/brick.png"},
                      NameCase{"Escape", "a\x1b[31mred.png", "a\\x1b[31mred.png"},
                      NameCase{"EveryC0", std::string("\x00\x01\t\n\r\x1f", 6), "\\x00\\x01\\x09\\x0a\\x0d\\x1f"},
                      NameCase{"Delete", "a\x7f", "a\\x7f"},
                      NameCase{"Utf8Kept", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82",
                               "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x99\x82"},
                      NameCase{"C1Control", "a\xc2\x9b" "31m", "a\\xc2\\x9b31m"},
                      NameCase{"LoneByte", "a\x9b" "31m", "a\\x9b31m"},
                      NameCase{"CutSequence", "a\xe2\x82", "a\\xe2\\x82"},
                      NameCase{"Overlong", "\xc0\xaf", "\\xc0\\xaf"},
                      NameCase{"Surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
                      NameCase{"BeyondUnicode", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace

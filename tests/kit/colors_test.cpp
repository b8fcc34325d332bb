// The colour value, its packed form and the named constants.
#include <algorithm>
#include <cstddef>
#include <fstream>
#include <set>

#include "kit_fixture.h"

namespace {

// The names the generated table defines, in order.
std::vector<std::string> TableNames() {
    std::ifstream table(LUMEN_SOURCE_DIR "/kit/colors_table.h");
    const std::string prefix = "inline constexpr color ";
    std::vector<std::string> names;
    // The name is what stands between the prefix and '{'. The prefix has 23 characters, so a line
    // defining RED has its brace at 26 and 26 - 23 = 3 characters are taken. A file that can't be
    // opened gives an empty list, which the check for 143 names catches.
    for (std::string line; std::getline(table, line);)
        if (line.compare(0, prefix.size(), prefix) == 0)
            names.push_back(line.substr(prefix.size(), line.find('{') - prefix.size()));
    return names;
}

TEST(ColorTest, IsThreeBytesRedGreenBlue) {
    EXPECT_EQ(sizeof(color), 3u);
    EXPECT_EQ(offsetof(color, red), 0u);
    EXPECT_EQ(offsetof(color, green), 1u);
    EXPECT_EQ(offsetof(color, blue), 2u);
}

TEST(ColorTest, TableHoldsTheDatabasesNamesWithoutDigitsOrDebianAdditions) {
    std::vector<std::string> names = TableNames();
    EXPECT_EQ(names.size(), 143u);
    // A set drops repeats, so equal sizes mean that no name is defined twice.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size());
    for (const std::string& name : names)
        EXPECT_TRUE(std::all_of(name.begin(), name.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
            << name;
    EXPECT_EQ(std::count(names.begin(), names.end(), "DEBIANRED"), 0);
}

struct PackCase {
    color value;
    std::uint32_t packed;
};

TEST(ColorTest, PacksRedIntoTheLowestByte) {
    // Red counts 1, green 256 and blue 65536: color(1, 2, 3) gives 1 + 512 + 196608 = 0x030201,
    // and pure green gives 255 * 256 = 65280.
    const PackCase cases[] = {{GREEN, 65280}, {WHITE, 16777215}, {BLACK, 0}, {color(1, 2, 3), 0x030201}};
    for (const PackCase& c : cases) EXPECT_EQ(PackColor(c.value), c.packed);
}

TEST(ColorTest, AliasesHaveTheSameValue) {
    EXPECT_EQ(GRAY, GREY);
    EXPECT_EQ(NAVY, NAVYBLUE);
    EXPECT_EQ(DARKSLATEGRAY, DARKSLATEGREY);
}

struct ValueCase {
    const char* name;
    color value;
    color expected;
};

TEST(ColorTest, ValuesAreTheX11DatabasesNotTheWebs) {
    // Green, gray, maroon and purple differ from the CSS colours of the same names, where gray,
    // for example, is 128, 128, 128. Black and white are equal in both.
    const ValueCase cases[] = {
        {"BLACK", BLACK, {0, 0, 0}},         {"WHITE", WHITE, {255, 255, 255}},
        {"GREEN", GREEN, {0, 255, 0}},       {"GRAY", GRAY, {190, 190, 190}},
        {"MAROON", MAROON, {176, 48, 96}},   {"PURPLE", PURPLE, {160, 32, 240}},
    };
    for (const ValueCase& c : cases) EXPECT_EQ(ToRgb(c.value), ToRgb(c.expected)) << c.name;
}

}  // namespace

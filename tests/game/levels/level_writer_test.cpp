// The level writer against the reader: files in the demo's layout come back
// byte for byte, and any layout the reader takes comes back as the same level.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/levels/level_writer.h"

namespace {

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LevelWriter, DemoLevelsComeBackByteForByte) {
    for (const char* name : {"1-walk", "2-jump", "3-spikes", "4-bricks", "5-journey"}) {
        const std::string text = FileText(std::string(LUMEN_SOURCE_DIR) + "/demo/levels/" + name + ".txt");
        ASSERT_FALSE(text.empty()) << name;
        EXPECT_EQ(rules::LevelText(rules::ReadLevelText(text)), text) << name;
    }
}

struct LayoutCase {
    const char* text;
    const char* written;
};

class LevelWriterLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LevelWriterLayout, WritesTheDemoLayout) {
    const std::string written = rules::LevelText(rules::ReadLevelText(GetParam().text));
    EXPECT_EQ(written, GetParam().written);
    EXPECT_EQ(rules::LevelText(rules::ReadLevelText(written)), written);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, LevelWriterLayout,
    ::testing::Values(
        LayoutCase{"2 2\n0 1\n1 0\n2\na.png S\nb.png W\n", "2 2\n0 1\n1 0\n2\na.png S\nb.png W\n"},
        // One line for the whole grid, tabs and CRLF: the same level.
        LayoutCase{"2 2 0 1 1 0\r\n2\r\na.png\tS b.png W", "2 2\n0 1\n1 0\n2\na.png S\nb.png W\n"},
        // Large indices and a lower-case letter are kept as they stand.
        LayoutCase{"3 1\n65535 12 0\n1\nx/y.jpg s\n", "3 1\n65535 12 0\n1\nx/y.jpg s\n"}));

}  // namespace

// Names read from a level, a map or a link reach the terminal with their
// control characters escaped: a picture name holding a colour sequence is
// printed as text, and no ESC byte is printed.
#include "e2e_support.h"
#include "game/levels/level_link.h"

namespace e2e {
namespace {

const std::string kPicture = "tiles/\x1b[31mred.png";
const std::string kShown = "tiles/\\x1b[31mred.png";

// A winnable 4 by 10 level whose goal tile names `goalPicture`.
std::string LevelNaming(const std::string& goalPicture) {
    std::string text = "4 10\n";
    for (int row = 0; row < 8; ++row) text += "0 0 0 0\n";
    return text + "0 0 0 2\n1 1 1 1\n3\ntiles/air.png S\ntiles/earth.jpg W\n" + goalPicture + " G\n";
}

// The same level as a TMX map in "maps/".
std::string MapNaming(const std::string& goalPicture) {
    std::string tiles;
    const std::string tileset[][2] = {{"tiles/air.png", "S"}, {"tiles/earth.jpg", "W"}, {goalPicture, "G"}};
    for (int i = 0; i < 3; ++i)
        tiles += "<tile id=\"" + std::to_string(i) + "\"><properties><property name=\"kind\" value=\"" +
                 tileset[i][1] + "\"/></properties><image source=\"../" + tileset[i][0] + "\"/></tile>\n";
    std::string csv;
    for (int row = 0; row < 8; ++row) csv += "1,1,1,1,\n";
    csv += "1,1,1,3,\n2,2,2,2";
    return "<map orientation=\"orthogonal\" width=\"4\" height=\"10\">\n<tileset firstgid=\"1\">\n" + tiles +
           "</tileset>\n<layer width=\"4\" height=\"10\"><data encoding=\"csv\">\n" + csv + "\n</data></layer>\n</map>\n";
}

struct NameCase {
    const char* name;
    std::vector<std::string> arguments;
};

void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class PrintedNames : public GameRun, public ::testing::WithParamInterface<NameCase> {};

TEST_P(PrintedNames, HoldNoEscapeByte) {
    fs::copy(fs::path(LUMEN_SOURCE_DIR) / "demo" / "tiles", folder / "tiles");
    File("level.txt", LevelNaming(kPicture));
    File("maps/level.tmx", MapNaming(kPicture));
    const RunResult result = RunWithoutDisplay(GetParam().arguments);
    const std::string printed = result.out + result.err;
    EXPECT_EQ(printed.find('\x1b'), std::string::npos) << printed;
    EXPECT_NE(printed.find(kShown), std::string::npos) << printed;
    EXPECT_EQ(result.exitStatus, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Terminal, PrintedNames,
    ::testing::Values(NameCase{"level_checked", {"--check", "level.txt"}},
                      NameCase{"map_checked", {"--check", "maps/level.tmx"}},
                      NameCase{"level_shared", {"--link", "level.txt"}},
                      NameCase{"link_played", {"--play-link", rules::EncodeLevelLink(LevelNaming(kPicture))}}),
    [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

// Opening a level link: a good level is written for playing; a damaged link,
// a level the checker finds an error in, or a picture from outside the
// working folder is refused with the reason, and no file is left; a level
// refused only by the checker, with a grid to edit, is handed back to mend.
#include <filesystem>

#include "files.h"
#include "game/game_fixture.h"
#include "game/levels/level_link.h"
#include "game/levels/link_opening.h"

namespace {

namespace fs = std::filesystem;

// Three columns and ten rows: the start cell (1, 8) on a floor of earth,
// with `right` beside it (2 the goal, 0 air), and the tile set: air, earth, goal.
std::string Level(int right, const std::string& air = "tiles/air.png",
                  const std::string& goal = "tiles/goal.png") {
    std::string text = "3 10\n";
    for (int row = 0; row < 8; ++row) text += "0 0 0\n";
    return text + "0 0 " + std::to_string(right) + "\n1 1 1\n3\n" + air + " S\ntiles/earth.jpg W\n" + goal + " G\n";
}

struct OpeningCase {
    const char* what;
    std::string link;
    std::string refusal;  // "" for a link that opens
    bool mendable = false;
};

void PrintTo(const OpeningCase& c, std::ostream* out) { *out << c.what; }

// The working folder holds the demo's two pictures, a folder beside it
// with a picture of its own, and a link out to that picture.
class LinkOpening : public KitTest, public ::testing::WithParamInterface<OpeningCase> {
protected:
    void SetUp() override {
        KitTest::SetUp();
        fs::create_directories("game/tiles");
        fs::create_directories("outside");
        for (const char* name : {"air.png", "earth.jpg", "goal.png"})
            fs::copy_file(std::string(LUMEN_SOURCE_DIR) + "/demo/tiles/" + name, std::string("game/tiles/") + name);
        fs::copy_file("game/tiles/goal.png", "outside/goal.png");
        fs::create_symlink("../../outside/goal.png", "game/tiles/linked.png");
        fs::current_path("game");
    }
};

std::string Link(const std::string& levelText) { return rules::kLinkPrefix + rules::EncodeLevelLink(levelText); }

// The winnable level with its goal tile's letter in place of G.
std::string GoalLettered(char letter) {
    std::string text = Level(2);
    text[text.rfind(" G\n") + 1] = letter;
    return text;
}

TEST_P(LinkOpening, WritesTheLevelOrSaysWhyNot) {
    std::string levelToMend = "from before";
    EXPECT_EQ(OpenLevelLink(GetParam().link, "opened.txt", &levelToMend), GetParam().refusal);
    const std::string levelText = rules::DecodeLevelLink(rules::LinkData(GetParam().link)).levelText;
    EXPECT_EQ(levelToMend, GetParam().mendable ? levelText : "");
    if (GetParam().refusal.empty()) EXPECT_EQ(ReadFile("opened.txt"), levelText);
    else EXPECT_FALSE(fs::exists("opened.txt"));
}

const std::string kNotPlain = " is not a plain relative path inside the game's folder";
const std::string kNotThere = " is not a file of the game's folder";

INSTANTIATE_TEST_SUITE_P(
    Links, LinkOpening,
    ::testing::Values(
        OpeningCase{"winnable", Link(Level(2)), ""},
        OpeningCase{"damaged", "#level=eNp+", "the link has a character outside base64url at position 4"},
        OpeningCase{"a text error", Link("2 10\n0 0\n"),
                    "line 3, column 1: the grid ends early: 20 tile indices (2 by 10) expected, 2 found"},
        OpeningCase{"cannot be won", Link(Level(0)),
                    "line 1, column 1: the level cannot be won: no keys lead from the start cell to a goal", true},
        OpeningCase{"a goal lettered g", Link(GoalLettered('g')),
                    "line 1, column 1: the level cannot be won: no keys lead from the start cell to a goal", true},
        OpeningCase{"parent folder", Link(Level(2, "../outside/goal.png")),
                    "the picture \"../outside/goal.png\" of tile 0" + kNotPlain},
        OpeningCase{"absolute", Link(Level(2, "tiles/air.png", "/etc/hostname")),
                    "the picture \"/etc/hostname\" of tile 2" + kNotPlain},
        OpeningCase{"backslash", Link(Level(2, "tiles\\air.png")),
                    "the picture \"tiles\\air.png\" of tile 0" + kNotPlain},
        OpeningCase{"dot part", Link(Level(2, "./tiles/air.png")),
                    "the picture \"./tiles/air.png\" of tile 0" + kNotPlain},
        OpeningCase{"empty part", Link(Level(2, "tiles//air.png")),
                    "the picture \"tiles//air.png\" of tile 0" + kNotPlain},
        OpeningCase{"missing", Link(Level(2, "tiles/sky.png")), "the picture \"tiles/sky.png\" of tile 0" + kNotThere},
        OpeningCase{"a folder", Link(Level(2, "tiles")), "the picture \"tiles\" of tile 0" + kNotThere},
        OpeningCase{"linked out", Link(Level(2, "tiles/air.png", "tiles/linked.png")),
                    "the picture \"tiles/linked.png\" of tile 2" + kNotThere}));

}  // namespace

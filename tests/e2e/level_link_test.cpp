// Level links on the command line: --link prints a demo level's fragment,
// --play-link plays it frame for frame as --level plays the file, and a
// broken link or a level that cannot be shared is refused before any window.
#include "e2e_support.h"
#include "game/levels/level_link.h"

namespace e2e {
namespace {

const fs::path kDemo = fs::path(LUMEN_SOURCE_DIR) / "demo";
const std::string kSolution = ReadText(fs::path(LUMEN_SOURCE_DIR) / "tests/e2e/solutions/2-jump.script");

// The demo in the run's folder, with a temporary folder of the run's own
// that the game's temporary files go to.
class LevelLink : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        fs::copy(kDemo, folder, fs::copy_options::recursive);
        fs::create_directory(folder / "tmp");
        hadTmp = std::getenv("TMPDIR") != nullptr;
        if (hadTmp) previousTmp = std::getenv("TMPDIR");
        setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    }
    void TearDown() override {
        if (hadTmp) setenv("TMPDIR", previousTmp.c_str(), 1);
        else unsetenv("TMPDIR");
        GameRun::TearDown();
    }

    // The show of the won message in the solution script.
    static int WonShow() { return std::stoi(kSolution.substr(kSolution.find("won-message-show: ") + 18)); }

    bool hadTmp = false;
    std::string previousTmp;
};

TEST_F(LevelLink, LinkPrintsTheFragmentOfTheLevel) {
    const RunResult result = RunWithoutDisplay({"--link", "levels/2-jump.txt"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    ASSERT_EQ(result.out.rfind("#level=", 0), 0u);
    EXPECT_EQ(result.out.back(), '\n');
    const std::string fragment = result.out.substr(0, result.out.size() - 1);
    const rules::LinkDecoding decoding = rules::DecodeLevelLink(rules::LinkData(fragment));
    EXPECT_EQ(decoding.levelText, ReadText(folder / "levels/2-jump.txt"));
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}

TEST_F(LevelLink, PlayLinkPlaysAsTheLevelFileDoes) {
    const std::string link = RunWithoutDisplay({"--link", "levels/2-jump.txt"}).out;
    const int won = WonShow();
    const RunResult fromFile = Run(kSolution, {1, won - 1}, {"--level", "levels/2-jump.txt"});
    fs::rename(folder / "shots", folder / "file-shots");
    const RunResult fromLink = Run(kSolution, {1, won - 1, won}, {"--play-link", link.substr(0, link.size() - 1)});
    EXPECT_EQ(fromLink.exitStatus, fromFile.exitStatus) << fromLink.err;
    EXPECT_TRUE(ShowsStartMessage(Shot(1)));
    EXPECT_TRUE(ShowsMessage(Shot(won), "You Won!"));
    for (int show : {1, won - 1}) {
        const std::string name = "frame-" + std::to_string(show) + ".png";
        EXPECT_EQ(ReadText(folder / "shots" / name), ReadText(folder / "file-shots" / name)) << name;
    }
    EXPECT_TRUE(fs::is_empty(folder / "tmp")) << "the played level's file is removed at the end";
}

struct RefusedCase {
    const char* what;
    std::vector<std::string> arguments;
    std::string err;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.what; }

class RefusedLink : public LevelLink, public ::testing::WithParamInterface<RefusedCase> {};

// The level files the cases name: one with a picture outside the folder,
// one too large for a link.
TEST_P(RefusedLink, SaysWhyWithoutAWindow) {
    std::string outside = ReadText(folder / "levels/1-walk.txt");
    File("outside.txt", outside.replace(outside.find("tiles/air.png"), 13, "../air.png"));
    File("large.txt", std::string(rules::kMaxLinkedLevel + 1, ' '));
    const RunResult result = Run("1 2 key 13 13\n", {1}, GetParam().arguments);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, GetParam().err);
    EXPECT_EQ(result.out, "");
    EXPECT_FALSE(Shot(1).Exists());
    EXPECT_TRUE(fs::is_empty(folder / "tmp"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedLink,
    ::testing::Values(
        RefusedCase{"damaged link", {"--play-link", "#level=eNqr*"},
                    "platformer: the level link cannot be opened: the link has a character outside base64url at "
                    "position 5\n"},
        RefusedCase{"bomb", {"--play-link", rules::EncodeLevelLink(std::string(1 << 20, '1'))},
                    "platformer: the level link cannot be opened: the link's level is larger than 65536 bytes\n"},
        RefusedCase{"picture outside", {"--link", "outside.txt"},
                    "platformer: outside.txt cannot be shared as a link: the picture \"../air.png\" of tile 0 is not "
                    "a plain relative path inside the game's folder\n"},
        RefusedCase{"too large", {"--link", "large.txt"},
                    "platformer: large.txt cannot be shared as a link: it is larger than 65536 bytes, the most a "
                    "link holds\n"},
        RefusedCase{"missing", {"--link", "none.txt"},
                    "platformer: none.txt cannot be shared as a link: No such file or directory\n"}));

}  // namespace
}  // namespace e2e

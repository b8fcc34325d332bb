// The platformer's command line: --help, a folder to play in, the line
// about a missing level list, and `--level` playing one file over and over,
// restarting with the new content when the file changes on disk.
#include <sys/stat.h>

#include "e2e_support.h"
#include "kit/version.h"

namespace e2e {
namespace {

// A level with the goal under the start cell (1, 8): won in the first frame's fall.
const char* const kWonAtOnce = "2 10\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 1\n2\nsky.png S\ngoal.png G\n";

// A level the player stands in, on a wall row, with no goal.
std::string StandingLevel(const std::string& sky) {
    std::string text = "3 10\n";
    for (int row = 0; row < 9; ++row) text += "0 0 0\n";
    return text + "1 1 1\n2\n" + sky + " S\nwall.png W\n";
}

class CommandLine : public GameRun {
protected:
    void Pictures(const std::string& in = "") {
        Solid(in + "sky.png", "#3060c0");
        Solid(in + "wall.png", "#a04020");
        Solid(in + "goal.png", "#20c040");
    }

    // Waits up to a minute for the running game to write a file.
    bool AppearsSoon(const fs::path& file) { return Soon([&] { return fs::exists(file); }); }

    // Waits up to a minute for the kit to log a line holding the text.
    bool LoggedSoon(const std::string& text) {
        return Soon([&] { return ReadText(folder / "Lumenkit-error-log.txt").find(text) != std::string::npos; });
    }

    template <class Condition>
    bool Soon(Condition holds) {
        for (int i = 0; i < 6000 && !holds(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return holds();
    }
};

TEST_F(CommandLine, HelpListsEveryCommandAndOption) {
    const RunResult result = RunWithoutDisplay({"--help"});
    EXPECT_EQ(result.exitStatus, 0);
    for (const char* word : {"FOLDER", "--level FILE", "--edit FILE", "--check [PATH...]", "--render LEVEL OUT.png",
                             "--scale N", "--route", "--link LEVEL", "--play-link LINK", "--version", "--help"})
        EXPECT_NE(result.out.find(word), std::string::npos) << word;
}

TEST_F(CommandLine, VersionPrintsTheKitsVersion) {
    const RunResult result = RunWithoutDisplay({"--version"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "platformer " LUMENKIT_VERSION_STRING "\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(CommandLine, AnUnknownOptionIsAWrongCommandLine) {
    const RunResult result = RunWithoutDisplay({"--fly"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("--fly"), std::string::npos);
}

TEST_F(CommandLine, AFolderArgumentPlaysTheListThere) {
    Pictures("game/");
    File("game/levels.txt", "1\nlevel.txt\n");
    File("game/level.txt", kWonAtOnce);
    const RunResult result = Run("1 2 key 13 13\n3 2 key 13 13\n5 2 key 13 13\n", {3}, {"game"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_TRUE(ShowsMessage(Shot(3), "You Won!", {"Level 1: level.txt - press a key to go on"}));
    EXPECT_TRUE(fs::exists(folder / "game" / "Lumenkit-error-log.txt"));  // errPic.jpg, logged where it played
}

TEST_F(CommandLine, AMissingFolderIsAWrongCommandLine) {
    const RunResult result = RunWithoutDisplay({"nowhere"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.err.find("nowhere"), std::string::npos);
}

// Then the window says so too and waits for a key: the empty script ends
// there. A FIFO (with no writer) or a folder is refused as a missing list is.
TEST_F(CommandLine, AListThatCannotBeReadIsNamedOnStandardError) {
    for (const std::string kind : {"missing", "FIFO", "folder"}) {
        if (kind == "FIFO") {
            ASSERT_EQ(mkfifo((folder / "levels.txt").c_str(), 0600), 0);
        }
        if (kind == "folder") fs::create_directory(folder / "levels.txt");
        const RunResult result = Run("");
        EXPECT_EQ(result.exitStatus, 3) << kind;
        const std::string reason = kind == "missing" ? "No such file or directory"
                                   : kind == "FIFO"  ? "it is not a regular file"
                                                     : "Is a directory";
        EXPECT_EQ(result.err.substr(0, result.err.find('\n') + 1),
                  "platformer: cannot open \"levels.txt\" in " + fs::canonical(folder).string() + ": " + reason +
                      "\n");
        fs::remove_all(folder / "levels.txt");
    }
}

TEST_F(CommandLine, LevelPlaysTheSameLevelAgainAfterItsOutcome) {
    Pictures();
    File("level.txt", kWonAtOnce);
    const RunResult result = Run("1 2 key 13 13\n3 2 key 13 13\n4 2 key 13 13\n", {3, 4}, {"--level", "level.txt"});
    EXPECT_EQ(result.exitStatus, 3);  // the script ended at the second "You Won!"
    EXPECT_TRUE(ShowsMessage(Shot(3), "You Won!"));
    EXPECT_TRUE(ShowsStartMessage(Shot(4)));
}

TEST_F(CommandLine, LevelEndsWithEscapeInPlay) {
    Pictures();
    File("level.txt", StandingLevel("sky.png"));
    const RunResult result = Run("1 2 key 13 13\n5 1 key 27 27\n", {}, {"--level", "level.txt"});
    EXPECT_EQ(result.exitStatus, 0);
}

const std::string kMendNote = "the level plays as soon as its file is mended   quit: Esc";

// A screen of the whole of a long finding: black, more than one line of
// green well inside the window (a letter may reach a pixel or two past its
// measured width into the margin), and the grey note below them.
bool ShowsWrappedFinding(const Snapshot& shot) {
    if (shot.Width() != 640 || shot.Height() != 480) return false;
    Box green;
    Box grey;
    for (int y = 0; y < 479; ++y) {
        for (int x = 0; x < 639; ++x) {
            const Colour c = shot.At(x, y);
            if (c.red == 0 && c.green == 0 && c.blue == 0) continue;
            const bool isGrey = c.red == c.green && c.green == c.blue;
            if (!isGrey && (c.red != 0 || c.blue != 0)) return false;
            Box& box = isGrey ? grey : green;
            box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        }
    }
    return green.left >= 8 && green.right < 632 && green.top > 0 && green.Height() > 48 && grey.top > green.bottom;
}

// A level file with errors is not played: its findings are printed once,
// as --check prints them, and the first error is shown whole on the
// screen, wrapped to its width, where Escape ends the run.
TEST_F(CommandLine, LevelShowsTheWholeFirstErrorInsteadOfPlaying) {
    Pictures();
    std::string text = StandingLevel("sky.png");
    File("level.txt", text.replace(text.find("0 0 0\n"), 6, "0 0\n"));
    const RunResult result = Run("1 2 key 27 27\n", {1}, {"--level", "level.txt"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, "level.txt:2:1: error: row 0 has 2 numbers, the grid is 3 wide\n");
    EXPECT_EQ(result.err, "1 level checked: 1 error, no warnings\n");
    EXPECT_TRUE(ShowsPicture(
        Shot(1), ReferenceLines({"level.txt:2:1: error: row 0", "has 2 numbers, the grid is 3", "wide"}, 48,
                                {kMendNote})));
}

// A finding too long for the window's height at the message's size, its
// path wider than a line, is still shown whole, in smaller letters.
TEST_F(CommandLine, LevelShowsALongFindingWhole) {
    Pictures();
    const std::string folderName = std::string(120, 'f') + "/" + std::string(120, 'g');
    fs::create_directories(folder / folderName);
    std::string text = StandingLevel("sky.png");
    File(folderName + "/level.txt", text.replace(text.find("0 0 0\n"), 6, "0 0\n"));
    const RunResult result = Run("1 2 key 27 27\n", {1}, {"--level", folderName + "/level.txt"});
    EXPECT_EQ(result.exitStatus, 0);
    EXPECT_EQ(result.out, folderName + "/level.txt:2:1: error: row 0 has 2 numbers, the grid is 3 wide\n");
    EXPECT_TRUE(ShowsWrappedFinding(Shot(1)));
}

// The files are watched from the start: once the file is mended, the level
// starts without a key (the start message is show 2). The script's only key
// is never reached, so the run goes on until it is stopped.
TEST_F(CommandLine, LevelStartsOnceTheBrokenFileIsMended) {
    Pictures();
    ASSERT_EQ(mkfifo((folder / "level.txt").c_str(), 0600), 0);
    const pid_t game = Start("1000000 1 key 88 120\n", {1, 2}, {"--level", "level.txt"});
    ASSERT_TRUE(AppearsSoon(folder / "shots" / "frame-1.png"));
    fs::remove(folder / "level.txt");
    File("level.txt", StandingLevel("sky.png"));
    EXPECT_TRUE(Soon([&] { return ShowsStartMessage(Shot(2)); }));  // once its snapshot is whole
    kill(game, SIGKILL);
    Finish(game);
    EXPECT_EQ(ReadText(folder / "stdout.txt"),
              "level.txt:1:1: error: the level file cannot be opened: it is not a regular file\n");
    EXPECT_TRUE(ShowsWrappedFinding(Shot(1)));
}

// The file changes while the level is played: the level is built again from
// the new content, whose missing picture the kit then logs. The script's
// last key is never reached, so the run goes on until it is stopped.
TEST_F(CommandLine, LevelRestartsWithAFileChangedDuringTheRun) {
    Pictures();
    File("level.txt", StandingLevel("sky.png"));
    const pid_t game = Start("1 2 key 13 13\n1000000 1 key 88 120\n", {3}, {"--level", "level.txt"});
    ASSERT_TRUE(AppearsSoon(folder / "shots" / "frame-3.png"));  // a frame of play is shown
    EXPECT_EQ(ReadText(folder / "Lumenkit-error-log.txt").find("new-sky.png"), std::string::npos);
    File("level.txt", StandingLevel("new-sky.png"));
    EXPECT_TRUE(LoggedSoon("new-sky.png"));
    kill(game, SIGKILL);
    Finish(game);
}

// The level as a map whose external tileset names the sky's picture.
std::string StandingMap() {
    std::string csv;
    for (int row = 0; row < 9; ++row) csv += "1,1,1,\n";
    return "<map orientation=\"orthogonal\" width=\"3\" height=\"10\"><tileset firstgid=\"1\" source=\"set.tsx\"/>"
           "<layer width=\"3\" height=\"10\"><data encoding=\"csv\">\n" + csv + "2,2,2\n</data></layer></map>\n";
}

std::string Tileset(const std::string& sky) {
    return "<tileset name=\"set\"><tile id=\"0\"><properties><property name=\"kind\" value=\"S\"/></properties>"
           "<image source=\"" + sky + "\"/></tile><tile id=\"1\"><properties><property name=\"kind\" value=\"W\"/>"
           "</properties><image source=\"wall.png\"/></tile></tileset>\n";
}

struct NamedFileCase {
    const char* name;
    const char* level;
    const char* file;                                   // the file rewritten
    std::string (*content)(const fs::path& folder);    // what it then holds
};

void PrintTo(const NamedFileCase& c, std::ostream* out) { *out << c.name; }

class NamedFileChange : public CommandLine, public ::testing::WithParamInterface<NamedFileCase> {};

// Only a file the level names changes, never the level file: the level is
// built again, so its start message waits for a key, which the script's last
// one, keyed to a frame never reached, cannot give: the replay ends (status 3).
TEST_P(NamedFileChange, RestartsTheLevel) {
    Pictures();
    File("level.txt", StandingLevel("sky.png"));
    File("level.tmx", StandingMap());
    File("set.tsx", Tileset("sky.png"));
    const pid_t game = Start("1 2 key 13 13\n1000000 1 key 88 120\n", {3}, {"--level", GetParam().level});
    ASSERT_TRUE(AppearsSoon(folder / "shots" / "frame-3.png"));  // a frame of play is shown
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // more than a change takes to count
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, WNOHANG), 0) << "the level was playing on";
    File(GetParam().file, GetParam().content(folder));
    const RunResult result = Finish(game);
    EXPECT_EQ(result.exitStatus, 3);
    EXPECT_NE(result.err.find("the program waits for input"), std::string::npos) << result.err;
    EXPECT_EQ(result.out, "");
}

INSTANTIATE_TEST_SUITE_P(
    Files, NamedFileChange,
    ::testing::Values(NamedFileCase{"picture", "level.txt", "sky.png",
                                    [](const fs::path& folder) { return ReadText(folder / "wall.png"); }},
                      NamedFileCase{"tileset", "level.tmx", "set.tsx",
                                    [](const fs::path&) { return Tileset("new-sky.png"); }}),
    [](const ::testing::TestParamInfo<NamedFileCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

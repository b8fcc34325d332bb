// The progress file: where it lives, what is read from it, and how a new
// level reached is written without losing the other lists' lines.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "files.h"
#include "game/play/progress_file.h"
#include "kit/kit_fixture.h"

namespace {

namespace fs = std::filesystem;

// Fixture that keeps the progress file in a "state" folder inside the test's directory. File()
// only builds the path and creates nothing, so a test that doesn't call Holding begins with
// neither the folder nor the file.
class ProgressFile : public KitTest {
protected:
    std::string File() const { return (directory / "state" / "progress.txt").string(); }
    // Gives the file exactly this text. The folder is made first so that the file has a parent to
    // go into.
    void Holding(const std::string& text) {
        fs::create_directories(directory / "state");
        WriteFile(File(), text);
    }
};

struct ReadCase {
    const char* name;
    std::string text;
    // 0 means that no usable line names the list.
    int reached;  // of the list "/games/levels.txt"
};

class ProgressLines : public ProgressFile, public ::testing::WithParamInterface<ReadCase> {};

// The text is put on disk as raw bytes and read through the real function, so the cases also cover
// line breaks and bytes that aren't text.
TEST_P(ProgressLines, GiveTheLevelReached) {
    Holding(GetParam().text);
    EXPECT_EQ(ReadReachedLevel(File(), "/games/levels.txt"), GetParam().reached);
}

// A line counts only if a level above zero, a tab and exactly the asked path make it up. In
// PathWithBlanksAndTabs the first path ends in a blank, so it is another list and the answer is 6,
// not 5. TooManyDigits holds a number beyond a 32-bit int. Binary passes its length, as a string
// built from the literal alone would end at the leading zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ProgressLines,
    ::testing::Values(ReadCase{"OneLine", "4\t/games/levels.txt\n", 4},
                      ReadCase{"WithoutLastLineBreak", "4\t/games/levels.txt", 4},
                      ReadCase{"AmongOthers", "2\t/a/levels.txt\n7\t/games/levels.txt\n3\t/b/levels.txt\n", 7},
                      ReadCase{"PathWithBlanksAndTabs", "5\t/games/levels.txt \n6\t/games/levels.txt\n", 6},
                      ReadCase{"OtherListOnly", "4\t/games/other.txt\n", 0},
                      ReadCase{"Empty", "", 0},
                      ReadCase{"NoTab", "4 /games/levels.txt\n", 0},
                      ReadCase{"NotANumber", "four\t/games/levels.txt\n", 0},
                      ReadCase{"Negative", "-4\t/games/levels.txt\n", 0},
                      ReadCase{"Zero", "0\t/games/levels.txt\n", 0},
                      ReadCase{"TooManyDigits", "99999999999\t/games/levels.txt\n", 0},
                      ReadCase{"BrokenLineThenAGoodOne", "x\t\t\n\n3\t/games/levels.txt\n", 3},
                      ReadCase{"Binary", std::string("\0\xff\t/games/levels.txt\n", 20), 0}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return info.param.name; });

// First nothing exists at the path, then a folder bears the file's own name. Both read as 0, the
// same answer as for a list without a line.
TEST_F(ProgressFile, AMissingFileOrAFolderInItsPlaceGivesNone) {
    EXPECT_EQ(ReadReachedLevel(File(), "/games/levels.txt"), 0);
    fs::create_directories(File());
    EXPECT_EQ(ReadReachedLevel(File(), "/games/levels.txt"), 0);
}

// Holding isn't called, so the write itself has to create the folder. The file's text is compared
// too, which pins the format as level, tab, path, line break.
TEST_F(ProgressFile, WritingMakesTheFolderAndReadsBack) {
    EXPECT_TRUE(WriteReachedLevel(File(), "/games/levels.txt", 3));
    EXPECT_EQ(ReadFile(File()), "3\t/games/levels.txt\n");
    EXPECT_EQ(ReadReachedLevel(File(), "/games/levels.txt"), 3);
}

// The list's old line with 5 is replaced, not joined by a second one, and "rubbish" goes because
// it has no tab.
TEST_F(ProgressFile, WritingKeepsTheOtherListsAndDropsBrokenLines) {
    Holding("2\t/a/levels.txt\nrubbish\n5\t/games/levels.txt\n");
    EXPECT_TRUE(WriteReachedLevel(File(), "/games/levels.txt", 6));
    EXPECT_EQ(ReadFile(File()), "2\t/a/levels.txt\n6\t/games/levels.txt\n");
}

// The second write matters here, since it meets a file that already exists. Any extra regular file
// left in the folder would raise the count above 1.
TEST_F(ProgressFile, WritingLeavesNoTemporaryFileBehind) {
    EXPECT_TRUE(WriteReachedLevel(File(), "/games/levels.txt", 2));
    EXPECT_TRUE(WriteReachedLevel(File(), "/games/levels.txt", 3));
    int files = 0;
    for (const auto& entry : fs::directory_iterator(directory / "state")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1);
}

struct RefusedCase {
    const char* name;
    std::string list;
    int level;
};

class RefusedWrites : public ProgressFile, public ::testing::WithParamInterface<RefusedCase> {};

// The file starts with another list's line, so a refused write that emptied or rewrote the file
// would show.
TEST_P(RefusedWrites, LeaveTheFileAsItWas) {
    Holding("2\t/a/levels.txt\n");
    EXPECT_FALSE(WriteReachedLevel(File(), GetParam().list, GetParam().level));
    EXPECT_EQ(ReadFile(File()), "2\t/a/levels.txt\n");
}

// LineBreakInPath shows why such paths are refused: written as it stands, it would give the lines
// "2\t/a" and "9\t/b/levels.txt", and the second would read as level 9 of a different list.
INSTANTIATE_TEST_SUITE_P(Writes, RefusedWrites,
                         ::testing::Values(RefusedCase{"RelativePath", "levels.txt", 2},
                                           RefusedCase{"EmptyPath", "", 2},
                                           RefusedCase{"LineBreakInPath", "/a\n9\t/b/levels.txt", 2},
                                           RefusedCase{"LevelZero", "/games/levels.txt", 0}),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F(ProgressFile, AFolderThatCannotBeWrittenFailsQuietly) {
    Holding("2\t/a/levels.txt\n");
    // With mode 0500 the owner can list and enter the folder but not create, rename or remove
    // files in it. The test stops here if the mode can't be set, as the rest would prove nothing.
    ASSERT_EQ(chmod((directory / "state").c_str(), 0500), 0);
    const bool written = WriteReachedLevel(File(), "/games/levels.txt", 4);
    // Write permission comes back before the checks, so the folder can be cleared away whatever
    // they find.
    chmod((directory / "state").c_str(), 0700);
    if (geteuid() != 0) {  // root writes anyway
        EXPECT_FALSE(written);
    }
    // This holds for root as well: a write that succeeds keeps the other lists' lines.
    EXPECT_EQ(ReadReachedLevel(File(), "/a/levels.txt"), 2);
}

// A regular file already has the folder's name, so the folder can't be made and the write must
// return false.
TEST_F(ProgressFile, AFileInPlaceOfTheFolderFailsQuietly) {
    WriteFile((directory / "state").string(), "not a folder");
    EXPECT_FALSE(WriteReachedLevel(File(), "/games/levels.txt", 4));
}

// The three optional values are environment variables: nullopt leaves one unset, while "" sets it
// to nothing, which is a case of its own. An empty location means there is no place for the file.
struct LocationCase {
    const char* name;
    PathRules rules;
    std::optional<std::string> stateHome;
    std::optional<std::string> home;
    std::optional<std::string> localAppData;
    std::string location;
};

constexpr PathRules kPosix = PathRules::Posix;
constexpr PathRules kWindows = PathRules::Windows;

// Needs no directory of its own, because only the returned path is compared.
class ProgressLocation : public ::testing::TestWithParam<LocationCase> {};

// Sets or clears a variable for one test, putting the old value back after.
class ScopedSetting {
public:
    ScopedSetting(const char* name, const std::optional<std::string>& value) : name(name) {
        // The old value is copied into a string before the variable changes, as setenv and
        // unsetenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) previous = old;
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
    ~ScopedSetting() {
        if (previous) setenv(name, previous->c_str(), 1);
        else unsetenv(name);
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name;
    // Stays empty if the variable was unset, so that the destructor unsets it again instead of
    // leaving it blank.
    std::optional<std::string> previous;
};

// All three variables are set or cleared in each case, so the machine's own settings can't change
// the result. The objects must stay alive until the call below has returned.
TEST_P(ProgressLocation, FollowsTheStateFolderSettings) {
    const ScopedSetting state("XDG_STATE_HOME", GetParam().stateHome);
    const ScopedSetting home("HOME", GetParam().home);
    const ScopedSetting localAppData("LOCALAPPDATA", GetParam().localAppData);
    EXPECT_EQ(ProgressFileLocation(GetParam().rules), GetParam().location);
}

// By the Posix rules an unset, empty or relative state folder gives way to HOME, and a relative
// HOME gives no location. By the Windows rules only LOCALAPPDATA counts, even with the other two
// set. "D:\\" already ends in a separator and gets no second one, while "\\AppData" names no drive
// and so isn't absolute.
INSTANTIATE_TEST_SUITE_P(
    Settings, ProgressLocation,
    ::testing::Values(
        LocationCase{"StateHome", kPosix, "/s", "/h", "C:\\l", "/s/lumen-platformer/progress.txt"},
        LocationCase{"HomeWithoutStateHome", kPosix, std::nullopt, "/h", std::nullopt,
                     "/h/.local/state/lumen-platformer/progress.txt"},
        LocationCase{"EmptyStateHome", kPosix, "", "/h", std::nullopt, "/h/.local/state/lumen-platformer/progress.txt"},
        LocationCase{"RelativeStateHome", kPosix, "s", "/h", std::nullopt,
                     "/h/.local/state/lumen-platformer/progress.txt"},
        LocationCase{"Neither", kPosix, std::nullopt, std::nullopt, "C:\\l", ""},
        LocationCase{"RelativeHome", kPosix, std::nullopt, "h", std::nullopt, ""},
        LocationCase{"WindowsLocalAppData", kWindows, "/s", "/h", "C:\\Users\\me\\AppData\\Local",
                     "C:\\Users\\me\\AppData\\Local\\lumen-platformer\\progress.txt"},
        LocationCase{"WindowsLocalAppDataEndingInASeparator", kWindows, std::nullopt, std::nullopt, "D:\\",
                     "D:\\lumen-platformer\\progress.txt"},
        LocationCase{"WindowsLocalAppDataOnAShare", kWindows, std::nullopt, std::nullopt, "\\\\pc\\home",
                     "\\\\pc\\home\\lumen-platformer\\progress.txt"},
        LocationCase{"WindowsWithoutLocalAppData", kWindows, "/s", "/h", std::nullopt, ""},
        LocationCase{"WindowsRelativeLocalAppData", kWindows, std::nullopt, std::nullopt, "AppData", ""},
        LocationCase{"WindowsLocalAppDataWithoutADrive", kWindows, std::nullopt, std::nullopt, "\\AppData", ""}),
    [](const ::testing::TestParamInfo<LocationCase>& info) { return info.param.name; });

}  // namespace

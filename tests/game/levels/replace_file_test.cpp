// ReplaceFile gives the new text a whole file with the permissions a user
// expects: a replaced file keeps its own, a new one gets the umask's; the
// temporary files an earlier save of that file left go, and nothing else.
#include "game/levels/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs ReplaceFile on real files in a temporary folder that SetUp makes and TearDown removes. The
// umask is pinned to 022 for the length of a test, so the expected modes are fixed numbers
// whatever shell started the run. The plain tests check the text and mode of a new and a replaced
// file; the parameterized suite puts one leftover beside level.txt, saves once and looks whether
// the leftover is gone.
class ReplaceFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "replace-file-XXXXXX").string();
        // mkdtemp writes the folder's real name over the six X's, so the pattern has to be a
        // writable string and is copied to folder only after this call.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The umask belongs to the whole process; the old value is kept so that TearDown can put
        // it back for the tests that follow.
        oldMask = umask(022);
    }
    void TearDown() override {
        umask(oldMask);
        fs::remove_all(folder);
    }

    std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    static fs::perms Mode(const fs::path& path) { return fs::status(path).permissions() & fs::perms::mask; }

    fs::path folder;
    mode_t oldMask = 0;
};

TEST_F(ReplaceFileTest, ANewFileGetsTheUmasksPermissionsAndItsFoldersAreMade) {
    const fs::path path = folder / "sub" / "level.txt";
    std::string why;
    ASSERT_TRUE(ReplaceFile(path.string(), "new text\n", why)) << why;
    EXPECT_EQ(Read(path), "new text\n");
    // 0644 is 0666 with the write bits of umask 022 taken out. A file left with mkstemp's 0600
    // would fail here.
    EXPECT_EQ(Mode(path), static_cast<fs::perms>(0644));
}

TEST_F(ReplaceFileTest, AReplacedFileKeepsItsOwnPermissionsAndNoTemporaryIsLeft) {
    const fs::path path = folder / "level.txt";
    // Neither mode can come from the umask, which gives 0644: 0640 is narrower and 0664 has a
    // group write bit that 022 would clear.
    for (const fs::perms mode : {static_cast<fs::perms>(0640), static_cast<fs::perms>(0664)}) {
        std::ofstream(path) << "old text, longer than the new\n";
        fs::permissions(path, mode);
        std::string why;
        ASSERT_TRUE(ReplaceFile(path.string(), "new\n", why)) << why;
        EXPECT_EQ(Read(path), "new\n");
        EXPECT_EQ(Mode(path), mode);
    }
    // The one entry is level.txt, so a temporary left by either round would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

struct Leftover {
    const char* name;
    bool removed;  // by the next save of level.txt
};

void PrintTo(const Leftover& leftover, std::ostream* out) { *out << leftover.name; }

class LeftoverTemporaries : public ReplaceFileTest, public ::testing::WithParamInterface<Leftover> {};

// The leftover has mkstemp's owner-only mode, as a save killed before its
// rename leaves it.
TEST_P(LeftoverTemporaries, GoAtTheNextSaveWhenTheSaverMadeThem) {
    const fs::path leftover = folder / GetParam().name;
    std::ofstream(leftover) << "half a level";
    fs::permissions(leftover, static_cast<fs::perms>(0600));
    std::string why;
    ASSERT_TRUE(ReplaceFile((folder / "level.txt").string(), "new\n", why)) << why;
    EXPECT_EQ(fs::exists(leftover), !GetParam().removed);
    EXPECT_EQ(Read(folder / "level.txt"), "new\n");
}

// The names that go are the saved file's name, ".saving-" and exactly six letters or digits. The
// others each break that pattern: five or seven characters, a hyphen among the six, another
// separator, or another file's name.
INSTANTIATE_TEST_SUITE_P(Names, LeftoverTemporaries, ::testing::Values(
    Leftover{"level.txt.saving-a1B2c3", true},
    Leftover{"level.txt.saving-ZZZZZZ", true},
    Leftover{"level.txt.backup", false},
    Leftover{"level.txt.a1B2c3", false},
    Leftover{"level.txt.saving-a1B2c", false},
    Leftover{"level.txt.saving-a1B2c34", false},
    Leftover{"level.txt.saving-a1-2c3", false},
    Leftover{"level.txt-saving-a1B2c3", false},
    Leftover{"xlevel.txt.saving-a1B2c3", false},
    Leftover{"other.txt.saving-a1B2c3", false}));

TEST_F(ReplaceFileTest, AFolderOrALinkNamedLikeATemporaryIsLeftAlone) {
    const fs::path target = folder / "kept.txt";
    std::ofstream(target) << "kept";
    // "link01" and "fold01" are six letters and digits, so both names fit the pattern and just the
    // kind of entry can spare them.
    fs::create_symlink(target, folder / "level.txt.saving-link01");
    fs::create_directory(folder / "level.txt.saving-fold01");
    std::string why;
    ASSERT_TRUE(ReplaceFile((folder / "level.txt").string(), "new\n", why)) << why;
    EXPECT_TRUE(fs::is_symlink(folder / "level.txt.saving-link01"));
    EXPECT_TRUE(fs::is_directory(folder / "level.txt.saving-fold01"));
    EXPECT_EQ(Read(target), "kept");
}

}  // namespace

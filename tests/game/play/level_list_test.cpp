// Reading "levels.txt" into the game's list of levels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.h"

namespace {

// Writes small list files, loads them into the shared game and compares the level entries that
// result. A list is a count followed by names separated by whitespace. Loading appends to what the
// game already holds, so the fixture empties the list around each test.
struct ListCase {
    const char* name;
    std::string content;
    std::vector<std::string> expected;
};

// Names the case in test listings.
void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

// Serves both the table and the plain TEST_F tests; the latter must not call GetParam, as they
// have no parameter.
class LevelList : public GameTest, public ::testing::WithParamInterface<ListCase> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameTestAccess::Levels(SharedGame()).clear();
    }
    void TearDown() override {
        // The game is shared between tests, so entries left here would still be in its list when a
        // later test runs.
        GameTestAccess::Levels(SharedGame()).clear();
        GameTest::TearDown();
    }

    static std::vector<std::string> LevelFiles() {
        std::vector<std::string> files;
        for (const LevelEntry& entry : GameTestAccess::Levels(SharedGame())) files.push_back(entry.levelFile);
        return files;
    }
};

TEST_P(LevelList, ReadsTheCountedNames) {
    WriteFile("levels.txt", GetParam().content);
    // Success is expected for every row, even an empty file or an unreadable count, which just add
    // no entries.
    EXPECT_TRUE(SharedGame().LoadLevelList("levels.txt", "data/guy.jpg", "Game"));
    EXPECT_EQ(LevelFiles(), GetParam().expected);
    for (const LevelEntry& entry : GameTestAccess::Levels(SharedGame())) {
        EXPECT_EQ(entry.playerPicture, "data/guy.jpg");
        EXPECT_EQ(entry.caption, "Game");
    }
}

// The count decides the number of entries, not the names present: 010 is octal, so eight of ten
// names are taken, and "3 only.txt" gives one name and two empty ones.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelList,
    ::testing::Values(
        ListCase{"two_names_in_order", "2\nlevel1.txt\nlevel2.txt\n", {"level1.txt", "level2.txt"}},
        ListCase{"any_whitespace_separates", "3 a.txt\tb.txt\r\n\n  c.txt", {"a.txt", "b.txt", "c.txt"}},
        ListCase{"count_zero", "0 a.txt", {}},
        ListCase{"count_negative", "-3 a.txt b.txt", {}},
        ListCase{"count_010_is_eight", "010 a b c d e f g h i j", {"a", "b", "c", "d", "e", "f", "g", "h"}},
        ListCase{"count_in_hexadecimal", "0x2 a b c", {"a", "b"}},
        ListCase{"count_unreadable", "two a.txt b.txt", {}},
        ListCase{"empty_file", "", {}},
        ListCase{"fewer_names_than_count", "3 only.txt", {"only.txt", "", ""}},
        ListCase{"more_names_than_count", "1 a.txt b.txt", {"a.txt"}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

TEST_F(LevelList, MissingFileReturnsFalseAndKeepsTheList) {
    WriteFile("levels.txt", "1 first.txt");
    ASSERT_TRUE(SharedGame().LoadLevelList("levels.txt", "data/guy.jpg", "Game"));
    // The first load puts an entry in place, so a failed load that cleared the list would be
    // noticed.
    EXPECT_FALSE(SharedGame().LoadLevelList("missing.txt", "data/guy.jpg", "Game"));
    EXPECT_EQ(LevelFiles(), std::vector<std::string>{"first.txt"});
}

// A count far beyond the names is cut at 65536 entries; the rest stays empty.
TEST_F(LevelList, HugeCountIsCut) {
    WriteFile("levels.txt", "2147483647 a.txt b.txt");
    ASSERT_TRUE(SharedGame().LoadLevelList("levels.txt", "data/guy.jpg", "Game"));
    const std::vector<std::string> files = LevelFiles();
    // Asserted first because the checks below index up to 65535, the last entry.
    ASSERT_EQ(files.size(), 65536u);
    EXPECT_EQ(files[0], "a.txt");
    EXPECT_EQ(files[1], "b.txt");
    EXPECT_EQ(files[2], "");
    EXPECT_EQ(files[65535], "");
}

TEST_F(LevelList, SecondListIsAppended) {
    WriteFile("one.txt", "1 a.txt");
    WriteFile("two.txt", "1 b.txt");
    ASSERT_TRUE(SharedGame().LoadLevelList("one.txt", "p.jpg", "One"));
    ASSERT_TRUE(SharedGame().LoadLevelList("two.txt", "q.jpg", "Two"));
    ASSERT_EQ(LevelFiles(), (std::vector<std::string>{"a.txt", "b.txt"}));
    // Picture and caption come from the arguments of each load, not from the list file, so the
    // second entry carries those of the second call.
    EXPECT_EQ(GameTestAccess::Levels(SharedGame())[1].playerPicture, "q.jpg");
    EXPECT_EQ(GameTestAccess::Levels(SharedGame())[1].caption, "Two");
}

}  // namespace

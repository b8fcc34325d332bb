// LevelWatch: a changed level file, picture or tileset counts only once the
// files have stayed unchanged for the settle time; a look only asks for the
// files' stamps, and a bounded number of them.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "game/cli/level_watch.h"
#include "game/game_fixture.h"
#include "game/levels/level_source.h"

namespace {

using std::chrono::milliseconds;

class Watch : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteFile("level.txt", "1 1 0 1 tile.png W\n");
        WriteFile("tile.png", "first");
        StartWatching(t0);
    }

    // Starts as the game does: the level file, then what its content names.
    void StartWatching(LevelWatch::Clock::time_point now) {
        watch.Start(now);
        watch.Add(FilesNamedBy(rules::ReadLevelFile("level.txt")));
    }

    LevelWatch watch{"level.txt"};
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
};

TEST_F(Watch, UnchangedFilesNeverReload) {
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(5000)));
}

TEST_F(Watch, AFileStillBeingWrittenWaitsForItsLastChange) {
    WriteFile("level.txt", "1 1 0");
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    WriteFile("level.txt", "1 1 0 1 tile.png B\n\n");
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1150)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1300)));
    EXPECT_TRUE(watch.ShouldReload(t0 + milliseconds(1350)));
}

struct ChangeCase {
    const char* name;
    void (*change)();
};

void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class WatchedChange : public Watch, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(WatchedChange, ReloadsOnceUnchangedForTheSettleTime) {
    GetParam().change();
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1199)));
    EXPECT_TRUE(watch.ShouldReload(t0 + milliseconds(1200)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WatchedChange,
    ::testing::Values(ChangeCase{"level_file_rewritten", [] { WriteFile("level.txt", "1 1 0 1 tile.png B\n\n"); }},
                      ChangeCase{"picture_rewritten", [] { WriteFile("tile.png", "second picture"); }},
                      ChangeCase{"level_file_removed", [] { std::remove("level.txt"); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(Watch, StartTakesTheFilesAsBuilt) {
    WriteFile("level.txt", "1 1 0 1 tile.png B\n\n");
    StartWatching(t0 + milliseconds(500));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(2000)));
}

// A map names its pictures and tilesets from its own folder; they are watched there.
class MapWatch : public GameTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(MapWatch, APictureOrTilesetAloneIsWatchedFromTheMapsFolder) {
    std::filesystem::create_directory("maps");
    WriteFile("maps/level.tmx", "<map orientation=\"orthogonal\" width=\"1\" height=\"1\"><tileset firstgid=\"1\" "
                                "source=\"../set.tsx\"/><layer width=\"1\" height=\"1\"><data encoding=\"csv\">1"
                                "</data></layer></map>");
    WriteFile("set.tsx", "<tileset><tile id=\"0\"><image source=\"tile.png\"/></tile></tileset>");
    WriteFile("tile.png", "first");
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    LevelWatch watch("maps/level.tmx");
    watch.Start(t0);
    watch.Add(FilesNamedBy(rules::ReadLevelFile("maps/level.tmx")));
    GetParam().change();
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_TRUE(watch.ShouldReload(t0 + milliseconds(1200)));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, MapWatch,
    ::testing::Values(ChangeCase{"picture_rewritten", [] { WriteFile("tile.png", "second picture"); }},
                      ChangeCase{"tileset_rewritten",
                                 [] { WriteFile("set.tsx", "<tileset><tile id=\"0\"><image source=\"new.png\"/>"
                                                           "</tile></tileset>"); }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

// Stamps made up by the test, and which files were asked for them.
struct FakeStamps {
    std::map<std::string, LevelWatch::Stamp> stamps;
    std::map<std::string, int> asked;

    LevelWatch::StampFile Seam() {
        return [this](const std::string& file) {
            ++asked[file];
            return stamps[file];
        };
    }
};

// None of the files exists on disk: the watch decides by their stamps alone,
// asking each once a look, and never again while nothing changes.
TEST(WatchStamps, UnchangedFilesAreOnlyStampedOnceALook) {
    FakeStamps disk;
    disk.stamps = {{"level.txt", {100, 1}}, {"tile.png", {5, 1}}, {"set.tsx", {50, 1}}};
    LevelWatch watch("level.txt", disk.Seam());
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    watch.Start(t0);
    watch.Add({"tile.png", "set.tsx", "tile.png"});
    for (int look = 1; look <= 500; ++look) ASSERT_FALSE(watch.ShouldReload(t0 + look * LevelWatch::kLookInterval));
    EXPECT_EQ(disk.asked, (std::map<std::string, int>{{"level.txt", 501}, {"set.tsx", 501}, {"tile.png", 501}}));
}

struct StampCase {
    const char* name;
    LevelWatch::Stamp now;
    bool reloads;
};

void PrintTo(const StampCase& c, std::ostream* out) { *out << c.name; }

class StampChange : public ::testing::TestWithParam<StampCase> {};

TEST_P(StampChange, ReloadsOnlyForADifferentStamp) {
    FakeStamps disk;
    disk.stamps = {{"level.txt", {100, 7}}, {"tile.png", {5, 7}}};
    LevelWatch watch("level.txt", disk.Seam());
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    watch.Start(t0);
    watch.Add({"tile.png"});
    disk.stamps["tile.png"] = GetParam().now;
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(20)));
    EXPECT_EQ(watch.ShouldReload(t0 + milliseconds(220)), GetParam().reloads);
}

INSTANTIATE_TEST_SUITE_P(
    Stamps, StampChange,
    ::testing::Values(StampCase{"same", {5, 7}, false}, StampCase{"larger", {6, 7}, true},
                      StampCase{"changed_later", {5, 8}, true}, StampCase{"removed", {}, true}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

// A change that is undone before it settles makes no reload.
TEST(WatchStamps, AChangeUndoneBeforeItSettlesIsNoChange) {
    FakeStamps disk;
    disk.stamps = {{"level.txt", {100, 7}}};
    LevelWatch watch("level.txt", disk.Seam());
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    watch.Start(t0);
    disk.stamps["level.txt"] = {0, 8};
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(20)));
    disk.stamps["level.txt"] = {100, 7};
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(40)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
}

// Of many pictures, a look asks the level file and a bounded turn of the
// others; a change to the last picture is seen at the end of the first turn
// of looks, and settles only once a whole turn more has passed.
TEST(WatchStamps, ManyPicturesAreLookedAtInTurns) {
    FakeStamps disk;
    std::vector<std::string> pictures;
    for (int i = 0; i < 5000; ++i) pictures.push_back("tile" + std::to_string(i) + ".png");
    LevelWatch watch("level.txt", disk.Seam());
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    watch.Start(t0);
    watch.Add(pictures);
    disk.asked.clear();
    disk.stamps[pictures.back()] = {9, 9};
    const int turn = int((pictures.size() + LevelWatch::kOthersPerLook - 1) / LevelWatch::kOthersPerLook);
    for (int look = 1; look <= turn; ++look) {
        ASSERT_FALSE(watch.ShouldReload(t0 + look * LevelWatch::kLookInterval));
        ASSERT_EQ(disk.asked["level.txt"], look);
    }
    int asked = 0;
    for (const auto& file : disk.asked) asked += file.second;
    EXPECT_EQ(asked, turn * int(1 + LevelWatch::kOthersPerLook));
    EXPECT_FALSE(watch.ShouldReload(t0 + (2 * turn) * LevelWatch::kLookInterval));
    EXPECT_TRUE(watch.ShouldReload(t0 + (2 * turn + 1) * LevelWatch::kLookInterval));
}

}  // namespace

// LevelWatch: a changed level file or picture counts only once the files
// have stayed unchanged for the settle time.
#include <gtest/gtest.h>

#include <filesystem>

#include "game/cli/level_watch.h"
#include "game/game_fixture.h"

namespace {

using std::chrono::milliseconds;

class Watch : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WriteFile("level.txt", "1 1 0 1 tile.png W\n");
        WriteFile("tile.png", "first");
        watch.Start(t0);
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
    watch.Start(t0 + milliseconds(500));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(2000)));
}

// A map names its pictures from its own folder; they are watched there.
TEST_F(GameTest, AMapsPictureIsWatchedFromTheMapsFolder) {
    std::filesystem::create_directory("maps");
    WriteFile("maps/level.tmx", "<map orientation=\"orthogonal\" width=\"1\" height=\"1\"><tileset firstgid=\"1\">"
                                "<tile id=\"0\"><image source=\"../tile.png\"/></tile></tileset><layer width=\"1\" "
                                "height=\"1\"><data encoding=\"csv\">1</data></layer></map>");
    WriteFile("tile.png", "first");
    const LevelWatch::Clock::time_point t0 = LevelWatch::Clock::now();
    LevelWatch watch("maps/level.tmx");
    watch.Start(t0);
    WriteFile("tile.png", "second picture");
    EXPECT_FALSE(watch.ShouldReload(t0 + milliseconds(1000)));
    EXPECT_TRUE(watch.ShouldReload(t0 + milliseconds(1200)));
}

}  // namespace

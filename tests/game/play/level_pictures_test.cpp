// A level's pictures: each distinct file decoded once and shared by every
// tile naming it, and all of them together within the level's budget.
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "game/play/level_pictures.h"
#include "game/game_fixture.h"

namespace {

constexpr std::uint64_t kMegabyte = std::uint64_t(1) << 20;

// A JPEG of one colour, written by ImageMagick.
void SolidJpeg(const std::string& name, int width, int height) {
    const std::string command = "convert -size " + std::to_string(width) + "x" + std::to_string(height) +
                                " xc:'#3060c0' " + name;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// An 8 by 8 JPEG whose frame header declares width by height: its data ends
// long before the rows it declares, so the file is tiny, yet it decodes to
// the declared size.
void JpegClaiming(const std::string& name, std::uint16_t width, std::uint16_t height) {
    SolidJpeg("small.jpg", 8, 8);
    std::string bytes = ReadFile("small.jpg");
    const std::size_t frame = bytes.find("\xFF\xC0");  // marker, length, precision, height, width
    ASSERT_NE(frame, std::string::npos);
    bytes.replace(frame + 5, 4, {char(height >> 8), char(height), char(width >> 8), char(width)});
    WriteFile(name, bytes);
}

class LevelPicturesTest : public GameTest {};

TEST_F(LevelPicturesTest, ASharedFileIsDecodedOnceForEveryTileNamingIt) {
    JpegClaiming("big.jpg", 8192, 8192);
    ASSERT_LT(std::filesystem::file_size("big.jpg"), 2000u);
    std::string text = "6 10\n";
    for (int row = 0; row < 10; ++row) text += "0 1 2 3 4 5\n";
    std::unique_ptr<Level> level =
        BuildLevel(text + "6\nbig.jpg W\nbig.jpg W\n./big.jpg S\nbig.jpg W\nbig.jpg G\nbig.jpg T\n");
    LevelTestAccess access(*level);
    const image* first = access.Tile(0).picture.get();
    ASSERT_TRUE(first != nullptr && first->Width() == 8192 && first->Height() == 8192);
    for (int tile = 1; tile < 6; ++tile) EXPECT_EQ(access.Tile(tile).picture.get(), first) << tile;
    const std::uint64_t player = std::uint64_t(access.Player()->Width()) * access.Player()->Height() * 4;
    EXPECT_EQ(access.Pictures().BytesHeld(), 256 * kMegabyte + player);
}

// Each case loads the files in order into pictures with a budget of 1 MB;
// a JPEG of 512 by 512 pixels takes exactly 1 MB.
struct BudgetCase {
    const char* name;
    std::vector<std::string> loads;
    std::vector<bool> loaded;
    std::vector<std::string> reports;
    std::uint64_t held;
};

void PrintTo(const BudgetCase& c, std::ostream* out) { *out << c.name; }

class PictureBudget : public GameTest, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(PictureBudget, RefusesWhatWouldPassItWithOneReport) {
    const BudgetCase& c = GetParam();
    SolidJpeg("whole.jpg", 512, 512);
    SolidJpeg("other.jpg", 512, 512);
    SolidJpeg("tile.jpg", 24, 24);
    JpegClaiming("claims.jpg", 8192, 8192);
    LevelPictures pictures(1);
    for (std::size_t i = 0; i < c.loads.size(); ++i)
        EXPECT_EQ(pictures.Load(c.loads[i], JPEG)->IsLoaded(), c.loaded[i]) << i << ": " << c.loads[i];
    EXPECT_EQ(LogLines(), c.reports);
    EXPECT_EQ(pictures.BytesHeld(), c.held);
}

const std::string kRefused = "USER: The pictures of this level need more than 1 MB; ";

INSTANTIATE_TEST_SUITE_P(
    Cases, PictureBudget,
    ::testing::Values(
        BudgetCase{"exactly_the_budget_fits", {"whole.jpg"}, {true}, {}, kMegabyte},
        BudgetCase{"a_second_file_passes_it", {"whole.jpg", "other.jpg", "tile.jpg"}, {true, false, false},
                   {kRefused + "other.jpg is not loaded!", kRefused + "tile.jpg is not loaded!"}, kMegabyte},
        BudgetCase{"a_refused_file_named_again_is_not_reported_again", {"tile.jpg", "whole.jpg", "whole.jpg"},
                   {true, false, false}, {kRefused + "whole.jpg is not loaded!"}, 24 * 24 * 4},
        BudgetCase{"one_file_under_two_names_is_counted_once", {"whole.jpg", "./whole.jpg"}, {true, true}, {},
                   kMegabyte},
        BudgetCase{"a_header_over_the_budget_is_refused_before_decoding", {"claims.jpg", "tile.jpg"}, {false, true},
                   {kRefused + "claims.jpg is not loaded!"}, 24 * 24 * 4},
        BudgetCase{"a_missing_file_costs_nothing", {"nowhere.jpg", "whole.jpg"}, {false, true},
                   {"FILE NOT FOUND: The specified image file, nowhere.jpg, could not be found!"}, kMegabyte}),
    [](const ::testing::TestParamInfo<BudgetCase>& info) { return std::string(info.param.name); });

// The player's picture is loaded first and counts against the tiles' budget.
TEST_F(LevelPicturesTest, ThePlayerCountsAgainstTheBudget) {
    SolidJpeg("player.jpg", 512, 512);
    SolidJpeg("tile.jpg", 24, 24);
    SolidJpeg("errPic.jpg", 24, 24);  // the program's fallback tile, loaded by its first level: no report of its own
    WriteFile("level.txt", "2 1 0 0 1 tile.jpg W\n");
    KeyForMessageScreen();
    Level level("level.txt", "player.jpg", "Game", SharedWindow(), 24, 24, StartMessage::Show, 1);
    LevelTestAccess access(level);
    EXPECT_EQ(access.Player()->Width(), 512);
    EXPECT_FALSE(access.Tile(0).picture->IsLoaded());
    EXPECT_EQ(LogLines(), std::vector<std::string>{kRefused + "tile.jpg is not loaded!"});
}

}  // namespace

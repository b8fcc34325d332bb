// `platformer --render`: the whole level as one PNG, compared pixel for pixel
// with the picture put together here from the same tile pictures.
#include "e2e_support.h"

namespace e2e {
namespace {

constexpr int kColumns = 3, kRows = 10, kTile = 24;

class Render : public GameRun {
protected:
    void SetUp() override {
        GameRun::SetUp();
        // JPEG tiles are copied as they are; PNG ones would be blended by their alpha.
        Solid("sky.jpg", "#3060c0");
        Solid("wall.jpg", "#a04020");
        Solid("goal.jpg", "#20c040");
        Solid("data/guy.jpg", "#f0e040");
        // Row 0 holds an index outside the set: drawn with the missing errPic.jpg, so black.
        std::string text = "3 10\n7 0 0\n";
        for (int row = 1; row < 8; ++row) text += "0 0 0\n";
        text += "0 0 2\n1 1 1\n3\nsky.jpg S\nwall.jpg W\ngoal.jpg G\n";
        File("level.txt", text);
    }

    // The colour each pixel of the level must have: the cell's tile, black
    // for the fallback, the player's picture over the start cell (1, 8).
    Colour Expected(int x, int y) {
        static const char* const kPictures[] = {"sky.jpg", "wall.jpg", "goal.jpg"};
        const int column = x / kTile, row = y / kTile;
        if (column == 1 && row == 8) return PixelOf("data/guy.jpg", JPEG, x % kTile, y % kTile);
        if (row == 0 && column == 0) return {0, 0, 0};
        const int index = row == 9 ? 1 : (row == 8 && column == 2) ? 2 : 0;
        return PixelOf(kPictures[index], JPEG, x % kTile, y % kTile);
    }

    Colour PixelOf(const std::string& file, ImageKind kind, int x, int y) {
        image picture((folder / file).string(), kind);
        const std::uint8_t* p = picture.Pixels() + (std::size_t(y) * picture.Width() + x) * 4;
        return {p[2], p[1], p[0]};
    }
};

TEST_F(Render, DrawsEveryCellAndThePlayerPixelForPixel) {
    const RunResult result = RunWithoutDisplay({"--render", "level.txt", "out.png"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    Snapshot out(folder / "out.png");
    ASSERT_EQ(out.Width(), kColumns * kTile);
    ASSERT_EQ(out.Height(), kRows * kTile);
    int wrong = 0;
    for (int y = 0; y < out.Height(); ++y)
        for (int x = 0; x < out.Width(); ++x) {
            const Colour want = Expected(x, y), got = out.At(x, y);
            wrong += Packed(want) != Packed(got);
            if (Packed(want) != Packed(got) && wrong < 5)
                ADD_FAILURE() << "(" << x << ", " << y << "): " << got << " instead of " << want;
        }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Render, ScaleMakesEachPixelABlock) {
    ASSERT_EQ(RunWithoutDisplay({"--render", "level.txt", "one.png"}).exitStatus, 0);
    ASSERT_EQ(RunWithoutDisplay({"--render", "level.txt", "three.png", "--scale", "3"}).exitStatus, 0);
    Snapshot one(folder / "one.png"), three(folder / "three.png");
    ASSERT_EQ(three.Width(), 3 * one.Width());
    ASSERT_EQ(three.Height(), 3 * one.Height());
    for (int y = 0; y < three.Height(); y += 5)
        for (int x = 0; x < three.Width(); x += 5)
            ASSERT_EQ(Packed(three.At(x, y)), Packed(one.At(x / 3, y / 3))) << x << ", " << y;
}

// The route's dots lie on the player's centre after each frame: (36, 204)
// while it stands at the start, (48, 204) after its one step right.
TEST_F(Render, RouteDrawsTheSolversWinningPath) {
    ASSERT_EQ(RunWithoutDisplay({"--render", "level.txt", "route.png", "--route"}).exitStatus, 0);
    Snapshot route(folder / "route.png");
    const Colour dot{255, 64, 160};
    EXPECT_EQ(Packed(route.At(36, 204)), Packed(dot));
    EXPECT_EQ(Packed(route.At(48, 204)), Packed(dot));
    EXPECT_EQ(Packed(route.At(12, 12)), Packed(Expected(12, 12)));
}

// A level that cannot be won (its goal made sky) is drawn all the same, without a route.
TEST_F(Render, RouteOfALevelThatCannotBeWonIsLeftOut) {
    std::string text = ReadText(folder / "level.txt");
    File("level.txt", text.replace(text.find("0 0 2"), 5, "0 0 0"));
    ASSERT_EQ(RunWithoutDisplay({"--render", "level.txt", "plain.png"}).exitStatus, 0);
    const RunResult result = RunWithoutDisplay({"--render", "level.txt", "route.png", "--route"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err, "platformer: no win found for level.txt, so the picture has no route\n");
    EXPECT_EQ(ReadText(folder / "route.png"), ReadText(folder / "plain.png"));
}

// A grid of sky, columns by rows.
std::string SkyLevel(int columns, int rows) {
    std::string text = std::to_string(columns) + " " + std::to_string(rows) + "\n";
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) text += "0 ";
        text += "\n";
    }
    return text + "1\nsky.jpg S\n";
}

// 341 by 9 tiles at scale 8 is 65472 by 1728 pixels: refused before drawing.
TEST_F(Render, ScaledPictureBeyondThePixelLimitIsRefused) {
    File("wide.txt", SkyLevel(341, 9));
    const RunResult result = RunWithoutDisplay({"--render", "wide.txt", "out.png", "--scale", "8"});
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.err,
              "platformer: wide.txt: at scale 8 the picture would be 65472 by 1728 pixels, more than the 67108864 "
              "a picture may have\n");
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

// Room for the program and a 26 by 42 level drawn at scale 1 (under 90 MB
// measured), but not for the 161 MB of its picture at scale 8.
constexpr int kAddressSpaceKiB = 128 * 1024;

TEST_F(Render, RunningOutOfMemoryEndsWithAMessageAndStatusOne) {
    // AddressSanitizer reserves terabytes of address space, and ends the
    // program itself when an allocation fails: no std::bad_alloc to catch.
    if (kAddressSanitizer) GTEST_SKIP() << "a memory limit cannot be tested under AddressSanitizer";
    File("large.txt", SkyLevel(26, 42));
    const std::string command = "ulimit -v " + std::to_string(kAddressSpaceKiB) + "; exec timeout 60 '" +
                                LUMEN_BINARY_DIR + "/platformer' --render large.txt out.png --scale 8 2>stderr.txt";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(ReadText(folder / "stderr.txt"), "platformer: out of memory, so the command stopped\n");
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

struct BadRender {
    const char* name;
    std::vector<std::string> arguments;
    int status;
};

void PrintTo(const BadRender& c, std::ostream* out) { *out << c.name; }

class RenderRefuses : public Render, public ::testing::WithParamInterface<BadRender> {};

TEST_P(RenderRefuses, WithAReasonAndStatus) {
    const RunResult result = RunWithoutDisplay(GetParam().arguments);
    EXPECT_EQ(result.exitStatus, GetParam().status);
    EXPECT_NE(result.err, "");
    EXPECT_FALSE(fs::exists(folder / "out.png"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderRefuses,
    ::testing::Values(BadRender{"no_output_name", {"--render", "level.txt"}, 2},
                      BadRender{"scale_zero", {"--render", "level.txt", "out.png", "--scale", "0"}, 2},
                      BadRender{"scale_not_a_number", {"--render", "level.txt", "out.png", "--scale", "two"}, 2},
                      BadRender{"unknown_option", {"--render", "level.txt", "out.png", "--big"}, 2},
                      BadRender{"missing_level", {"--render", "nowhere.txt", "out.png"}, 1}),
    [](const ::testing::TestParamInfo<BadRender>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e

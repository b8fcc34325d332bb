// A frame draws only the cells that can show: the span of cells along one
// axis, and a frame's pixels against every cell of the grid drawn in order.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/game_fixture.h"
#include "game/play/visible_cells.h"
#include "kit/png_writer.h"

namespace {

struct SpanCase {
    const char* name;
    std::int64_t origin, step;
    int count;
    std::int64_t reach, extent;
    int first, last;
};

void PrintTo(const SpanCase& c, std::ostream* out) { *out << c.name; }

class Span : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Span, HoldsExactlyTheCellsThatTouchTheArea) {
    const SpanCase& c = GetParam();
    const CellSpan span = VisibleCells(c.origin, c.step, c.count, c.reach, c.extent);
    EXPECT_EQ(span.first, c.first);
    EXPECT_EQ(span.last, c.last);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Span,
    ::testing::Values(SpanCase{"all_inside", 0, 24, 10, 24, 640, 0, 10},
                      // Cell 3 ends at -4, cell 4 at 20; cell 30 starts at 620, cell 31 at 644.
                      SpanCase{"scrolled", -100, 24, 100, 24, 640, 4, 31},
                      SpanCase{"edges_exact", -24, 24, 100, 24, 48, 1, 3},
                      // Cell 1's 60 pixels end at -16, cell 2's at 8.
                      SpanCase{"picture_wider_than_a_cell", -100, 24, 100, 60, 640, 2, 31},
                      SpanCase{"grid_right_of_the_area", 700, 24, 100, 24, 640, 0, 0},
                      SpanCase{"grid_left_of_the_area", -10000, 24, 100, 24, 640, 100, 100},
                      SpanCase{"grid_below_the_area", 480, 24, 2048, 24, 480, 0, 0},
                      SpanCase{"largest_grid_far_off", -2147483647, 24, 4194304, 65535, 640, 4194304, 4194304},
                      SpanCase{"no_step_draws_all", 0, 0, 7, 24, 640, 0, 7}),
    [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

// A picture with a clear, a half-covering and an opaque part, `width` by `height`.
void WritePicture(const std::string& name, int width, int height, std::uint8_t red) {
    std::vector<std::uint8_t> pixels(std::size_t(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* p = &pixels[(std::size_t(y) * width + x) * 4];
            p[0] = red;
            p[1] = std::uint8_t(x * 4);
            p[2] = std::uint8_t(y * 6);
            p[3] = x < width / 4 ? 0 : x < width / 2 ? 128 : 255;
        }
    std::string why;
    ASSERT_TRUE(SavePng(name, width, height, pixels.data(), PIXELS_RGBA, why)) << why;
}

// 100 by 60 cells of three tiles, one reaching over its neighbours to the
// right and below: a cell left of or above the window still shows there.
class CulledFrame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        WritePicture("big.png", 60, 40, 200);
        WritePicture("tile.png", 24, 24, 90);
        WritePicture("dot.png", 10, 10, 30);
        std::string text = "100 60\n";
        for (int r = 0; r < 60; ++r)
            for (int c = 0; c < 100; ++c) text += std::to_string((c * 7 + r * 3) % 4) + (c < 99 ? " " : "\n");
        level = BuildLevel(text + "3\nbig.png S\ntile.png S\ndot.png S\n");
    }

    // The frame as drawing every cell in order made it: black, then each cell.
    Picture EveryCellDrawn(int left, int top) {
        window& win = SharedWindow();
        win.SetPen(BLACK, 1);
        win.SetBrush(BLACK);
        win.DrawRectangle(0, 0, win.ClientWidth(), win.ClientHeight(), FILLED, 0, 0);
        LevelTestAccess access(*level);
        for (int c = 0; c < access.Columns(); ++c)
            for (int r = 0; r < access.Rows(); ++r) level->DrawTile(access.Cell(c, r).index, left + c * 24, top + r * 24);
        return BufferOf(win);
    }

    std::unique_ptr<Level> level;
};

TEST_F(CulledFrame, ShowsWhatDrawingEveryCellShows) {
    LevelTestAccess access(*level);
    ASSERT_EQ(access.Player()->Width(), 0) << "the frame is its background and cells alone";
    const int offsets[][2] = {{284, 36}, {-37, -11}, {613, 470}, {-1790, -995}, {-2390, -1430}, {-2401, 5}, {5, -1445}};
    for (const auto& offset : offsets) {
        access.OffsetX() = offset[0];
        access.OffsetY() = offset[1];
        level->DrawFrame();
        const Picture frame = BufferOf(SharedWindow());
        EXPECT_TRUE(frame == EveryCellDrawn(offset[0], offset[1])) << offset[0] << ", " << offset[1];
    }
}

}  // namespace

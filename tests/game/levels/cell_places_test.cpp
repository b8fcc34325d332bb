// The places of chosen grid cells, found again after reading: the text
// format's tokens as the reader takes them, and a map's layer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/game_fixture.h"
#include "game/levels/level_source.h"

namespace {

std::vector<std::string> Shown(const std::vector<TokenPlace>& places) {
    std::vector<std::string> shown;
    for (const TokenPlace& at : places) shown.push_back(std::to_string(at.line) + ":" + std::to_string(at.column));
    return shown;
}

struct PlacesCase {
    const char* name;
    std::string text;
    std::vector<std::size_t> cells;
    std::vector<std::string> places;  // "LINE:COLUMN" of each cell
};

void PrintTo(const PlacesCase& c, std::ostream* out) { *out << c.name; }

class TextCellPlaces : public KitTest, public ::testing::WithParamInterface<PlacesCase> {};

// The same places from the text and from its file, as the reader's findings give them.
TEST_P(TextCellPlaces, AreWhereTheReaderTookEachNumber) {
    const PlacesCase& c = GetParam();
    std::vector<rules::Finding> findings;
    const rules::LevelSource fromText = rules::ReadLevelText(c.text, &findings);
    ASSERT_NE(fromText.cellPlaces, nullptr);
    EXPECT_EQ(Shown(fromText.cellPlaces->Find(c.cells)), c.places);
    WriteFile("level.txt", c.text);
    const rules::LevelSource fromFile = rules::ReadLevelFile("level.txt", &findings);
    ASSERT_NE(fromFile.cellPlaces, nullptr);
    EXPECT_EQ(Shown(fromFile.cellPlaces->Find(c.cells)), c.places);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextCellPlaces,
    ::testing::Values(
        PlacesCase{"rows_on_lines", "3 2\n0 1 2\n3 4 5\n1\na.png S\n", {0, 2, 4}, {"2:1", "2:5", "3:3"}},
        PlacesCase{"ragged_spacing", "3 2 7\n\t 10  -2\r\n0x1F\r5 6\n1\na.png S\n", {0, 1, 2, 3, 5},
                   {"1:5", "2:3", "2:7", "3:1", "4:3"}},
        PlacesCase{"leading_zero_splits", "2 2\n08 1 2\n1\na.png S\n", {0, 1, 2, 3}, {"2:1", "2:2", "2:4", "2:6"}},
        PlacesCase{"cells_past_the_end", "2 2\n1 2\n", {1, 2, 3}, {"2:3", "1:1", "1:1"}}),
    [](const ::testing::TestParamInfo<PlacesCase>& info) { return std::string(info.param.name); });

class MapCellPlaces : public KitTest {};

// A CSV layer's cells are placed at their gids.
TEST_F(MapCellPlaces, AreTheLayersGids) {
    std::filesystem::create_directory("maps");
    WriteFile("maps/level.tmx",
              "<map orientation=\"orthogonal\" width=\"2\" height=\"2\">\n<tileset firstgid=\"1\">\n"
              "<tile id=\"0\"><image source=\"a.png\"/></tile>\n</tileset>\n"
              "<layer width=\"2\" height=\"2\"><data encoding=\"csv\">\n1,1,\n1,1\n</data></layer>\n</map>\n");
    std::vector<rules::Finding> findings;
    const rules::LevelSource level = rules::ReadLevelFile("maps/level.tmx", &findings);
    ASSERT_NE(level.cellPlaces, nullptr);
    EXPECT_EQ(Shown(level.cellPlaces->Find({0, 3})), (std::vector<std::string>{"6:1", "7:3"}));
}

// A level read without findings keeps nothing to place its cells with.
TEST(CellPlaces, AreKeptOnlyWhenFindingsAreAsked) {
    EXPECT_EQ(rules::ReadLevelText("2 1\n0 0\n1\na.png S\n").cellPlaces, nullptr);
}

}  // namespace

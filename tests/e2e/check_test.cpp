// `platformer --check`: a table of small broken levels, each with the exact
// lines the checker must print, its summary line and exit status; the demo
// levels and the example level of docs/levels.md pass without a finding.
#include <sys/stat.h>

#include "e2e_support.h"

namespace e2e {
namespace {

// A winnable level: the player stands on the wall row at (1, 8) and walks
// right to the goal. Line 1 is the size, lines 2 to 11 the grid, line 12 the
// tile count, lines 13 to 15 the tiles.
std::vector<std::string> GoodLevel() {
    // The line numbers in the expected messages are counted from this layout of fifteen lines, so
    // a line added or dropped here shifts the numbers that most table cases expect.
    std::vector<std::string> lines{"4 10"};
    for (int row = 0; row < 8; ++row) lines.push_back("0 0 0 0");
    lines.insert(lines.end(), {"0 0 0 2", "1 1 1 1", "3", "tiles/air.png S", "tiles/earth.jpg W", "tiles/goal.png G"});
    return lines;
}

// The good level with lines replaced (by line number from 1), "" removing one.
std::string LevelWith(const std::map<int, std::string>& edits, const std::string& tail = "") {
    std::string text;
    const std::vector<std::string> lines = GoodLevel();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The vector counts from 0 and the edits from 1. An edit for a line past 15 matches
        // nothing and is dropped silently; text after the tile set has to come in through the
        // tail.
        const auto edit = edits.find(int(i) + 1);
        if (edit == edits.end()) text += lines[i] + "\n";
        else if (!edit->second.empty()) text += edit->second + "\n";
    }
    return text + tail;
}

// The good level as a TMX map in "maps/", its pictures named from there, the
// goal cell (3, 8) holding `goalGid` (line 16, column 7), the air tile of
// kind `airKind` (none when empty).
std::string GoodMap(const std::string& goalGid = "3", const std::string& airKind = "S") {
    std::string tiles, csv;
    // The order sets the ids 0, 1 and 2. With firstgid 1 the grid names them as 1, 2 and 3, one
    // more than the same tiles have in the text level.
    const std::string tileset[][2] = {{"air.png", airKind}, {"earth.jpg", "W"}, {"goal.png", "G"}};
    for (int i = 0; i < 3; ++i) {
        // An empty kind leaves out the whole properties element and not just its value, so the
        // checker meets a tile without the property, which it reports as a warning and reads as
        // scenery.
        const std::string kind = tileset[i][1].empty() ? "" : "<properties><property name=\"kind\" value=\"" +
                                                                  tileset[i][1] + "\"/></properties>";
        tiles += "<tile id=\"" + std::to_string(i) + "\">" + kind + "<image source=\"../tiles/" + tileset[i][0] +
                 "\"/></tile>\n";
    }
    for (int row = 0; row < 8; ++row) csv += "1,1,1,1,\n";
    csv += "1,1,1," + goalGid + ",\n2,2,2,2";
    return "<map orientation=\"orthogonal\" width=\"4\" height=\"10\">\n<tileset firstgid=\"1\">\n" + tiles +
           "</tileset>\n<layer width=\"4\" height=\"10\"><data encoding=\"csv\">\n" + csv + "\n</data></layer>\n</map>\n";
}

// One row of the table: the files to write, the command line to run on them, and what the checker
// must then print and return. The name also becomes the test's name, so it has to be unique and
// made of letters, digits and underscores.
struct CheckCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> paths;  // after --check
    std::vector<std::string> lines;  // printed, in order
    // The exit status is 1 as soon as one finding is an error, and 0 when there are only warnings
    // or nothing at all.
    int status;
    // A level file named on the command line counts even when it cannot be opened, as in
    // "a_missing_level_file". One named in a list that cannot be opened does not count, so
    // "misspelt_level_name_in_the_list" expects 0.
    std::size_t levels = 1;  // level files looked at, as the summary counts them
};

// GoogleTest finds this by its name and argument type and uses it to show a failing parameter.
// Without it the struct would be printed as raw bytes.
void PrintTo(const CheckCase& c, std::ostream* out) { *out << c.name; }

// The summary line for the findings printed.
std::string Summary(std::size_t levels, const std::vector<std::string>& lines) {
    // A line is an error if it holds ": error: "; what is left over is taken to be a warning. The
    // two counts therefore always add up to the number of lines.
    const auto errors = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string& line) { return line.find(": error: ") != std::string::npos; });
    // Zero is written as "no" with the plural, one takes the singular: 0, 1 and 2 give "no
    // errors", "1 error" and "2 errors".
    const auto counted = [](std::size_t count, const std::string& noun) {
        return count == 0 ? "no " + noun + "s" : std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
    };
    // Two levels with five warnings give "2 levels checked: no errors, 5 warnings", the line that
    // "output_sorted_by_file_line_and_column" expects.
    return counted(levels, "level") + " checked: " + counted(std::size_t(errors), "error") + ", " +
           counted(lines.size() - std::size_t(errors), "warning") + "\n";
}

// The newline at the end of the text starts no further line, so "a\nb\n" gives two entries. Empty
// output gives an empty list, which is what the cases without findings compare with.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Fixture for the checker's tests. The levels name their pictures relative to their own folder, so
// a test with levels in the run's folder calls TilePictures() before the checker runs.
class Check : public GameRun {
protected:
    // The demo's tile pictures, plus a wide one, a text file posing as PNG
    // and a FIFO (which no one ever writes to).
    void TilePictures() {
        // The copy comes first because it creates the "tiles" folder, without which mkfifo below
        // would fail. It refuses to overwrite files, so a test may call this helper only once.
        fs::copy(fs::path(LUMEN_SOURCE_DIR) / "demo" / "tiles", folder / "tiles");
        File("tiles/text.png", "I am a text file, not a picture.\n");
        // Opening a FIFO for reading waits until someone writes to it, so a checker that simply
        // opened the picture would hang here. A failed ASSERT leaves only this helper; the calling
        // test goes on.
        ASSERT_EQ(mkfifo((folder / "tiles" / "pipe.png").c_str(), 0600), 0);
        // The height is right and only the width is off, so the size warning has to look at both:
        // 32 by 24 where 24 by 24 is wanted.
        Solid("tiles/wide.png", "red", 32, 24);
    }
};

// Joins the fixture with the table, so that each case runs as a test of its own.
class CheckTable : public Check, public ::testing::WithParamInterface<CheckCase> {};

// The whole output is compared as a list, so a missing, extra or misplaced line fails the case
// just as a wrong word does.
TEST_P(CheckTable, PrintsTheExactLinesAndStatus) {
    const CheckCase& c = GetParam();
    TilePictures();
    for (const auto& [name, text] : c.files) File(name, text);
    std::vector<std::string> arguments{"--check"};
    // With no paths the option stands alone, and the checker then looks for "levels.txt" in the
    // working folder, as "no_list_in_the_working_folder" shows.
    arguments.insert(arguments.end(), c.paths.begin(), c.paths.end());
    const RunResult result = RunWithoutDisplay(arguments);
    EXPECT_EQ(Lines(result.out), c.lines);
    EXPECT_EQ(result.exitStatus, c.status);
    // The summary is built from the expected lines, not from the printed ones, so a wrong count is
    // caught independently of what went to standard output.
    EXPECT_EQ(result.err, Summary(c.levels, c.lines));
}

// Ends the message about a word found where a number belongs. As the numbers after it would be
// read as 0 too, these cases expect that one line and no follow-up findings for the file.
const std::string kNumberNote = "; the game reads 0 for it and for every number after it";

INSTANTIATE_TEST_SUITE_P(
    Mistakes, CheckTable,
    ::testing::Values(
        CheckCase{"good_level", {{"level.txt", LevelWith({})}}, {"level.txt"}, {}, 0},
        CheckCase{"map_beside_a_text_level_in_a_list",
                  {{"levels.txt", "2\nlevel.txt\nmaps/level.tmx\n"}, {"level.txt", LevelWith({})},
                   {"maps/level.tmx", GoodMap()}},
                  {"levels.txt"}, {}, 0, 2},
        CheckCase{"map_with_a_flipped_tile",
                  {{"maps/level.tmx", GoodMap("2147483651")}},
                  {"maps/level.tmx"},
                  {"maps/level.tmx:16:7: error: cell (3, 8) holds a flipped or rotated tile; the game draws tiles "
                   "only as they are: clear its flips"},
                  1},
        CheckCase{"map_tile_without_a_kind",
                  {{"maps/level.tmx", GoodMap("3", "")}},
                  {"maps/level.tmx"},
                  {"maps/level.tmx:3:1: warning: tile 0 (gid 1) has no \"kind\" property, so it is read as scenery (S)"},
                  0},
        CheckCase{"misspelt_picture_name",
                  {{"level.txt", LevelWith({{14, "tiles/earht.jpg W"}})}},
                  {"level.txt"},
                  {"level.txt:14:1: error: the picture \"tiles/earht.jpg\" of tile 1 cannot be opened: No such file "
                   "or directory"},
                  1},
        CheckCase{"index_beyond_the_tile_set",
                  {{"level.txt", LevelWith({{2, "0 0 7 0"}})}},
                  {"level.txt"},
                  {"level.txt:2:5: warning: the tile index of cell (2, 0) is 7, outside the tile set (0 to 2): drawn "
                   "as errPic.jpg and passable"},
                  0},
        CheckCase{"grid_one_row_short",
                  {{"level.txt", LevelWith({{2, ""}})}},
                  {"level.txt"},
                  {"level.txt:11:1: error: row 9 has 1 number, the grid is 4 wide"},
                  1},
        CheckCase{"row_one_number_short",
                  {{"level.txt", LevelWith({{5, "0 0 0"}})}},
                  {"level.txt"},
                  {"level.txt:5:1: error: row 3 has 3 numbers, the grid is 4 wide"},
                  1},
        CheckCase{"row_one_number_long",
                  {{"level.txt", LevelWith({{4, "0 0 0 0 0"}})}},
                  {"level.txt"},
                  {"level.txt:4:9: error: row 2 has 5 numbers, the grid is 4 wide"},
                  1},
        CheckCase{"findings_before_a_ragged_row_are_kept",
                  {{"level.txt", LevelWith({{3, "0 0 0 00"}, {9, "0 0 0 0 0 0"}})}},
                  {"level.txt"},
                  {"level.txt:3:7: warning: \"00\" has a leading 0 and is read as octal: 0; write it without the 0",
                   "level.txt:9:9: error: row 7 has 6 numbers, the grid is 4 wide"},
                  1},
        CheckCase{"a_grid_written_on_one_line_is_not_judged_by_its_lines",
                  {{"level.txt", "4 10 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 2 1 1 1\n"
                                 "3 tiles/air.png S tiles/earth.jpg W tiles/goal.png G\n"}},
                  {"level.txt"},
                  {"level.txt:2:3: error: expected the tile count, a number, but found \"tiles/air.png\"" +
                   kNumberNote},
                  1},
        CheckCase{"letter_without_a_rule",
                  {{"level.txt", LevelWith({{13, "tiles/air.png Q"}})}},
                  {"level.txt"},
                  {"level.txt:13:15: warning: the type letter 'Q' of tile 0 has no rule, so the tile is passable "
                   "scenery; the letters are B (brick), W (wall), G (goal), T (trap), F (broken brick) and S "
                   "(scenery)"},
                  0},
        CheckCase{"output_sorted_by_file_line_and_column",
                  {{"levels.txt", "2\nb.txt\na.txt\nextra\n"},
                   {"a.txt", LevelWith({{13, "tiles/air.png Q"}, {2, "0 0 0 07"}})},
                   {"b.txt", LevelWith({{13, "tiles/air.png s"}})}},
                  {},
                  {"a.txt:2:7: warning: \"07\" has a leading 0 and is read as octal: 7; write it without the 0",
                   "a.txt:2:7: warning: the tile index of cell (3, 0) is 7, outside the tile set (0 to 2): drawn as "
                   "errPic.jpg and passable",
                   "a.txt:13:15: warning: the type letter 'Q' of tile 0 has no rule, so the tile is passable "
                   "scenery; the letters are B (brick), W (wall), G (goal), T (trap), F (broken brick) and S "
                   "(scenery)",
                   "b.txt:13:15: warning: the type letter 's' of tile 0 is scenery: letters are case-sensitive; did "
                   "you mean 'S'?",
                   "levels.txt:4:1: warning: text after the last level name is not read: \"extra\""},
                  0,
                  2},
        CheckCase{"letter_in_the_grid",
                  {{"level.txt", LevelWith({{5, "0 0 x 0"}})}},
                  {"level.txt"},
                  {"level.txt:5:5: error: expected the tile index of cell (2, 3), a number, but found \"x\"" +
                   kNumberNote},
                  1},
        CheckCase{"misspelt_level_name_in_the_list",
                  {{"levels.txt", "1\nlevel.tx\n"}, {"level.txt", LevelWith({})}},
                  {},
                  {"levels.txt:2:1: error: the level file \"level.tx\" cannot be opened: No such file or directory"},
                  1,
                  0},
        CheckCase{"text_file_named_png",
                  {{"level.txt", LevelWith({{13, "tiles/text.png S"}})}},
                  {"level.txt"},
                  {"level.txt:13:1: error: the picture \"tiles/text.png\" of tile 0 cannot be decoded as PNG: Not a "
                   "PNG file (it does not begin with the PNG signature)"},
                  1},
        CheckCase{"fifo_named_png",
                  {{"level.txt", LevelWith({{13, "tiles/pipe.png S"}})}},
                  {"level.txt"},
                  {"level.txt:13:1: error: the picture \"tiles/pipe.png\" of tile 0 cannot be opened: it is a FIFO, "
                   "not a regular file"},
                  1},
        CheckCase{"the_old_readme_example_starts_outside_its_grid",
                  {{"level.txt", "4 3\n0 0 0 2\n0 0 0 1\n1 1 1 1\n3\ntiles/air.png s\ntiles/earth.jpg W\n"
                                 "tiles/goal.png G\n"}},
                  {"level.txt"},
                  {"level.txt:1:1: error: the start cell (1, 8) is outside the 4 by 3 grid, so the level is lost in "
                   "its first frame; a grid needs at least 2 columns and 9 rows",
                   "level.txt:6:15: warning: the type letter 's' of tile 0 is scenery: letters are case-sensitive; "
                   "did you mean 'S'?"},
                  1},
        CheckCase{"grid_width_not_a_number",
                  {{"level.txt", LevelWith({{1, "four 10"}})}},
                  {"level.txt"},
                  {"level.txt:1:1: error: expected the grid width, a number, but found \"four\"" + kNumberNote},
                  1},
        CheckCase{"tile_count_not_a_number",
                  {{"level.txt", LevelWith({{12, "three"}})}},
                  {"level.txt"},
                  {"level.txt:12:1: error: expected the tile count, a number, but found \"three\"" + kNumberNote},
                  1},
        CheckCase{"grid_ends_with_the_file",
                  {{"level.txt", "4 10\n0 0\n"}},
                  {"level.txt"},
                  {"level.txt:3:1: error: the grid ends early: 40 tile indices (4 by 10) expected, 2 found"},
                  1},
        CheckCase{"tile_set_ends_with_the_file",
                  {{"level.txt", LevelWith({{12, "4"}})}},
                  {"level.txt"},
                  {"level.txt:16:1: error: the tile set ends early: 4 tiles expected, 3 found"},
                  1},
        CheckCase{"negative_grid_width",
                  {{"level.txt", "-4 10\n"}},
                  {"level.txt"},
                  {"level.txt:1:1: error: the grid width is -4; it must be 1 or more",
                   "level.txt:2:1: error: expected the tile count, a number, but the file ends"},
                  1},
        CheckCase{"absurd_grid_size",
                  {{"level.txt", "70000 70000\n"}},
                  {"level.txt"},
                  {"level.txt:1:1: error: the grid is 70000 by 70000, 4900000000 cells; the game holds at most "
                   "4194304",
                   "level.txt:2:1: error: expected the tile count, a number, but the file ends"},
                  1},
        CheckCase{"absurd_tile_count",
                  {{"level.txt", LevelWith({{12, "70000"}})}},
                  {"level.txt"},
                  {"level.txt:12:1: error: the tile count is 70000; it must be from 1 to 65536"},
                  1},
        CheckCase{"number_with_a_leading_0",
                  {{"level.txt", LevelWith({{12, "03"}})}},
                  {"level.txt"},
                  {"level.txt:12:1: warning: \"03\" has a leading 0 and is read as octal: 3; write it without the 0"},
                  0},
        CheckCase{"octal_number_shifts_the_grid",
                  {{"level.txt", LevelWith({{1, "4 010"}})}},
                  {"level.txt"},
                  {"level.txt:1:3: warning: \"010\" has a leading 0 and is read as octal: 8; write it without the 0",
                   "level.txt:10:1: error: the tile count is 0; it must be from 1 to 65536"},
                  1},
        CheckCase{"lower_case_rule_letter",
                  {{"level.txt", LevelWith({{15, "tiles/goal.png g"}})}},
                  {"level.txt"},
                  {"level.txt:1:1: warning: no cell of the grid holds a goal tile (letter \"G\")",
                   "level.txt:1:1: error: the level cannot be won: no keys lead from the start cell to a goal",
                   "level.txt:15:16: warning: the type letter 'g' of tile 2 is scenery: letters are case-sensitive; "
                   "did you mean 'G'?"},
                  1},
        CheckCase{"no_goal_tile",
                  {{"level.txt", LevelWith({{10, "0 0 0 0"}})}},
                  {"level.txt"},
                  {"level.txt:1:1: warning: no cell of the grid holds a goal tile (letter \"G\")",
                   "level.txt:1:1: error: the level cannot be won: no keys lead from the start cell to a goal"},
                  1},
        CheckCase{"bricks_but_no_F_tile",
                  {{"level.txt", LevelWith({{12, "4"}}, "tiles/brick.jpg B\n").replace(5, 7, "3 0 0 0")}},
                  {"level.txt"},
                  {"level.txt:12:1: warning: the grid has bricks (letter \"B\") but the tile set has no \"F\" tile: a "
                   "broken brick shows errPic.jpg"},
                  0},
        CheckCase{"picture_not_24_by_24",
                  {{"level.txt", LevelWith({{13, "tiles/wide.png S"}})}},
                  {"level.txt"},
                  {"level.txt:13:1: warning: the picture \"tiles/wide.png\" of tile 0 is 32 by 24 pixels; tiles are "
                   "24 by 24"},
                  0},
        CheckCase{"picture_ending_neither_jpeg_nor_png",
                  {{"level.txt", LevelWith({{13, "tiles/air.gif S"}})}},
                  {"level.txt"},
                  {"level.txt:13:1: warning: the picture name \"tiles/air.gif\" of tile 0 ends in neither jpg nor png "
                   "(JPG, Jpg, jpg, PNG, Png, png): the game cannot load it"},
                  0},
        CheckCase{"text_after_the_tile_set",
                  {{"level.txt", LevelWith({}, "  extra words\n")}},
                  {"level.txt"},
                  {"level.txt:16:3: warning: text after the tile set is not read: \"extra\""},
                  0},
        CheckCase{"goal_behind_a_wall_too_high",
                  {{"level.txt", LevelWith({{6, "0 0 1 0"}, {7, "0 0 1 0"}, {8, "0 0 1 0"}, {9, "0 0 1 0"},
                                            {10, "0 0 1 2"}})}},
                  {"level.txt"},
                  {"level.txt:1:1: error: the level cannot be won: no keys lead from the start cell to a goal"},
                  1},
        CheckCase{"list_ends_early",
                  {{"levels.txt", "3\nlevel.txt\n"}, {"level.txt", LevelWith({})}},
                  {"levels.txt"},
                  {"levels.txt:3:1: error: the list ends early: 3 level names expected, 1 found"},
                  1},
        CheckCase{"list_count_not_a_number",
                  {{"levels.txt", "level.txt\n"}},
                  {"."},
                  {"./levels.txt:1:1: error: expected the level count, a number, but found \"level.txt\"" +
                   kNumberNote},
                  1,
                  0},
        CheckCase{"a_folder_means_its_list",
                  {{"game/levels.txt", "1\nlevel.txt\n"}, {"game/level.txt", LevelWith({{14, "tiles/earth.jpg W"}})}},
                  {"game"},
                  {"game/level.txt:13:1: error: the picture \"tiles/air.png\" of tile 0 cannot be opened: No such file "
                   "or directory",
                   "game/level.txt:14:1: error: the picture \"tiles/earth.jpg\" of tile 1 cannot be opened: No such "
                   "file or directory",
                   "game/level.txt:15:1: error: the picture \"tiles/goal.png\" of tile 2 cannot be opened: No such "
                   "file or directory"},
                  1},
        CheckCase{"no_list_in_the_working_folder",
                  {},
                  {},
                  {"levels.txt:1:1: error: the level list cannot be opened: No such file or directory"},
                  1,
                  0},
        CheckCase{"a_missing_level_file",
                  {},
                  {"nowhere.txt"},
                  {"nowhere.txt:1:1: error: the level file cannot be opened: No such file or directory"},
                  1}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The demo brings its own tile pictures, so this test does not call TilePictures(): the checker
// has to find them from the demo's folder and not from the working one.
TEST_F(Check, EveryDemoLevelPassesWithOnlyTheSummary) {
    const RunResult result = RunWithoutDisplay({"--check", std::string(LUMEN_SOURCE_DIR) + "/demo"});
    EXPECT_EQ(result.out, "");
    // The count is fixed, so adding a level to the demo's list or taking one out means changing it
    // here too. It also keeps the test from passing on an empty list.
    EXPECT_EQ(result.err, "12 levels checked: no errors, no warnings\n");
    EXPECT_EQ(result.exitStatus, 0);
}

// A FIFO with no writer or a folder where a level file or list belongs is
// refused at once, as a missing file is.
TEST_F(Check, OnlyRegularFilesAreRead) {
    // This FIFO is reached as the list of the folder ".", the next one as a level file. Checking
    // the file's type only after a blocking open would leave the program waiting for ever.
    ASSERT_EQ(mkfifo((folder / "levels.txt").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo((folder / "fifo.txt").c_str(), 0600), 0);
    fs::create_directory(folder / "sub");
    // Names in a list are resolved from the list's own folder, so "../" is needed to get from
    // "list/" to the FIFO and the folder beside it.
    File("list/levels.txt", "2\n../fifo.txt\n../sub\n");
    const RunResult result = RunWithoutDisplay({"--check", ".", "fifo.txt", "list/levels.txt"});
    // A folder is reported with the system's own words, "Is a directory", while a FIFO gets the
    // checker's "it is not a regular file". The lines come sorted by path.
    const std::vector<std::string> lines{
        "./levels.txt:1:1: error: the level list cannot be opened: it is not a regular file",
        "fifo.txt:1:1: error: the level file cannot be opened: it is not a regular file",
        "list/levels.txt:2:1: error: the level file \"../fifo.txt\" cannot be opened: it is not a regular file",
        "list/levels.txt:3:1: error: the level file \"../sub\" cannot be opened: Is a directory"};
    EXPECT_EQ(Lines(result.out), lines);
    // Only "fifo.txt" counts as a level, since it was named on the command line. The unreadable
    // list adds none, nor do the two entries that could not be opened.
    EXPECT_EQ(result.err, "1 level checked: 4 errors, no warnings\n");
    EXPECT_EQ(result.exitStatus, 1);
}

// The example level of the guide to making levels, the block after its
// "example level" mark, checked in with the demo's tile pictures.
TEST_F(Check, TheLevelGuidesExampleLevelIsPlayable) {
    const std::string guide = ReadText(fs::path(LUMEN_SOURCE_DIR) / "docs" / "levels.md");
    // The search text includes the opening fence and its newline, so the mark must stand directly
    // above a block whose fence names no language.
    const std::size_t mark = guide.find("<!-- example level -->\n```\n");
    ASSERT_NE(mark, std::string::npos);
    // Looks for the fence after the mark, then for the end of that fence's line, and steps one
    // past it to the first character of the level. The assertion above makes sure the mark exists
    // before it is used as a position.
    const std::size_t start = guide.find('\n', guide.find("```", mark)) + 1;
    const std::size_t end = guide.find("```", start);
    ASSERT_NE(end, std::string::npos);
    TilePictures();
    // The text runs up to the closing fence and keeps the newline before it, so the file ends as
    // an ordinary text file does.
    File("example.txt", guide.substr(start, end - start));
    const RunResult result = RunWithoutDisplay({"--check", "example.txt"});
    // Empty output means more than a readable file: a level that cannot be won, or a picture that
    // is missing or of the wrong size, would print a line here.
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "1 level checked: no errors, no warnings\n");
    EXPECT_EQ(result.exitStatus, 0);
}

// Room for the program and a small level (under 28 MB), not for the 4
// million cells of a large one (over 44 MB in all).
constexpr int kCheckAddressSpaceKiB = 36 * 1024;

// The level that does not fit is that level's error; the list's other levels are still checked.
TEST_F(Check, ALevelTooLargeForMemoryIsItsOwnError) {
    // AddressSanitizer reserves a huge range of addresses for its own bookkeeping, so under the
    // limit the program could not even start.
    if (kAddressSanitizer) GTEST_SKIP() << "a memory limit cannot be tested under AddressSanitizer";
    // 2048 by 2048 is 4194304 cells, exactly the most the game holds. The size itself is therefore
    // accepted and only the memory runs out; one row more would give the error about the grid's
    // size instead.
    std::string large = "2048 2048\n";
    // One row is 2048 times "0 " and a newline, 4097 bytes. It is built once and appended 2048
    // times, which makes a file of about 8.4 MB.
    const std::string row = [] {
        std::string zeros;
        for (int i = 0; i < 2048; ++i) zeros += "0 ";
        return zeros + "\n";
    }();
    for (int i = 0; i < 2048; ++i) large += row;
    File("large.txt", large + "1\nsky.png S\n");
    // This level fits in memory but has mistakes of its own; its 3 by 1 grid, for one, does not
    // hold the start cell (1, 8). Its findings are the proof that it was checked.
    File("small.txt", "3 1\n0 0 0\n1\nsky.png S\n");
    // The large level comes first, so the small one is reached only if the checker carries on
    // after running out of memory.
    File("levels.txt", "2\nlarge.txt\nsmall.txt\n");
    // The limit, in KiB, is set in the shell that system() starts, so it binds the checker and not
    // the test itself. The timeout turns a hang into exit status 124, which fails the test. The
    // file names are relative, so the working directory has to be the run's folder.
    const std::string command = "ulimit -v " + std::to_string(kCheckAddressSpaceKiB) + "; exec timeout 60 '" +
                                LUMEN_BINARY_DIR + "/platformer' --check levels.txt >stdout.txt 2>stderr.txt";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not the exit code, so it has to be seen to be a normal exit
    // before the code is taken out of it.
    ASSERT_TRUE(WIFEXITED(status)) << command;
    EXPECT_EQ(WEXITSTATUS(status), 1);
    const std::vector<std::string> lines = Lines(ReadText(folder / "stdout.txt"));
    // Calling front() on an empty vector is undefined, so the test stops here if nothing was
    // printed.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "large.txt:1:1: error: the level cannot be checked: out of memory");
    // Searching backwards from position 0 can match only at the very start, so this counts the
    // lines that begin with the small level's name.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.rfind("small.txt:", 0) == 0; }),
              3);
    // Here the summary is worked out from the lines actually printed, as the small level's
    // messages are not spelled out. Both levels count, also the one that did not fit.
    EXPECT_EQ(ReadText(folder / "stderr.txt"), Summary(2, lines));
}

// Status 2 sets a wrong command line apart from status 1, which means that the levels were checked
// and errors were found.
TEST_F(Check, AnOptionAfterCheckIsAWrongCommandLine) {
    const RunResult result = RunWithoutDisplay({"--check", "--verbose"});
    EXPECT_EQ(result.exitStatus, 2);
    // Something must be said on standard error, but the wording is left open.
    EXPECT_NE(result.err, "");
}

}  // namespace
}  // namespace e2e

// Tiled maps read as levels through the level reader: every layer encoding
// Tiled writes, tilesets embedded and external with their first gids,
// pictures renamed to the game's folder, and what the game cannot take
// refused at its line and column.
#include <filesystem>

#include "game/game_fixture.h"
#include "game/levels/level_source.h"

namespace {

// A 2 by 2 map of gids 1, 2 / 2, 1 with two tiles (a wall and scenery).
const char* const kCsvData = "<data encoding=\"csv\">\n1,2,\n2,1\n</data>";

std::string Tmx(const std::string& data, const std::string& mapAttributes = "orientation=\"orthogonal\"",
                const std::string& tileset = "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"24\" tileheight=\"24\">\n"
                                             " <tile id=\"0\"><properties><property name=\"kind\" value=\"W\"/>"
                                             "</properties><image source=\"../tiles/wall.png\"/></tile>\n"
                                             " <tile id=\"1\"><properties><property name=\"kind\" value=\"S\"/>"
                                             "</properties><image source=\"../tiles/air.png\"/></tile>\n"
                                             "</tileset>\n") {
    return "<?xml version=\"1.0\"?>\n<map version=\"1.8\" " + mapAttributes +
           " width=\"2\" height=\"2\" tilewidth=\"24\" tileheight=\"24\" infinite=\"0\">\n" + tileset +
           "<layer id=\"1\" name=\"tiles\" width=\"2\" height=\"2\">\n" + data + "\n</layer>\n</map>\n";
}

std::string Json(const std::string& data, const std::string& orientation = "orthogonal") {
    return "{\"orientation\": \"" + orientation +
           "\", \"width\": 2, \"height\": 2, \"infinite\": false,\n"
           " \"tilesets\": [{\"firstgid\": 1, \"tiles\": [\n"
           "  {\"id\": 0, \"image\": \"../tiles/wall.png\", \"properties\": [{\"name\": \"kind\", \"type\": "
           "\"string\", \"value\": \"W\"}]},\n"
           "  {\"id\": 1, \"image\": \"../tiles/air.png\", \"properties\": [{\"name\": \"kind\", \"value\": \"S\"}]}]}],\n"
           " \"layers\": [{\"type\": \"tilelayer\", \"width\": 2, \"height\": 2, " + data + "}]}\n";
}

// The limit the reader is held to. The message expected below spells out 64 and its column is
// computed from this value, so they change together.
constexpr int kMaxGroups = 64;

class MapReading : public KitTest {
protected:
    void SetUp() override {
        KitTest::SetUp();
        // Maps are kept one folder below the current one, so a picture written as
        // "../tiles/wall.png" in a map is expected as "tiles/wall.png" in the level.
        std::filesystem::create_directory("maps");
    }

    rules::LevelSource Read(const std::string& name, const std::string& text) {
        WriteFile("maps/" + name, text);
        // A test may read several maps, and ExpectTheLevel wants no findings, so those of an
        // earlier read must not stay.
        findings.clear();
        return rules::ReadLevelFile("maps/" + name, &findings);
    }

    // "LINE:COLUMN: error: TEXT" of each finding.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const rules::Finding& f : findings)
            lines.push_back(std::to_string(f.place.line) + ":" + std::to_string(f.place.column) +
                            (f.severity == rules::Severity::Error ? ": error: " : ": warning: ") + f.text);
        return lines;
    }

    // Checks for the one level that the accepted encodings share: gids 1, 2, 2, 1 as indices 0, 1,
    // 1, 0 and two tiles with their pictures and letters. A failed ASSERT leaves just this
    // function and the calling test goes on. The size is asserted before the tiles are indexed, so
    // a short list fails and is not read past its end.
    void ExpectTheLevel(const rules::LevelSource& level) {
        EXPECT_TRUE(findings.empty()) << ::testing::PrintToString(Lines());
        ASSERT_TRUE(level.gridHeld);
        EXPECT_EQ(level.columns, 2);
        EXPECT_EQ(level.rows, 2);
        EXPECT_EQ(level.indices, (std::vector<std::int32_t>{0, 1, 1, 0}));
        ASSERT_EQ(level.tiles.size(), 2u);
        EXPECT_EQ(level.tiles[0].picture, "tiles/wall.png");
        EXPECT_EQ(level.tiles[0].letter, 'W');
        EXPECT_EQ(level.tiles[1].picture, "tiles/air.png");
        EXPECT_EQ(level.tiles[1].letter, 'S');
    }

    std::vector<rules::Finding> findings;
};

struct EncodingCase {
    const char* name;
    std::string data;
};
void PrintTo(const EncodingCase& c, std::ostream* out) { *out << c.name; }

// The parameter comes in through an interface because MapReading is already the test class, which
// lets plain and parameterized tests share its helpers.
class MapEncodings : public MapReading, public ::testing::WithParamInterface<EncodingCase> {};

// The same four gids as Tiled writes them in each encoding.
INSTANTIATE_TEST_SUITE_P(
    TiledEncodings, MapEncodings,
    ::testing::Values(
        EncodingCase{"csv", kCsvData},
        EncodingCase{"base64", "<data encoding=\"base64\">\n   AQAAAAIAAAACAAAAAQAAAA==\n  </data>"},
        EncodingCase{"zlib", "<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYIJiRiAGAABMAAc=</data>"},
        EncodingCase{"gzip",
                     "<data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAAAA2NkYGBggmJGIAYAQyRxVBAAAAA=</data>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_P(MapEncodings, ReadsTheSameLevelFromTmx) { ExpectTheLevel(Read("level.tmx", Tmx(GetParam().data))); }

TEST_F(MapReading, ReadsJsonWithAnArrayOrBase64) {
    // Reads the two JSON forms under the two extensions, .tmj with an array of numbers and .json
    // with compressed text, and expects the same level as from TMX.
    ExpectTheLevel(Read("level.tmj", Json("\"data\": [1, 2, 2, 1]")));
    ExpectTheLevel(Read("level.json", Json("\"encoding\": \"base64\", \"compression\": \"zlib\", "
                                           "\"data\": \"eJxjZGBgYIJiRiAGAABMAAc=\"")));
}

// Two external tilesets, TSX and JSON, from their own folder, with first
// gids leaving a gap: the level's tiles follow in gid order.
TEST_F(MapReading, ResolvesGidsAcrossExternalTilesets) {
    std::filesystem::create_directory("sets");
    WriteFile("sets/a.tsx", "<tileset name=\"a\"><tile id=\"0\"><properties><property name=\"kind\" value=\"W\"/>"
                            "</properties><image source=\"wall.png\"/></tile></tileset>");
    WriteFile("sets/b.tsj", "{\"tiles\": [{\"id\": 2, \"image\": \"../air.png\"}]}");
    // A gid is the tileset's first gid plus the tile's id: 5 + 0 = 5 is the wall and 10 + 2 = 12
    // the tile from b.tsj. The gap between them takes no place in the level, so they become tiles
    // 0 and 1.
    const rules::LevelSource level =
        Read("level.tmx", Tmx("<data encoding=\"csv\">5,12,\n12,5</data>", "orientation=\"orthogonal\"",
                              "<tileset firstgid=\"5\" source=\"../sets/a.tsx\"/>\n"
                              "<tileset firstgid=\"10\" source=\"../sets/b.tsj\"/>\n"));
    ASSERT_EQ(level.tiles.size(), 2u);
    EXPECT_EQ(level.indices, (std::vector<std::int32_t>{0, 1, 1, 0}));
    // Pictures are named from the tileset file's folder, not the map's: "wall.png" beside
    // sets/a.tsx is "sets/wall.png", and "../air.png" seen from sets is "air.png".
    EXPECT_EQ(level.tiles[0].picture, "sets/wall.png");
    EXPECT_EQ(level.tiles[1].picture, "air.png");
    EXPECT_EQ(level.tiles[1].letter, 'S');
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "4:1: warning: tile 1 (gid 12) has no \"kind\" property, so it is read as scenery (S)"}));
}

// One tileset file named twice is one set of tiles at each first gid.
TEST_F(MapReading, ReadsATilesetNamedTwiceAsTwoTilesets) {
    WriteFile("maps/a.tsx", "<tileset name=\"a\"><tile id=\"0\"><properties><property name=\"kind\" value=\"W\"/>"
                            "</properties><image source=\"wall.png\"/></tile></tileset>");
    // The set has one tile, id 0, so the gids are 5 and 12. Both stand for the same picture but
    // stay two tiles of the level; joining them would turn the indices into zeros.
    const rules::LevelSource level = Read("level.tmx", Tmx("<data encoding=\"csv\">5,12,\n12,5</data>",
                                                           "orientation=\"orthogonal\"",
                                                           "<tileset firstgid=\"5\" source=\"a.tsx\"/>\n"
                                                           "<tileset firstgid=\"12\" source=\"a.tsx\"/>\n"));
    EXPECT_TRUE(findings.empty()) << ::testing::PrintToString(Lines());
    ASSERT_EQ(level.tiles.size(), 2u);
    EXPECT_EQ(level.indices, (std::vector<std::int32_t>{0, 1, 1, 0}));
    EXPECT_EQ(level.tiles[1].picture, "maps/wall.png");
}

// A layer's tile numbers are not values of the document: more of them than
// its bound on values and keys still read.
TEST_F(MapReading, ReadsJsonLayerDataOfMoreCellsThanTheDocumentsValues) {
    constexpr int kSide = 1500;
    std::string data = "\"data\": [1";
    // The first cell is gid 1 and the other 2249999 are gid 2, so the first and last index, 0 and
    // 1, show that the long array was read from end to end.
    for (int i = 1; i < kSide * kSide; ++i) data += ", 2";
    std::string text = Json(data + "]");
    const std::string size = "\"width\": 2, \"height\": 2";
    for (int sized = 0; sized < 2; ++sized)  // the map's, then the layer's
        text.replace(text.find(size), size.size(), "\"width\": 1500, \"height\": 1500");
    const rules::LevelSource level = Read("level.tmj", text);
    ASSERT_TRUE(level.gridHeld) << ::testing::PrintToString(Lines());
    EXPECT_EQ(level.indices.size(), std::size_t(kSide) * kSide);
    EXPECT_EQ(level.indices.front(), 0);
    EXPECT_EQ(level.indices.back(), 1);
}

// A JSON map's tile layer inside `depth` nested groups.
std::string JsonInGroups(int depth) {
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += "{\"type\": \"group\", \"layers\": [";
        close += "]}";
    }
    std::string text = Json("\"data\": [1, 2, 2, 1]");
    const std::size_t layer = text.find("{\"type\": \"tilelayer\"");
    // The closing text goes in first, since it lies behind the layer: inserting the opening text
    // first would move the layer and make its stored position wrong. The search for "]}" finds the
    // end of the data array and of the layer, and the 2 steps over both.
    text.insert(text.find("]}", layer) + 2, close);
    return text.insert(layer, open);
}

TEST_F(MapReading, ReadsJsonLayersInGroupsAsDeepAsTheyMayBe) {
    ExpectTheLevel(Read("level.tmj", JsonInGroups(kMaxGroups)));
    Read("level.tmj", JsonInGroups(kMaxGroups + 1));
    // The text that opens a group is 29 characters long and the first starts at column 13, so 64
    // groups put the next at 13 + 29 * 64 = 1869. That is the 65th group, the first one too deep.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"5:" + std::to_string(13 + 29 * kMaxGroups) +
                                                 ": error: groups are nested more than 64 deep"}));
}

// A list's level names its pictures from the list's folder, as the game playing in it does.
TEST_F(MapReading, NamesPicturesFromTheGamesFolder) {
    WriteFile("maps/level.tmx", Tmx(kCsvData));
    // With "maps/" as the folder to name from, the picture keeps its "../", since it is seen from
    // maps. Reading the same file with maps as the current folder and no third argument gives the
    // same kind of name.
    EXPECT_EQ(rules::ReadLevelFile("maps/level.tmx", nullptr, "maps/").tiles[0].picture, "../tiles/wall.png");
    std::filesystem::current_path("maps");
    EXPECT_EQ(rules::ReadLevelFile("level.tmx").tiles[1].picture, "../tiles/air.png");
}

TEST_F(MapReading, ReadsEmptyCellsAsTileZeroWithAWarning) {
    // The cells with gid 2 become index 1 and the empty ones index 0, which is also the index of
    // gid 1.
    const rules::LevelSource level = Read("level.tmx", Tmx("<data encoding=\"csv\">\n2,0,\n0,2\n</data>"));
    EXPECT_EQ(level.indices, (std::vector<std::int32_t>{1, 0, 0, 1}));
    EXPECT_EQ(Lines(), (std::vector<std::string>{
                           "9:3: warning: 2 cells are empty, the first cell (1, 0); the game reads them as tile 0"}));
}

struct RefusalCase {
    const char* name;
    const char* file;
    std::string text;
    std::string finding;  // the first one
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class MapRefusals : public MapReading, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(MapRefusals, NamesTheLineAndColumn) {
    // Just the first finding is compared, so a map may lead to more findings after it without
    // failing the case. The findings are asserted to be there before the first is indexed.
    const rules::LevelSource level = Read(GetParam().file, GetParam().text);
    ASSERT_FALSE(findings.empty());
    EXPECT_EQ(Lines()[0], GetParam().finding);
    EXPECT_EQ(findings[0].severity, rules::Severity::Error);
}

INSTANTIATE_TEST_SUITE_P(
    WhatTheGameCannotTake, MapRefusals,
    ::testing::Values(
        RefusalCase{"isometric", "a.tmx", Tmx(kCsvData, "orientation=\"isometric\""),
                    "2:1: error: the map is isometric; the game reads orthogonal maps"},
        RefusalCase{"infinite", "a.tmx", Tmx(kCsvData, "orientation=\"orthogonal\" infinite=\"1\""),
                    "2:1: error: the map is infinite; make it finite (Map Properties, Infinite off)"},
        RefusalCase{"layers in a group", "a.tmx",
                    Tmx(std::string(kCsvData) + "</layer><group><layer width=\"2\" height=\"2\">" + kCsvData +
                        "</layer></group><layer width=\"2\" height=\"2\">" + kCsvData),
                    "11:51: error: the map has 3 tile layers; the game reads one: merge them (Layer, Merge Layer "
                    "Down)"},
        RefusalCase{"flipped", "a.tmx", Tmx("<data encoding=\"csv\">\n1,2,\n2,2147483649\n</data>"),
                    "10:3: error: cell (1, 1) holds a flipped or rotated tile; the game draws tiles only as they "
                    "are: clear its flips"},
        RefusalCase{"zstd", "a.tmx", Tmx("<data encoding=\"base64\" compression=\"zstd\">KLUv</data>"),
                    "8:1: error: zstd-compressed layer data is not read; save the map with CSV, base64, base64 "
                    "with zlib or base64 with gzip layer data"},
        RefusalCase{"unknown gid", "a.tmx", Tmx("<data encoding=\"csv\">1,2,2,7</data>"),
                    "8:28: error: cell (1, 1) holds gid 7, a tile no tileset has"},
        RefusalCase{"short csv", "a.tmx", Tmx("<data encoding=\"csv\">1,2,2</data>"),
                    "8:22: error: the CSV layer data holds 3 for 4 cells"},
        RefusalCase{"base64 too long", "a.tmx", Tmx("<data encoding=\"base64\">AQAAAAIAAAACAAAAAQAAAAEAAAA=</data>"),
                    "8:25: error: the layer data holds 20 bytes, 4 a cell, 5 for 4 cells; 16 bytes belong there"},
        RefusalCase{"zlib too long", "a.tmx",
                    Tmx("<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYIJiRigGAABsAAg=</data>"),
                    "8:44: error: the zlib layer data is refused: it inflates to more than its cells hold"},
        RefusalCase{"bytes after the zlib stream", "a.tmx",
                    Tmx("<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYIJiRiAGAABMAAcAAAAAAAAAAA==</data>"),
                    "8:44: error: the zlib layer data is refused: 8 bytes follow the end of its compressed stream"},
        RefusalCase{"two gzip members", "a.tmx",
                    Tmx("<data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAACA2NkYGBgAmIAfBeBAwgAAAAfiwgAAAAAAAID"
                        "Y2JgYGAEYgBxv7ufCAAAAA==</data>"),
                    "8:44: error: the gzip layer data is refused: a second gzip member follows the first; a layer is "
                    "one"},
        RefusalCase{"one picture", "a.tmx",
                    Tmx(kCsvData, "orientation=\"orthogonal\"",
                        "<tileset firstgid=\"1\" columns=\"2\">\n<image source=\"sheet.png\"/></tileset>\n"),
                    "3:1: error: the tileset is cut from one picture; the game needs a picture a tile: make it a "
                    "collection of images"},
        RefusalCase{"broken xml", "a.tmx", "<map>\n <layer>\n</map>",
                    "3:3: error: the XML cannot be read: Start-end tags mismatch"},
        RefusalCase{"json isometric", "a.json", Json("\"data\": [1, 2, 2, 1]", "isometric"),
                    "1:2: error: the map is isometric; the game reads orthogonal maps"},
        RefusalCase{"json chunks", "a.tmj", Json("\"chunks\": []"),
                    "5:60: error: the layer data is in chunks, as an infinite map's; make the map finite (Map "
                    "Properties, Infinite off)"},
        RefusalCase{"json flipped", "a.tmj", Json("\"data\": [1, 2, 1073741825, 1]"),
                    "5:60: error: cell (0, 1) holds a flipped or rotated tile; the game draws tiles only as they "
                    "are: clear its flips"},
        RefusalCase{"json negative gid", "a.tmj", Json("\"data\": [1, 2, -2, 1]"),
                    "5:60: error: the layer data holds -2 where a tile number (0 to 4294967295) belongs"},
        RefusalCase{"json array in the data", "a.tmj", Json("\"data\": [1, [2], 2, 1]"),
                    "5:60: error: the layer data holds [2] where a tile number (0 to 4294967295) belongs"},
        RefusalCase{"json gid too large", "a.tmj", Json("\"data\": [1, 2, 4294967296, 1]"),
                    "5:60: error: the layer data holds 4294967296 where a tile number (0 to 4294967295) belongs"},
        RefusalCase{"json nested too deep", "a.tmj", "{\"layers\":\n" + std::string(200, '['),
                    "2:144: error: the JSON cannot be read: it is nested more than 144 deep"},
        RefusalCase{"broken json", "a.tmj", "{\"width\": 2,\n \"height\": }",
                    "2:12: error: the JSON cannot be read: syntax error while parsing value - unexpected '}'; "
                    "expected '[', '{', or a literal"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes letters, digits and underscores in the name of a parameterized test, so
        // the spaces of the case names are replaced.
        for (char& c : name)
            if (c == ' ') c = '_';
        return name;
    });

// Entities are never expanded: a document type's entity stays unread text.
TEST_F(MapReading, ExpandsNoEntities) {
    std::string text = Tmx(kCsvData);
    // Replacing zero characters inserts the document type before the map element. Here b stands
    // for four times a, so expanding it would give 40 letters.
    text.replace(text.find("<map"), 0, "<!DOCTYPE map [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n");
    text.replace(text.find("value=\"W\""), 9, "value=\"&b;\"");
    const rules::LevelSource level = Read("level.tmx", text);
    ASSERT_EQ(level.tiles.size(), 2u);
    // The tile's letter is the first character of the kind value. Left unread, "&b;" gives '&';
    // expanded, it would give 'a'.
    EXPECT_EQ(level.tiles[0].letter, '&');
}

}  // namespace

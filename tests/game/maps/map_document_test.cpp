// Tiled maps written back by the editor: the edited cells in the layer's own
// encoding, the map's and layer's size, and everything else in the document
// as it was; a grid the map cannot hold is refused.
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "files.h"
#include "game/maps/map_document.h"
#include "game/maps/map_level.h"

namespace {

namespace fs = std::filesystem;

// Opens Tiled maps as a MapDocument, reads the same text as a level, edits the level's tile
// indices or size and writes it back through the document. The cases hold one 2 by 2 grid in
// several forms, so the same tests run over XML and JSON, plain and compressed. Level reads the
// written text again to check the cells, while WithoutCells strips the layer's data so that the
// rest can be compared before and after. With this tileset gid 1 is tile index 0 and gid 2 is
// index 1.
const char* const kTileset =
    "<tileset firstgid=\"1\" name=\"t\" tilewidth=\"24\" tileheight=\"24\" tilecount=\"2\" columns=\"0\">\n"
    "  <tile id=\"0\"><properties><property name=\"kind\" value=\"W\"/></properties>"
    "<image source=\"wall.png\"/></tile>\n"
    "  <tile id=\"1\"><properties><property name=\"kind\" value=\"S\"/></properties>"
    "<image source=\"air.png\"/></tile>\n"
    " </tileset>";

// A 2 by 2 map of gids 1, 2 / 2, 1 with a property, a comment and an object layer around its layer.
std::string Tmx(const std::string& data, const std::string& tileset = kTileset) {
    // The escaped ampersand, the comment, the opacity and the object layer have no part in the
    // cells; they are here so that a writer that drops or rewrites them is caught.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" renderorder=\"right-down\" "
           "width=\"2\" height=\"2\" tilewidth=\"24\" tileheight=\"24\" infinite=\"0\" nextlayerid=\"3\" "
           "nextobjectid=\"2\">\n"
           " <properties>\n  <property name=\"author\" value=\"me &amp; you\"/>\n </properties>\n"
           " " + tileset + "\n"
           " <!-- the level's cells -->\n"
           " <layer id=\"1\" name=\"tiles\" width=\"2\" height=\"2\" opacity=\"0.5\">\n  " + data + "\n </layer>\n"
           " <objectgroup id=\"2\" name=\"start\">\n  <object id=\"1\" name=\"start\" x=\"36\" y=\"204\">\n"
           "   <point/>\n  </object>\n </objectgroup>\n</map>\n";
}

// The map with its tile layer inside a group.
std::string InGroup(std::string map) {
    map.insert(map.find(" <layer "), " <group id=\"3\" name=\"g\">\n");
    // The 9 is the length of "</layer>" and its line end, so the group closes on a line of its
    // own. The search runs after the first insertion, so its position already counts the added
    // text.
    map.insert(map.find("</layer>\n") + 9, " </group>\n");
    return map;
}

const char* const kJsonTileset =
    "{\"firstgid\": 1, \"name\": \"t\", \"tiles\": [\n"
    "  {\"id\": 0, \"image\": \"wall.png\",\n"
    "   \"properties\": [{\"name\": \"kind\", \"type\": \"string\", \"value\": \"W\"}]},\n"
    "  {\"id\": 1, \"image\": \"air.png\",\n"
    "   \"properties\": [{\"name\": \"kind\", \"type\": \"string\", \"value\": \"S\"}]}]}";

std::string Json(const std::string& data, const std::string& extra) {
    // The text in extra goes between the end of the tile layer and the final "]}", which closes
    // the layers array when extra is empty.
    return "{\"type\": \"map\", \"orientation\": \"orthogonal\", \"width\": 2, \"height\": 2, \"infinite\": false,\n"
           " \"tilesets\": [" + std::string(kJsonTileset) + "],\n \"layers\": [{\"type\": \"tilelayer\", \"id\": 1, "
           "\"width\": 2, \"height\": 2, \"opacity\": 0.5, " + data + "}" + extra + "]}\n";
}

// Closes the layers array itself and leaves the properties array open, because the "]}" that Json
// adds at the end then closes the properties and the map.
const char* const kObjectsAndProperties =
    ", {\"type\": \"objectgroup\", \"id\": 2, \"name\": \"start\", \"objects\": [{\"id\": 1, \"point\": true, "
    "\"x\": 36.5, \"y\": 204}]}], \"properties\": [{\"name\": \"author\", \"type\": \"string\", \"value\": \"me\"}";

struct MapCase {
    const char* name;
    const char* file;
    std::string text;
};
void PrintTo(const MapCase& c, std::ostream* out) { *out << c.name; }

// The same four gids in each of the forms Tiled writes.
const MapCase kMaps[] = {
    {"csv", "level.tmx", Tmx("<data encoding=\"csv\">\n1,2,\n2,1\n</data>")},
    {"base64", "level.tmx", Tmx("<data encoding=\"base64\">\n   AQAAAAIAAAACAAAAAQAAAA==\n  </data>")},
    {"zlib", "level.tmx", Tmx("<data encoding=\"base64\" compression=\"zlib\">eJxjZGBgYIJiRiAGAABMAAc=</data>")},
    {"gzip", "level.tmx",
     Tmx("<data encoding=\"base64\" compression=\"gzip\">H4sIAAAAAAAAA2NkYGBggmJGIAYAQyRxVBAAAAA=</data>")},
    {"external_tileset", "level.tmx",
     Tmx("<data encoding=\"csv\">\n1,2,\n2,1\n</data>", "<tileset firstgid=\"1\" source=\"t.tsx\"/>")},
    {"group", "level.tmx", InGroup(Tmx("<data encoding=\"csv\">\n1,2,\n2,1\n</data>"))},
    {"json_array", "level.tmj", Json("\"data\": [1, 2, 2, 1]", "")},
    {"json_array_objects_properties", "level.json", Json("\"data\": [1, 2, 2, 1]", kObjectsAndProperties)},
    {"json_zlib", "level.tmj",
     Json("\"encoding\": \"base64\", \"compression\": \"zlib\", \"data\": \"eJxjZGBgYIJiRiAGAABMAAc=\"",
          kObjectsAndProperties)},
    {"json_gzip", "level.json",
     Json("\"encoding\": \"base64\", \"compression\": \"gzip\", \"data\": \"H4sIAAAAAAAAA2NkYGBggmJGIAYAQyRxVBAAAAA=\"",
          "")},
};

// pugixml's default parsing drops comments, processing instructions, the declaration, the document
// type and text that is just whitespace. Without these flags both sides of the comparison would
// lose them alike, and a writer that lost them would pass.
constexpr unsigned kWholeDocument = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments |
                                    pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;

// The document with its tile layer's data text left out.
std::string TmxWithoutCells(const std::string& text) {
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(text.c_str(), kWholeDocument));
    // The path finds the data element at any depth, so it serves the grouped map too. Its children
    // go but its attributes stay, so a changed encoding or compression still shows in the
    // comparison.
    pugi::xml_node data = document.select_node("//layer/data").node();
    while (data.first_child()) data.remove_child(data.first_child());
    std::ostringstream out;
    // Raw format adds no indentation or line breaks, so the whitespace compared is the document's
    // own. The second flag keeps pugixml from adding a default declaration to a document that has
    // none.
    document.save(out, "", pugi::format_raw | pugi::format_no_declaration);
    return out.str();
}

std::string JsonWithoutCells(const std::string& text) {
    // ordered_json keeps the keys in the order of the text, so dump also shows a change of key
    // order; whitespace between the values is not compared here.
    nlohmann::ordered_json map = nlohmann::ordered_json::parse(text);
    map["layers"][0].erase("data");
    return map.dump();
}

std::string WithoutCells(const MapCase& map, const std::string& text) {
    return fs::path(map.file).extension() == ".tmx" ? TmxWithoutCells(text) : JsonWithoutCells(text);
}

class MapDocumentTest : public ::testing::TestWithParam<MapCase> {
protected:
    void SetUp() override {
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "map-document-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The external_tileset case names t.tsx with no folder, so the tests run inside the
        // temporary folder. The old current folder is saved before this, and TearDown goes back to
        // it before it removes this one.
        fs::current_path(folder);
        WriteFile("t.tsx", std::string("<?xml version=\"1.0\"?>\n") + kTileset + "\n");
    }
    void TearDown() override {
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    rules::LevelSource Level(const std::string& file, const std::string& text) {
        return maps::ReadMapLevelText(file, text, nullptr, "");
    }

    fs::path previous, folder;
};

TEST_P(MapDocumentTest, WritesTheEditedCellsBackAndKeepsTheRest) {
    const MapCase& map = GetParam();
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open(map.file, map.text, why)) << why;
    rules::LevelSource level = Level(map.file, map.text);
    ASSERT_EQ(level.indices, (std::vector<std::int32_t>{0, 1, 1, 0}));
    // Index 1 is cell (1, 0); it changes from tile 1 to tile 0, which makes the gids 1, 1, 2, 1.
    level.indices[1] = 0;
    ASSERT_TRUE(document.Write(level, 0, 0, written, why)) << why;
    // The cells are compared after reading them back, not as encoded text, because the same cells
    // can be compressed to different bytes.
    EXPECT_EQ(Level(map.file, written).indices, (std::vector<std::int32_t>{0, 0, 1, 0}));
    EXPECT_EQ(WithoutCells(map, written), WithoutCells(map, map.text));
}

TEST_P(MapDocumentTest, AnUneditedLevelWritesTheSameBytes) {
    const MapCase& map = GetParam();
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open(map.file, map.text, why)) << why;
    ASSERT_TRUE(document.Write(Level(map.file, map.text), 0, 0, written, why)) << why;
    // Holds for the compressed forms too, where packing the same cells anew need not give the same
    // bytes: with no edit, the result has to be the text that was opened.
    EXPECT_EQ(written, map.text);
}

TEST_P(MapDocumentTest, AResizeSetsTheMapsAndTheLayersSize) {
    const MapCase& map = GetParam();
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open(map.file, map.text, why)) << why;
    rules::LevelSource level = Level(map.file, map.text);
    level.columns = 3;  // a column more on the left, of tile 1
    level.indices = {1, 0, 1, 1, 1, 0};
    // The 1 and 0 say where the old first cell now lies, column 1 and row 0. The old rows 0 1 and
    // 1 0 become 1 0 1 and 1 1 0.
    ASSERT_TRUE(document.Write(level, 1, 0, written, why)) << why;
    const rules::LevelSource read = Level(map.file, written);
    EXPECT_EQ(read.columns, 3);
    EXPECT_EQ(read.rows, 2);
    EXPECT_EQ(read.indices, level.indices);
}

TEST_P(MapDocumentTest, RefusesACellOutsideTheTilesets) {
    const MapCase& map = GetParam();
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open(map.file, map.text, why)) << why;
    rules::LevelSource level = Level(map.file, map.text);
    // The tileset has two tiles, indices 0 and 1, so 2 is the first index past it. Index 3 in a
    // grid two wide is column 1, row 1, the cell the message names.
    level.indices[3] = 2;
    EXPECT_FALSE(document.Write(level, 0, 0, written, why));
    EXPECT_EQ(why, "cell (1, 1) holds a tile the map's tilesets do not have");
}

INSTANTIATE_TEST_SUITE_P(Maps, MapDocumentTest, ::testing::ValuesIn(kMaps),
                         [](const auto& info) { return std::string(info.param.name); });

// Takes over the temporary folder and the Level helper. Its tests are plain TEST_F tests without a
// parameter, so they must not call GetParam.
class MapLayout : public MapDocumentTest {};

// CSV keeps Tiled's layout, one row a line; an empty cell left alone stays
// empty, wherever a resize moved it, and new cells hold their tile's gid.
TEST_F(MapLayout, CsvRowsAndEmptyCellsStayAsTiledWroteThem) {
    // Cell (1, 0) is empty, gid 0, yet it reads as tile index 0, the same index as a real gid 1.
    // The level alone cannot tell the two apart.
    const std::string text = Tmx("<data encoding=\"csv\">\n1,0,\n2,1\n</data>");
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open("level.tmx", text, why)) << why;
    rules::LevelSource level = Level("level.tmx", text);
    level.columns = 3;
    level.rows = 3;
    level.indices = {0, 0, 0, 0, 1, 0, 0, 1, 0};  // grown on the left and the top; the old first cell painted
    // The shift of 1, 1 ties new cells to old ones. New cell (2, 1) is the old empty cell (1, 0)
    // with its index still 0, so it stays gid 0; new cell (1, 1) is the old first cell painted
    // from index 0 to 1, so it becomes gid 2. The cells in the added row and column have index 0
    // and no old cell, so they get gid 1.
    ASSERT_TRUE(document.Write(level, 1, 1, written, why)) << why;
    EXPECT_NE(written.find("<map version=\"1.10\" tiledversion=\"1.10.2\" orientation=\"orthogonal\" "
                           "renderorder=\"right-down\" width=\"3\" height=\"3\" "),
              std::string::npos)
        << written;
    EXPECT_NE(written.find("<layer id=\"1\" name=\"tiles\" width=\"3\" height=\"3\" opacity=\"0.5\">\n"
                           "  <data encoding=\"csv\">\n1,1,1,\n1,2,0,\n1,2,1\n</data>\n </layer>"),
              std::string::npos)
        << written;
}

// The editor writes UTF-8; a map in other bytes is left as it is.
TEST_F(MapLayout, AMapNotInUtf8IsNotWrittenBack) {
    std::string text = Tmx("<data encoding=\"csv\">\n1,2,\n2,1\n</data>");
    // The 12 is the length of the escaped text. The byte E9 opens a three-byte sequence in UTF-8,
    // and the quote that follows cannot continue it.
    text.replace(text.find("me &amp; you"), 12, "caf\xE9");
    maps::MapDocument document;
    std::string why, written;
    ASSERT_TRUE(document.Open("level.tmx", text, why)) << why;
    rules::LevelSource level = Level("level.tmx", text);
    EXPECT_TRUE(document.Write(level, 0, 0, written, why)) << why;  // unchanged: the file's own bytes
    // One changed cell is enough to need a rewrite, so the same document that was written a moment
    // ago is now refused.
    level.indices[0] = 1;
    EXPECT_FALSE(document.Write(level, 0, 0, written, why));
    EXPECT_EQ(why, "the map is not UTF-8 text, as XML and JSON written back must be");
}

}  // namespace

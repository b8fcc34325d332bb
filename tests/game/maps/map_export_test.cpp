// Writing a level as a map: XML and JSON hold UTF-8 text only, so a level
// whose picture names or letters are other bytes is refused, never written
// half or thrown out of the writer.
#include <gtest/gtest.h>

#include "game/levels/level_source.h"
#include "game/maps/map_export.h"

namespace {

struct NameCase {
    const char* picture;
    bool fits;
};

class MapExportNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(MapExportNames, WritesOnlyUtf8Text) {
    std::string text = "2 9\n";
    for (int row = 0; row < 9; ++row) text += "0 0\n";
    const rules::LevelSource level = rules::ReadLevelText(text + "1\n" + GetParam().picture + " S\n");
    ASSERT_TRUE(level.gridHeld);
    for (const char* map : {"out/level.tmx", "out/level.tmj"}) {
        std::vector<maps::OutputFile> files;
        std::string why;
        EXPECT_EQ(maps::MapFilesOf(level, map, false, files, why), GetParam().fits) << map;
        if (!GetParam().fits) {
            EXPECT_EQ(why, "the picture name or type letter of tile 0 is not UTF-8 text, which a map cannot hold");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Names, MapExportNames,
                         ::testing::Values(NameCase{"tiles/air.png", true}, NameCase{"tiles/gr\xC3\xBCn.png", true},
                                           NameCase{"tiles/\xF0\x9F\x8C\xB3.png", true},
                                           NameCase{"tiles/a\x8B.png", false}, NameCase{"tiles/\xC0\xAF.png", false},
                                           NameCase{"tiles/\xED\xA0\x80.png", false},
                                           NameCase{"tiles/\xE2\x82.png", false}));

}  // namespace

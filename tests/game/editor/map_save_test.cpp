// The editor on a Tiled map: a save writes the map back, in the same format
// and with its other content, a new map is written as an export is, a resize
// resizes the map, and a map never gets the editor's text level.
#include <gtest/gtest.h>

#include <filesystem>

#include "editor_test_support.h"
#include "files.h"
#include "game/editor/editor_session.h"
#include "game/editor/new_level.h"
#include "game/editor/open_level.h"
#include "game/maps/map_export.h"

namespace {

namespace fs = std::filesystem;
using editor::Command;
using editor::EditorSession;

// Runs whole rounds of opening, editing and saving on map files and reads the result back from
// disk. The fixture makes a fresh folder the current one, so the tests name files relatively.
// ExportedMap makes a map's text, WriteFile puts it in place, and Opened passes the level and the
// map document on to a session. Save writes into that document: without it a map's name is
// refused, and a result that does not read back as the edited level leaves the file as it was.
class MapSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "editor-map-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        fs::current_path(folder);
    }
    void TearDown() override {
        // The process leaves the folder before it is removed, and later tests find the directory
        // they started in.
        fs::current_path(previous);
        fs::remove_all(folder);
    }

    // The map `--export` writes of a small numbered level.
    static std::string ExportedMap(const std::string& name) {
        std::vector<maps::OutputFile> files;
        std::string why;
        // A function that returns a value cannot use ASSERT_TRUE, so a failure is only recorded
        // here and the test goes on.
        EXPECT_TRUE(maps::MapFilesOf(editor_test::Numbered(4, 12), name, false, files, why)) << why;
        // The map itself comes first in the list; a tile set in its own file would come after it.
        return files.front().text;
    }

    EditorSession Opened(const std::string& name) {
        rules::LevelSource level;
        std::optional<maps::MapDocument> map;
        std::string why;
        // A name with no file behind it opens too, as a new level with a map document to save
        // into.
        EXPECT_TRUE(editor::OpenLevel(name, level, map, why)) << why;
        EXPECT_TRUE(map.has_value());
        return EditorSession(name, std::move(level), std::move(map));
    }

    std::size_t Entries() const { return std::distance(fs::directory_iterator(folder), fs::directory_iterator()); }

    fs::path previous, folder;
};

TEST_F(MapSaveTest, ASavedMapHoldsTheEditAndItsObjectsInItsFormat) {
    for (const char* name : {"level.tmx", "level.tmj", "level.json"}) {
        const std::string old = ExportedMap(name);
        WriteFile(name, old);
        EditorSession session = Opened(name);
        session.Do(Command::SelectTile, 5);
        session.Do(Command::Paint);
        session.Do(Command::Save);
        EXPECT_EQ(session.Message(), std::string("saved ") + name);
        std::vector<rules::Finding> findings;
        const rules::LevelSource saved = rules::ReadLevelFile(name, &findings);
        // The message is built only when the check fails, so front is not called on an empty list.
        EXPECT_TRUE(findings.empty()) << name << ": " << findings.front().text;
        EXPECT_EQ(saved.indices, session.Edits().Level().indices) << name;
        EXPECT_EQ(saved.At(session.Cursor().column, session.Cursor().row), 5) << name;
        const std::string text = ReadFile(name);
        EXPECT_NE(text.find("\"start\""), std::string::npos) << text;  // the start object's layer and point
        EXPECT_EQ(text.find("\n40 20\n"), std::string::npos);
        // Each format starts with an empty folder, and the count at the end then covers what any
        // of them left behind.
        fs::remove(name);
    }
    EXPECT_EQ(Entries(), 0u);  // no temporary file left behind
}

TEST_F(MapSaveTest, GrowingResizesTheMapAndItsLayer) {
    WriteFile("level.tmx", ExportedMap("level.tmx"));
    EditorSession session = Opened("level.tmx");
    session.Do(Command::Grow, int(editor::Side::Left));
    session.Do(Command::Grow, int(editor::Side::Bottom));
    session.Do(Command::Save);
    const std::string text = ReadFile("level.tmx");
    // A grid of 4 by 12 grown by a column and a row is 5 by 13. The map and its layer each state
    // the size, so both have to change.
    EXPECT_NE(text.find("renderorder=\"right-down\" width=\"5\" height=\"13\""), std::string::npos) << text;
    EXPECT_NE(text.find("name=\"tiles\" width=\"5\" height=\"13\""), std::string::npos) << text;
    EXPECT_EQ(rules::ReadLevelFile("level.tmx").indices, session.Edits().Level().indices);
}

TEST_F(MapSaveTest, ANewMapIsWrittenAsAnExportOfTheNewLevel) {
    for (const char* name : {"maps/new.tmx", "new.tmj"}) {
        fs::create_directories("maps");
        EditorSession session = Opened(name);
        // Nothing was edited, yet the save has to write the file, since there is none so far.
        session.Do(Command::Save);
        std::vector<maps::OutputFile> files;
        std::string why;
        ASSERT_TRUE(maps::MapFilesOf(editor::NewLevel(), name, false, files, why)) << why;
        EXPECT_EQ(ReadFile(name), files.front().text) << name;
        EXPECT_EQ(rules::ReadLevelFile(name).indices, editor::NewLevel().indices) << name;
    }
}

TEST_F(MapSaveTest, AMapWithoutItsDocumentIsNeverWrittenAsATextLevel) {
    WriteFile("level.tmx", "the old map");
    // No map document is passed, so the session has only the name to tell that this is a map.
    EditorSession session("level.tmx", editor_test::Numbered(4, 12));
    session.Do(Command::Paint);
    session.Do(Command::Save);
    EXPECT_EQ(ReadFile("level.tmx"), "the old map");
    EXPECT_TRUE(session.Edits().Modified());
    EXPECT_EQ(session.Message(), "cannot save level.tmx: a map is saved only into the map it was opened from "
                                 "(the file on disk is as it was)");
    EXPECT_TRUE(session.SavedText().empty());
}

TEST_F(MapSaveTest, AMapThatWouldNotReadBackIsNotSaved) {
    std::vector<maps::OutputFile> files;
    std::string why;
    // With true the tiles go into a file of their own, level.tsx, which the map needs to be read.
    ASSERT_TRUE(maps::MapFilesOf(editor_test::Numbered(4, 12), "level.tmx", true, files, why)) << why;
    for (const maps::OutputFile& file : files) WriteFile(file.path, file.text);
    EditorSession session = Opened("level.tmx");
    fs::remove("level.tsx");  // its tiles are gone from under the editor
    session.Do(Command::Paint);
    // The session still holds the level in memory, so the loss shows only when the written map is
    // read again.
    session.Do(Command::Save);
    EXPECT_EQ(session.Message(), "cannot save level.tmx: the map written would not read back as the level edited "
                                 "(the file on disk is as it was)");
    EXPECT_EQ(ReadFile("level.tmx"), files.front().text);
    EXPECT_EQ(Entries(), 1u);
}

TEST_F(MapSaveTest, AMapTheGameCannotReadIsNotOpened) {
    WriteFile("level.tmx", "<map orientation=\"isometric\"/>");
    rules::LevelSource level;
    std::optional<maps::MapDocument> map;
    std::string why;
    EXPECT_FALSE(editor::OpenLevel("level.tmx", level, map, why));
    EXPECT_EQ(why, "the map is isometric; the game reads orthogonal maps");
    EXPECT_FALSE(map.has_value());
}

}  // namespace

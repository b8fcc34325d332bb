/*
 * Chooses between reading a file and starting a new level, then checks that the result can be
 * edited. Names that mark a map take a longer path, where one text yields both the level and the
 * document, so the two cannot come from different states of the file.
 */
#include "game/editor/open_level.h"

#include <sys/stat.h>

#include <vector>

#include "game/editor/new_level.h"
#include "game/maps/map_export.h"
#include "game/maps/map_level.h"
#include "game/maps/map_text.h"

namespace editor {

namespace {

// A directory counts as existing too, so it goes to the reader and is not taken for a new level.
bool Exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

bool WhyNotEditable(const rules::LevelSource& level, const std::vector<rules::Finding>& findings, std::string& why) {
    if (level.opened && level.Editable()) return true;
    // A file that did not open gets this reason whatever the findings hold; otherwise the first
    // finding explains the refusal.
    if (!level.opened) why = "it cannot be opened as a regular file";
    else why = findings.empty() ? "it holds no grid and tile set to edit" : findings.front().text;
    return false;
}

// The map's text: the file's, or for a new map the new level's as exported.
bool MapText(const std::string& path, const rules::LevelSource& level, bool exists, std::string& text,
             std::string& why) {
    if (exists) return maps::ReadMapText(path, text, why);
    std::vector<maps::OutputFile> files;
    if (!maps::MapFilesOf(level, path, false, files, why)) return false;
    text = files.front().text;
    return true;
}

// A map read once, its level and document from the same text.
bool OpenMap(const std::string& path, bool exists, rules::LevelSource& level,
             std::optional<maps::MapDocument>& map, std::string& why) {
    std::string text;
    if (!MapText(path, level, exists, text, why)) return false;
    std::vector<rules::Finding> findings;
    // A new map keeps the level it was given; its exported text serves only to open the document.
    if (exists) level = maps::ReadMapLevelText(path, text, &findings, "");
    if (!WhyNotEditable(level, findings, why)) return false;
    map.emplace();
    if (map->Open(path, std::move(text), why)) return true;
    // Leaves the caller with no document after a failed open, though the level has already been
    // replaced.
    map.reset();
    return false;
}

}  // namespace

bool OpenLevel(const std::string& path, rules::LevelSource& level, std::optional<maps::MapDocument>& map,
               std::string& why) {
    const bool exists = Exists(path);
    if (!exists) level = NewLevel();
    if (maps::IsMapName(path)) return OpenMap(path, exists, level, map, why);
    std::vector<rules::Finding> findings;
    if (exists) level = rules::ReadLevelFile(path, &findings);
    return WhyNotEditable(level, findings, why);
}

}  // namespace editor

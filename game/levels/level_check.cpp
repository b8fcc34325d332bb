/*
 * Sorts a path into folder, list or single level, and passes what it finds to the report under the
 * file concerned. A list is checked first for names that open, then each such level goes through
 * CheckLevel. There the reading comes first, then the search for a ragged row, the content, the
 * pictures and last the solver, which runs only while no error has been found. The set of levels
 * checked and the pictures already read last as long as the checker, so later calls build on
 * earlier ones.
 */
#include "game/levels/level_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <new>
#include <optional>

#include "game/levels/content_check.h"
#include "game/levels/level_solver.h"
#include "game/levels/picture_kind.h"
#include "game/levels/regular_file.h"
#include "game/levels/row_layout.h"
#include "game/maps/map_level.h"

namespace {

using rules::Finding;
using rules::Severity;

// The size warning in CheckPictures spells out "24 by 24" in its text, so the two must change
// together.
constexpr int kTileSize = 24;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsFolder(const std::string& path) {
    // stat follows links, so a link to a folder counts as one; a path it cannot look up does not.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A regular file can be opened for reading; otherwise `why` says why not.
bool CanOpen(const std::string& path, std::string& why) {
    std::FILE* file = OpenRegularFile(path, why);
    if (file != nullptr) std::fclose(file);
    return file != nullptr;
}

// A list's second token is a name; a level file's is the grid height.
bool LooksLikeList(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The name alone decides here, so a "levels.txt" that cannot be opened is still reported as a
    // list.
    if (path.substr(slash == std::string::npos ? 0 : slash + 1) == "levels.txt") return true;
    std::string why;
    TokenReader reader(OpenRegularFile(path, why));
    std::int32_t number;
    // A file that starts "3 first.txt" is a list and one that starts "20 15" is a level. The AtEnd
    // test keeps a lone number from passing as a list, since reading a second number would fail
    // there too.
    return reader.ReadNumber(number) && !reader.AtEnd() && !reader.ReadNumber(number);
}

// The game's own solver, looking for any win rather than the shortest.
void CheckWinnable(const rules::LevelSource& source, const rules::LetterGrid& grid, std::vector<Finding>& findings) {
    const rules::SolveResult result =
        rules::Solve(grid, LevelChecker::kSolverStates, rules::SearchOrder::AnyWin);
    // NoWin is an error because the search ended without a win; GaveUp below is only a warning
    // because it proves nothing. A win adds no finding.
    if (result.kind == rules::SolveResult::NoWin)
        findings.push_back({source.sizeAt, Severity::Error,
                            "the level cannot be won: no keys lead from the start cell to a goal"});
    if (result.kind == rules::SolveResult::GaveUp)
        findings.push_back({source.sizeAt, Severity::Warning,
                            "the solver gave up after " + std::to_string(result.explored) +
                                " positions (or more than 256 bricks) without finding a win; the level may still be "
                                "winnable"});
}

// The grid's first ragged row, read from the file again.
std::optional<Finding> RaggedRowOf(const std::string& path, const rules::LevelSource& source) {
    std::string why;
    TokenReader again(OpenRegularFile(path, why));
    return rules::RaggedRow(again, source);
}

// What the reading found from the ragged row's line on follows from it: the
// ragged row is named instead.
void StopAt(const Finding& ragged, std::vector<Finding>& findings) {
    findings.erase(std::remove_if(findings.begin(), findings.end(),
                                  [&](const Finding& f) { return f.place.line >= ragged.place.line; }),
                   findings.end());
    findings.push_back(ragged);
}

}  // namespace

void LevelChecker::CheckPath(const std::string& path) {
    // The folder test comes first, so a folder that is itself named "levels.txt" is not opened as
    // a list.
    if (IsFolder(path)) CheckList(PathIn(path, "levels.txt"));
    else if (LooksLikeList(path)) CheckList(path);
    else CheckLevel(path, "");
}

void LevelChecker::CheckList(const std::string& path) {
    std::string why;
    if (!CanOpen(path, why)) {
        report.AddForFile(path, Severity::Error, "the level list cannot be opened: " + why);
        return;
    }
    std::vector<Finding> findings;
    const rules::LevelList list = rules::ReadLevelList(path, &findings);
    const std::string folder = FolderOf(path);
    for (std::size_t i = 0; i < list.names.size(); ++i) {
        // Skipping empty names keeps PathIn from being asked for a file without a name; the last
        // loop skips them too.
        if (list.names[i].empty()) continue;
        if (!CanOpen(PathIn(folder, list.names[i]), why))
            findings.push_back({list.nameAt[i], Severity::Error,
                                "the level file " + Quoted(list.names[i]) + " cannot be opened: " + why});
    }
    // The list's own findings are reported before those of its levels.
    for (const Finding& finding : findings) report.Add(path, finding);
    // A level that does not open was reported above at its place in the list, so it is not passed
    // on to be reported a second time.
    for (const std::string& name : list.names)
        if (!name.empty() && CanOpen(PathIn(folder, name), why)) CheckLevel(PathIn(folder, name), folder);
}

void LevelChecker::CheckLevel(const std::string& path, const std::string& folder) {
    // The path is entered before the file is opened, so a level listed twice is checked, reported
    // and counted once, even when it cannot be opened. Paths are compared as text: "a.txt" and
    // "./a.txt" are two levels.
    if (!levelsChecked.insert(path).second) return;
    std::string why;
    if (!CanOpen(path, why)) {
        report.AddForFile(path, Severity::Error, "the level file cannot be opened: " + why);
        return;
    }
    std::vector<Finding> findings;
    // Findings are gathered locally and reported only after CheckFile returns, so running out of
    // memory leaves one finding for the level instead of a partial set.
    try {
        CheckFile(path, folder, findings);
    } catch (const std::bad_alloc&) {
        // The level's own findings go with the memory; the other levels are still checked.
        report.AddForFile(path, Severity::Error, "the level cannot be checked: out of memory");
        return;
    }
    for (const Finding& finding : findings) report.Add(path, finding);
}

void LevelChecker::CheckFile(const std::string& path, const std::string& folder, std::vector<Finding>& findings) {
    const rules::LevelSource source = rules::ReadLevelFile(path, &findings, folder);
    const bool laidOut = maps::IsMapName(path) || source.rowsOnLines;  // then no row can be ragged
    const std::optional<Finding> ragged = laidOut ? std::nullopt : RaggedRowOf(path, source);
    // A ragged row ends the level's checks: the content, the pictures and the solver are all
    // passed over.
    if (ragged) StopAt(*ragged, findings);
    else CheckContent(source, folder, findings);
}

void LevelChecker::CheckContent(const rules::LevelSource& source, const std::string& folder,
                                std::vector<Finding>& findings) {
    CheckLevelContent(source, findings);
    if (scope == Scope::TextOnly) return;
    CheckPictures(source, folder, findings);
    // Errors from the pictures count here as well, so one missing picture is enough to skip the
    // solver.
    if (!HasErrors(findings)) CheckWinnable(source, rules::LettersOf(source), findings);
}

void LevelChecker::CheckPictures(const rules::LevelSource& source, const std::string& folder,
                                 std::vector<Finding>& findings) {
    for (std::size_t i = 0; i < source.tiles.size(); ++i) {
        const rules::TileRecord& tile = source.tiles[i];
        const ImageKind kind = KindFromFileName(tile.picture);
        // The kind comes from the name, not from the file's bytes; tiles with no picture or an
        // unknown kind are passed over.
        if (tile.picture.empty() || kind == UNKNOWN_IMAGE) continue;
        // The reference stays valid because a std::map does not move its entries. Tiles that share
        // a picture share this reading, yet each gets its own finding.
        const PictureReading& picture = Read(PathIn(folder, tile.picture), kind);
        const std::string name = "the picture " + Quoted(tile.picture) + " of tile " + std::to_string(i);
        if (!picture.opened)
            findings.push_back({tile.pictureAt, Severity::Error, name + " cannot be opened: " + picture.reason});
        else if (!picture.loaded)
            findings.push_back({tile.pictureAt, Severity::Error,
                                name + " cannot be decoded as " + (kind == PNG ? "PNG" : "JPEG") + ": " + picture.reason});
        else if (picture.width != kTileSize || picture.height != kTileSize)
            findings.push_back({tile.pictureAt, Severity::Warning,
                                name + " is " + std::to_string(picture.width) + " by " + std::to_string(picture.height) +
                                    " pixels; tiles are 24 by 24"});
        // This stands apart from the chain above, so a picture can get both a size warning and a
        // complaint.
        if (picture.loaded && !picture.warning.empty())
            findings.push_back({tile.pictureAt, Severity::Warning, name + " decodes with a complaint: " + picture.warning});
    }
}

// Each picture is read once; only what the findings need is kept.
const PictureReading& LevelChecker::Read(const std::string& path, ImageKind kind) {
    // The kind is part of the key because the same file read as PNG and as JPEG gives different
    // results.
    const std::string key = path + (kind == PNG ? "#png" : "#jpeg");
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        found = pictures.emplace(key, ReadPicture(path, kind)).first;
        // Dropping the pixels before the entry is kept means memory does not grow with the area of
        // the pictures; the size, reason and warning remain.
        found->second.pixels.reset();
    }
    return found->second;
}

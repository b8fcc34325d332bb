/*
 * Checks level data on disk and turns its mistakes into report entries. A path is taken as a
 * folder, a level list or a single level; a list leads on to the levels it names that can be
 * opened. A level is read first, then its start cell, letters and pictures are checked, and the
 * solver comes last. Findings for one file gather in a local vector, and the errors in it decide
 * whether later steps run. Pictures read and levels checked are remembered across calls, so one
 * checker can take several paths without repeating work.
 */
#include "game/level_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "game/level_solver.h"
#include "game/picture_kind.h"

namespace {

using rules::Finding;
using rules::Severity;

constexpr int kTileSize = 24;

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

bool IsFolder(const std::string& path) {
    // stat fails for a missing path, which then counts as no folder; the error is reported later,
    // when CheckList or CheckLevel tries to open it.
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A file can be opened for reading; otherwise `why` says why not.
bool CanOpen(const std::string& path, std::string& why) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr) {
        // errno is read right after the failed fopen, before another library call can change it.
        // On success `why` keeps its old value.
        why = std::strerror(errno);
        return false;
    }
    std::fclose(file);
    return true;
}

// A list's second token is a name; a level file's is the grid height.
bool LooksLikeList(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The name alone settles it here, so a malformed levels.txt is still checked as a list.
    if (path.substr(slash == std::string::npos ? 0 : slash + 1) == "levels.txt") return true;
    TokenReader reader(path);
    std::int32_t number;
    // "2 one.txt" is a list and "30 20" is a level. The AtEnd test keeps a lone "3" from passing
    // as a list, since reading a second number would fail there too.
    return reader.ReadNumber(number) && !reader.AtEnd() && !reader.ReadNumber(number);
}

bool HasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

// The start cell must lie inside the grid, or the level is lost at once.
void CheckStart(const rules::LevelSource& source, std::vector<Finding>& findings) {
    // Columns and rows count from 0, so the size must be strictly greater: a 2 by 9 grid passes,
    // while a 2 by 8 grid leaves row 8 outside.
    if (source.columns > rules::kStartColumn && source.rows > rules::kStartRow) return;
    findings.push_back({source.sizeAt, Severity::Error,
                        "the start cell (1, 8) is outside the " + std::to_string(source.columns) + " by " +
                            std::to_string(source.rows) +
                            " grid, so the level is lost in its first frame; a grid needs at least 2 columns and "
                            "9 rows"});
}

void CheckLetters(const rules::LevelSource& source, const rules::LetterGrid& grid, std::vector<Finding>& findings) {
    const auto has = [&](char letter) {
        return std::find(grid.letters.begin(), grid.letters.end(), letter) != grid.letters.end();
    };
    if (!has(rules::kGoal))
        findings.push_back({source.sizeAt, Severity::Warning, "no cell of the grid holds a goal tile (letter \"G\")"});
    if (has(rules::kBrick) && grid.brokenLetter != rules::kBroken)
        findings.push_back({source.tileCountAt, Severity::Warning,
                            "the grid has bricks (letter \"B\") but the tile set has no \"F\" tile: a broken brick "
                            "shows errPic.jpg"});
}

// The game's own solver, looking for any win rather than the shortest.
void CheckWinnable(const rules::LevelSource& source, const rules::LetterGrid& grid, std::vector<Finding>& findings) {
    // NoWin is an error, but GaveUp leaves the question open and is only a warning; any other
    // result adds nothing.
    const rules::SolveResult result =
        rules::Solve(grid, LevelChecker::kSolverStates, rules::SearchOrder::AnyWin);
    if (result.kind == rules::SolveResult::NoWin)
        findings.push_back({source.sizeAt, Severity::Error,
                            "the level cannot be won: no keys lead from the start cell to a goal"});
    if (result.kind == rules::SolveResult::GaveUp)
        findings.push_back({source.sizeAt, Severity::Warning,
                            "the solver gave up after " + std::to_string(result.explored) +
                                " positions (or more than 256 bricks) without finding a win; the level may still be "
                                "winnable"});
}

}  // namespace

void LevelChecker::CheckPath(const std::string& path) {
    // The folder test comes first, so LooksLikeList is not asked to read a folder as text.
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
        // An empty name would make PathIn give back the folder itself.
        if (list.names[i].empty()) continue;
        if (!CanOpen(PathIn(folder, list.names[i]), why))
            findings.push_back({list.nameAt[i], Severity::Error,
                                "the level file " + Quoted(list.names[i]) + " cannot be opened: " + why});
    }
    for (const Finding& finding : findings) report.Add(path, finding);
    // Names that failed to open were reported above, so they are skipped here instead of being
    // reported again by CheckLevel.
    for (const std::string& name : list.names)
        if (!name.empty() && CanOpen(PathIn(folder, name), why)) CheckLevel(PathIn(folder, name), folder);
}

void LevelChecker::CheckLevel(const std::string& path, const std::string& folder) {
    // The path is remembered as spelled and before it is opened, so a repeated file is reported
    // once even when it cannot be opened; "a.txt" and "./a.txt" count as two. The folder of the
    // first call also decides where the pictures are looked for, since a later call with another
    // folder returns here.
    if (!levelsChecked.insert(path).second) return;
    std::string why;
    if (!CanOpen(path, why)) {
        report.AddForFile(path, Severity::Error, "the level file cannot be opened: " + why);
        return;
    }
    std::vector<Finding> findings;
    const rules::LevelSource source = rules::ReadLevelFile(path, &findings);
    // Taken before the other checks add their findings, so a start cell outside the grid does not
    // suppress the letter check.
    const bool readWell = !HasErrors(findings);
    if (readWell) CheckStart(source, findings);
    const rules::LetterGrid grid = rules::LettersOf(source);
    if (readWell && !grid.letters.empty()) CheckLetters(source, grid, findings);
    CheckPictures(source, folder, findings);
    // The solver needs a level free of errors of every kind: one picture that cannot be opened
    // holds it back, while warnings do not.
    if (!HasErrors(findings)) CheckWinnable(source, grid, findings);
    // Findings arrive check by check, so they are put in file order here; those at the same place
    // keep the order of the checks.
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return a.place.line != b.place.line ? a.place.line < b.place.line : a.place.column < b.place.column;
    });
    for (const Finding& finding : findings) report.Add(path, finding);
}

void LevelChecker::CheckPictures(const rules::LevelSource& source, const std::string& folder,
                                 std::vector<Finding>& findings) {
    for (std::size_t i = 0; i < source.tiles.size(); ++i) {
        const rules::TileRecord& tile = source.tiles[i];
        const ImageKind kind = KindFromFileName(tile.picture);
        if (tile.picture.empty() || kind == UNKNOWN_IMAGE) continue;
        const PictureReading& picture = Read(PathIn(folder, tile.picture), kind);
        const std::string name = "the picture " + Quoted(tile.picture) + " of tile " + std::to_string(i);
        // The chain reports only the first problem, as the size means nothing for a picture that
        // did not load. The complaint test below stands apart, so a loaded 32 by 24 picture can
        // get two warnings.
        if (!picture.opened)
            findings.push_back({tile.pictureAt, Severity::Error, name + " cannot be opened: " + picture.reason});
        else if (!picture.loaded)
            findings.push_back({tile.pictureAt, Severity::Error,
                                name + " cannot be decoded as " + (kind == PNG ? "PNG" : "JPEG") + ": " + picture.reason});
        else if (picture.width != kTileSize || picture.height != kTileSize)
            findings.push_back({tile.pictureAt, Severity::Warning,
                                name + " is " + std::to_string(picture.width) + " by " + std::to_string(picture.height) +
                                    " pixels; tiles are 24 by 24"});
        if (picture.loaded && !picture.warning.empty())
            findings.push_back({tile.pictureAt, Severity::Warning, name + " decodes with a complaint: " + picture.warning});
    }
}

// Each picture is read once; only what the findings need is kept.
const PictureReading& LevelChecker::Read(const std::string& path, ImageKind kind) {
    // The kind is part of the key because it decides how the file is decoded, so a result for one
    // kind is not returned for the other.
    const std::string key = path + (kind == PNG ? "#png" : "#jpeg");
    auto found = pictures.find(key);
    if (found == pictures.end()) {
        found = pictures.emplace(key, ReadPicture(path, kind)).first;
        found->second.pixels.reset();
    }
    // Failed readings are kept too, so a missing picture shared by several tiles is tried once.
    // The reference stays valid as more pictures are added, because std::map does not move its
    // elements.
    return found->second;
}

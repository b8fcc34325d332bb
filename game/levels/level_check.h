// The level checker: reads level lists and level files the way the game
// does and reports every mistake an author can make in them, with the game's
// own solver telling whether each level can be won. Needs no window.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "game/levels/check_report.h"
#include "kit/picture_reader.h"

class LevelChecker {
public:
    // The solver gives up after this many positions (and says so).
    static constexpr std::size_t kSolverStates = 300000;

    // Everything, or only the level file's text: no pictures decoded, no solver.
    enum class Scope { Everything, TextOnly };

    explicit LevelChecker(CheckReport& report, Scope scope = Scope::Everything) : report(report), scope(scope) {}

    // A folder (its "levels.txt"), a level list, or a level file. Names in a
    // list and pictures in its levels are found from the list's folder; the
    // pictures of a level file given alone from the working folder.
    void CheckPath(const std::string& path);
    void CheckList(const std::string& path);
    void CheckLevel(const std::string& path, const std::string& folder);

    // Level files looked at so far.
    std::size_t LevelsChecked() const { return levelsChecked.size(); }

private:
    // Reads the level and checks what was read.
    void CheckFile(const std::string& path, const std::string& folder, std::vector<rules::Finding>& findings);
    // What follows the reading: the indices, the start cell, the letters, then
    // in scope the pictures and the solver.
    void CheckContent(const rules::LevelSource& source, const std::string& folder,
                      std::vector<rules::Finding>& findings);
    void CheckPictures(const rules::LevelSource& source, const std::string& folder,
                       std::vector<rules::Finding>& findings);
    const PictureReading& Read(const std::string& path, ImageKind kind);

    CheckReport& report;
    Scope scope;
    std::map<std::string, PictureReading> pictures;  // without their pixels
    std::set<std::string> levelsChecked;
};

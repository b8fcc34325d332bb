// The level checker: reads level lists and level files the way the game
// does and reports every mistake an author can make in them, with the game's
// own solver telling whether each level can be won. Needs no window.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>

#include "game/check_report.h"
#include "kit/picture_reader.h"

class LevelChecker {
public:
    // The solver gives up after this many positions (and says so).
    static constexpr std::size_t kSolverStates = 300000;

    explicit LevelChecker(CheckReport& report) : report(report) {}

    // A folder (its "levels.txt"), a level list, or a level file. Names in a
    // list and pictures in its levels are found from the list's folder; the
    // pictures of a level file given alone from the working folder.
    void CheckPath(const std::string& path);
    void CheckList(const std::string& path);
    void CheckLevel(const std::string& path, const std::string& folder);

private:
    void CheckPictures(const rules::LevelSource& source, const std::string& folder,
                       std::vector<rules::Finding>& findings);
    const PictureReading& Read(const std::string& path, ImageKind kind);

    CheckReport& report;
    std::map<std::string, PictureReading> pictures;  // without their pixels
    std::set<std::string> levelsChecked;
};

/*
 * Checks the given paths, or "levels.txt" without any, into one report whose errors decide the
 * exit status.
 */
#include <iostream>

#include "game/cli/cli_commands.h"
#include "game/levels/level_check.h"

int CheckLevels(const std::vector<std::string>& paths) {
    // Options are refused before any check starts; a lone "-" counts as a path.
    for (const std::string& path : paths)
        if (path.size() > 1 && path[0] == '-') {
            std::cerr << "platformer: --check takes paths, not " << path << "\n";
            return kExitUsage;
        }
    CheckReport report;
    LevelChecker checker(report);
    if (paths.empty()) checker.CheckList("levels.txt");
    for (const std::string& path : paths) checker.CheckPath(path);
    report.Print(std::cout, std::cerr, checker.LevelsChecked());
    return report.HasError() ? kExitFailed : kExitFine;
}

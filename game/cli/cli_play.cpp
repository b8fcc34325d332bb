/*
 * Plays the level list of the working folder. PlayInFolder only changes the working folder first,
 * so both ways of starting share PlayLevelList.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/cli/cli_commands.h"
#include "game/play/game.h"
#include "game/play/progress_file.h"
#include "game/levels/level_source.h"

namespace {

std::string WorkingFolder() {
    char path[4096];
    // The "." stands in when the path does not fit the buffer or cannot be found.
    return getcwd(path, sizeof path) != nullptr ? std::string(path) : std::string(".");
}

}  // namespace

// A list that cannot be opened is named on standard error and in the window.
int PlayLevelList() {
    Game game("data/bkgd.jpg", 640, 480);
    game.KeepProgressIn(ProgressFileLocation());
    if (!game.LoadLevelList("levels.txt", "data/guy.jpg", "Game")) {
        // LoadLevelList only tells that it failed, so the list is read again for the reason.
        const std::string reason = rules::ReadLevelList("levels.txt").whyNotOpened;
        std::fprintf(stderr, "platformer: cannot open \"levels.txt\" in %s: %s\n", WorkingFolder().c_str(),
                     reason.c_str());
        game.ShowUnopenedList("levels.txt", reason);
        return 0;
    }
    return EndOnMemoryFailure([&] {
        game.Run();
        return kExitFine;
    });
}

int PlayInFolder(const std::string& folder) {
    // From here on relative names such as "levels.txt" and "data/guy.jpg" are looked up in the
    // folder.
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "platformer: cannot play in the folder \"%s\": %s\n", folder.c_str(),
                     std::strerror(errno));
        return kExitUsage;
    }
    return PlayLevelList();
}

// The highest level reached of each level list, kept in the user's state
// folder, never beside the levels: one line per list, the level's number, a
// tab and the list's absolute path (by the system's rules).
#pragma once

#include <string>

#include "game/play/path_rules.h"

// "lumen-platformer/progress.txt" in $XDG_STATE_HOME, or else in
// $HOME/.local/state; on Windows in %LOCALAPPDATA%. Empty when none of them
// names an absolute folder.
std::string ProgressFileLocation(PathRules rules = kSystemPathRules);
// The level reached of the list; 0 when the file holds none for it or cannot
// be read. Lines that cannot be read are passed over.
int ReadReachedLevel(const std::string& progressFile, const std::string& listPath);
// Records the level reached of the list, keeping the other lists' lines, and
// makes the file's folder when it is missing. Written to a temporary file
// that then replaces the old one, so the file is always whole; false when it
// could not be written.
bool WriteReachedLevel(const std::string& progressFile, const std::string& listPath, int level);

// Opening a level link: the level it holds is decoded, checked the way
// --check checks a level file (the solver included), its pictures taken only
// from the files the working folder holds, and written to a file from which
// the game plays it or the editor opens it.
#pragma once

#include <string>

// Writes the link's level to `path` and returns ""; or returns why the link
// cannot be opened, with no file left at `path`. A level refused only for
// what the checker found in it (it cannot be won, a letter is wrong), which
// holds a grid and tile set, is put in `levelToMend`, when given, so that
// its author can open it in the editor; otherwise that is emptied.
std::string OpenLevelLink(const std::string& link, const std::string& path, std::string* levelToMend = nullptr);

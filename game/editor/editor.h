// The level editor: `platformer --edit FILE`.
#pragma once

#include <string>

// Edits the level file in a window until the author quits; a file that does
// not exist starts a new level, written there on the first save. The
// program's exit status: 0, or 1 for a file that cannot be edited.
int RunEditor(const std::string& path);

// The pictures a level from outside may name: only files the game's folder
// holds, named by plain relative paths, so a level cannot reach for a file
// anywhere else.
#pragma once

#include <string>

#include "game/levels/level_source.h"

namespace rules {

// Why the first tile whose picture is not a regular file inside `folder`
// cannot be played; "" when every picture is one. A plain relative path has
// no empty, "." or ".." part and no backslash, and stays inside the folder
// once links are followed.
std::string UnshippedPicture(const LevelSource& level, const std::string& folder);

}  // namespace rules

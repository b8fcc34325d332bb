// The checks of a level that need only its content, not its pictures nor
// the solver: the indices against the tile set, the start cell inside the
// grid, a goal to reach and a tile for broken bricks.
#pragma once

#include <vector>

#include "game/levels/level_source.h"

// Whether any of the findings is an error.
bool HasErrors(const std::vector<rules::Finding>& findings);

// Adds to the findings of a level's reading what its content shows; nothing
// when the reading found an error.
void CheckLevelContent(const rules::LevelSource& source, std::vector<rules::Finding>& findings);

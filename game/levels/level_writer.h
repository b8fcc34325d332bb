// Writing a level in the layout the reader takes and the demo's files use:
// the grid's width and height on the first line, one row a line with the
// indices separated by single spaces, the tile count, then one line a tile
// with its picture name and letter. A file in this layout reads back and
// writes out byte for byte the same.
#pragma once

#include <string>

#include "game/levels/level_source.h"

namespace rules {

// The text of `level`; its grid must be held (`gridHeld`) and its tile
// records are written as they stand, so a level read from a file comes back
// with the count of tiles the file has.
std::string LevelText(const LevelSource& level);

}  // namespace rules

// Level files lay their grid out one row a line (the demo's all do). Then the
// first line whose count of numbers differs from the grid's width is where
// the grid goes wrong, and what the reading finds after it follows from it.
#pragma once

#include <optional>

#include "game/levels/level_source.h"
#include "game/levels/token_reader.h"

namespace rules {

// For a level read into `source`, with `file` reading the same text from its
// start: when the grid is laid out one row a line (at least half of its rows'
// lines hold exactly its width in numbers), the first row whose line holds
// another count, as an error at that line; nothing otherwise.
std::optional<Finding> RaggedRow(TokenReader& file, const LevelSource& source);

}  // namespace rules

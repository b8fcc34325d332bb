/*
 * Builds a level's text in one string, piece by piece in the order SourceReader reads it back.
 */
#include "game/levels/level_writer.h"

#include <charconv>

namespace rules {
namespace {

void AppendNumber(std::string& text, std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters, so to_chars cannot run out of room and
    // its error code needs no check.
    char digits[16];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.append(digits, end);
}

void AppendGrid(std::string& text, const LevelSource& level) {
    for (int row = 0; row < level.rows; ++row) {
        for (int column = 0; column < level.columns; ++column) {
            // Put before each index but the first, so no line ends in a space.
            if (column > 0) text += ' ';
            AppendNumber(text, level.At(column, row));
        }
        text += '\n';
    }
}

void AppendTiles(std::string& text, const LevelSource& level) {
    // The count comes from the records themselves, not from tileCount, so it agrees with the lines
    // that follow.
    AppendNumber(text, static_cast<std::int32_t>(level.tiles.size()));
    text += '\n';
    for (const TileRecord& tile : level.tiles) {
        text += tile.picture;
        text += ' ';
        text += tile.letter;
        text += '\n';
    }
}

}  // namespace

std::string LevelText(const LevelSource& level) {
    std::string text;
    // Each cell needs at most a few digits and a space; reserving avoids
    // regrowing for a large grid.
    text.reserve(std::size_t(level.columns) * std::size_t(level.rows) * 3 + 64 * level.tiles.size() + 32);
    AppendNumber(text, level.columns);
    text += ' ';
    AppendNumber(text, level.rows);
    text += '\n';
    AppendGrid(text, level);
    AppendTiles(text, level);
    return text;
}

}  // namespace rules

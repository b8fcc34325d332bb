/*
 * Holds a map's text beside the cells read from it, and puts an edited level's grid back into that
 * text. Open has to succeed before Write means anything. Write turns the level's tile indices into
 * gids, gives back the opened text if they equal the opened cells, and otherwise lets the TMX or
 * JSON rewriter work on a copy that is then read again and compared with the level. Writing
 * changes none of the members, so each call starts from the map as opened.
 */
#include "game/maps/map_document.h"

#include "game/maps/json_rewrite.h"
#include "game/maps/map_paths.h"
#include "game/maps/map_text.h"
#include "game/maps/tmx_rewrite.h"

namespace maps {

bool MapDocument::Open(const std::string& file, std::string text, std::string& why) {
    if (!ReadMapCells(file, text, cells, why)) return false;
    path = file;
    opened = std::move(text);
    return true;
}

bool MapDocument::Write(const rules::LevelSource& level, int originColumn, int originRow, std::string& text,
                        std::string& why) const {
    LayerGrid grid;
    if (!GridOf(level, originColumn, originRow, grid, why)) return false;
    // Compared before the UTF-8 test, so an unchanged map is given back whatever its bytes are.
    if (grid.columns == cells.columns && grid.rows == cells.rows && grid.gids == cells.gids) {
        text = opened;  // nothing changed: the file's very bytes
        return true;
    }
    if (!IsUtf8(opened)) {
        why = "the map is not UTF-8 text, as XML and JSON written back must be";
        return false;
    }
    const bool rewritten = EndsWith(path, ".tmx") ? RewriteTmxLayer(opened, grid, text, why)
                                                  : RewriteJsonLayer(opened, grid, text, why);
    // `text` may already be filled when the comparison fails, so callers must go by the result.
    return rewritten && ReadsBackAs(level, text, why);
}

bool MapDocument::GridOf(const rules::LevelSource& level, int originColumn, int originRow, LayerGrid& grid,
                         std::string& why) const {
    // `level.indices` must hold columns times rows entries, as the loops below write that many
    // gids.
    grid = {level.columns, level.rows, std::vector<std::uint32_t>(level.indices.size())};
    for (int row = 0; row < level.rows; ++row)
        for (int column = 0; column < level.columns; ++column) {
            std::uint32_t& gid = grid.gids[std::size_t(row) * std::size_t(level.columns) + std::size_t(column)];
            if (GidOf(level, column, row, originColumn, originRow, gid)) continue;
            why = rules::CellName(column, row) + " holds a tile the map's tilesets do not have";
            return false;
        }
    return true;
}

bool MapDocument::GidOf(const rules::LevelSource& level, int column, int row, int originColumn, int originRow,
                        std::uint32_t& gid) const {
    const std::int32_t index = level.At(column, row);
    // With one column added on the left, `originColumn` is 1: level column 1 is opened column 0,
    // and level column 0 becomes -1, outside the opened grid.
    const std::int64_t openedColumn = column - originColumn, openedRow = row - originRow;
    const bool opened = openedColumn >= 0 && openedColumn < cells.columns && openedRow >= 0 && openedRow < cells.rows;
    const std::uint32_t was = opened ? cells.gids[std::size_t(openedRow * cells.columns + openedColumn)] : 0;
    // `opened` is tested again because `was` is 0 outside the opened grid, which would pass for an
    // empty cell. New cells of tile 0 thus get that tile's gid.
    if (opened && ReadsAs(was, index)) {
        gid = was;
        return true;
    }
    if (!HasTile(index)) return false;
    gid = cells.gidOfIndex[std::size_t(index)];
    return true;
}

bool MapDocument::HasTile(std::int32_t index) const {
    // The sign is tested before the cast, which would turn -1 into a huge number.
    return index >= 0 && std::size_t(index) < cells.gidOfIndex.size();
}

// An empty cell reads as tile 0.
bool MapDocument::ReadsAs(std::uint32_t gid, std::int32_t index) const {
    return gid == 0 ? index == 0 : HasTile(index) && cells.gidOfIndex[std::size_t(index)] == gid;
}

bool MapDocument::ReadsBackAs(const rules::LevelSource& level, const std::string& text, std::string& why) const {
    // Only the grid is compared, so no findings are asked for and the pictures' folder does not
    // matter. Empty cells come back as 0, equal to the level's tile 0.
    const rules::LevelSource read = ReadMapLevelText(path, text, nullptr, "");
    if (read.gridHeld && read.columns == level.columns && read.rows == level.rows && read.indices == level.indices)
        return true;
    why = "the map written would not read back as the level edited";
    return false;
}

}  // namespace maps

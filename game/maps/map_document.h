// A Tiled map as the level editor saves it: the map's own text, opened once,
// with the tile layer's cells and the map's and layer's size written back
// into it and all else kept. A cell left as it was keeps its gid, so an
// empty cell stays empty though the game reads it as tile 0.
#pragma once

#include <string>

#include "game/levels/level_source.h"
#include "game/maps/layer_encoding.h"
#include "game/maps/map_level.h"

namespace maps {

class MapDocument {
public:
    // The map `text` of the file at `path`; false, with `why`, for one the game cannot read.
    bool Open(const std::string& path, std::string text, std::string& why);

    // The map's text holding `level`'s grid, where the opened grid's first
    // cell now lies at (`originColumn`, `originRow`): columns and rows added
    // or taken on the left or top move it. Checked by reading it back: false,
    // with `why`, for a grid the map cannot hold as the level has it. The
    // grid as opened gives the text as opened.
    bool Write(const rules::LevelSource& level, int originColumn, int originRow, std::string& text,
               std::string& why) const;

private:
    // The gids `level`'s cells are written with; false, with `why`, for a tile no tileset has.
    bool GridOf(const rules::LevelSource& level, int originColumn, int originRow, LayerGrid& grid,
                std::string& why) const;
    // The gid a cell of `level` is written with.
    bool GidOf(const rules::LevelSource& level, int column, int row, int originColumn, int originRow,
               std::uint32_t& gid) const;
    bool HasTile(std::int32_t index) const;
    // Whether a gid of the opened map reads as the level's `index`.
    bool ReadsAs(std::uint32_t gid, std::int32_t index) const;
    bool ReadsBackAs(const rules::LevelSource& level, const std::string& text, std::string& why) const;

    std::string path;
    std::string opened;  // the map's text as opened
    MapCells cells;      // and its cells
};

}  // namespace maps

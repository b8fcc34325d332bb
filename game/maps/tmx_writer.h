// Writing a level as Tiled's TMX map (and TSX tileset): orthogonal, one CSV
// tile layer named "tiles", 24 by 24 cells, an image-collection tileset
// whose tile i is the level's tile i with its letter as the string property
// "kind", and the start cell as a point named "start" in an object layer of
// that name.
#pragma once

#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace maps {

// The map of `level` (its grid held, every index inside its tile set), with
// the tile pictures named by `pictures`, from the map's folder. The tileset
// is embedded, or, with a `tilesetFile`, that file's (named from the map's folder).
std::string TmxText(const rules::LevelSource& level, const std::vector<std::string>& pictures,
                    const std::string& tilesetFile);

// The tileset of `level` as a TSX file, its pictures named from its folder.
std::string TsxText(const rules::LevelSource& level, const std::vector<std::string>& pictures);

// The CSV text of the level's grid as gids: one row a line.
std::string GidCsv(const rules::LevelSource& level);

}  // namespace maps

// Writing a level as Tiled's JSON map: the same map as the TMX writer's,
// in the JSON format.
#pragma once

#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace maps {

// As TmxText, in JSON; an external `tilesetFile` may be a TSX file.
std::string JsonMapText(const rules::LevelSource& level, const std::vector<std::string>& pictures,
                        const std::string& tilesetFile);

}  // namespace maps

// Tilesets to the level's tile set: external tilesets loaded beside the map,
// and each gid resolved as Tiled resolves it (the tileset with the largest
// first gid not above it), the level's tiles being every reachable tile in
// gid order.
#pragma once

#include <cstdint>
#include <vector>

#include "game/maps/map_model.h"

namespace maps {

// Reads each external tileset (TSX, or JSON by its name's ending) from
// `mapFolder`, each file once however often the map names it, within what
// the map's own `mapBytes` leave of the bound on one map's reading; false
// after an error. Findings in a tileset's own file are placed at the map's
// reference to it and name the file, line and column.
bool LoadExternalTilesets(TileMap& map, const std::string& mapFolder, std::size_t mapBytes, MapFindings& findings);

// Gids to the level's tile indices.
class GidTable {
public:
    // False after an error: a tileset cut from one picture, or too many tiles.
    bool Build(const TileMap& map, MapFindings& findings);

    // The level's index of a gid without flip bits; -1 when no tile has it.
    std::int32_t IndexOf(std::uint32_t gid) const {
        if (indexOfGid.empty()) return SearchIndexOf(gid);
        return gid < indexOfGid.size() ? indexOfGid[gid] : -1;
    }

    struct Entry {
        std::uint32_t gid;
        const MapTile* tile;
        const MapTileset* tileset;
    };
    // The level's tiles, by index.
    std::vector<Entry> tiles;

private:
    std::int32_t SearchIndexOf(std::uint32_t gid) const;

    // The index of each gid up to the largest, where they are few enough.
    std::vector<std::int32_t> indexOfGid;
};

}  // namespace maps

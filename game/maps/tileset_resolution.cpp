/*
 * Loads the tilesets a map names by file, then builds the sorted list of tiles that gids can
 * reach. Loading comes first, since it fills in the tiles and the one-picture marks that the
 * building reads. One byte budget runs through the map and its tileset files, and a file named
 * twice is read once. Lookups go through a table when the largest gid is small enough, otherwise
 * through a binary search.
 */
#include "game/maps/tileset_resolution.h"

#include <algorithm>
#include <map>

#include "game/maps/json_reader.h"
#include "game/maps/map_paths.h"
#include "game/maps/map_text.h"
#include "game/maps/tmx_reader.h"

namespace maps {
namespace {

// The largest gid a cell can hold once its flip bits are cleared.
constexpr std::int64_t kMaxGid = 0x0FFFFFFF;

// Gids up to this are looked up in a table (1 MiB at most), larger ones by search.
constexpr std::uint32_t kMaxDenseGid = std::uint32_t(4 * rules::kMaxTiles);

// Reads the tileset at `path` within `room` bytes, taking what it used.
bool LoadTileset(MapTileset& tileset, const std::string& path, std::size_t& room, MapFindings& findings) {
    std::string text, why;
    if (!ReadMapText(path, text, why, room)) {
        findings.Error(tileset.at, "the tileset \"" + tileset.source + "\" cannot be read: " + why);
        return false;
    }
    // Cannot wrap: a successful read holds at most `room` bytes.
    room -= text.size();
    // The reader's places are lines of the tileset's file, not of the map, so its findings are
    // gathered apart and then reported at the map's reference, with the file's own place written
    // into the text.
    MapFindings own;
    const bool json = EndsWith(path, ".json") || EndsWith(path, ".tsj");
    const bool read = json ? ReadJsonTileset(text, FolderPart(path), tileset, own)
                           : ReadTsxTileset(text, FolderPart(path), tileset, own);
    for (const rules::Finding& finding : own.list) {
        const std::string where = tileset.source + ":" + std::to_string(finding.place.line) + ":" +
                                  std::to_string(finding.place.column) + ": ";
        if (finding.severity == rules::Severity::Error) findings.Error(tileset.at, where + finding.text);
        else findings.Warning(tileset.at, where + finding.text);
    }
    return read;
}

}  // namespace

bool LoadExternalTilesets(TileMap& map, const std::string& mapFolder, std::size_t mapBytes, MapFindings& findings) {
    // The std::min keeps the subtraction from wrapping: a map at or over the bound leaves 0 bytes.
    std::size_t room = kMaxMapFileBytes - std::min(mapBytes, kMaxMapFileBytes);
    std::map<std::string, const MapTileset*> read;
    for (MapTileset& tileset : map.tilesets) {
        if (tileset.source.empty()) continue;
        const std::string path = PictureFromGame(tileset.source, mapFolder, "");
        const auto earlier = read.find(path);
        if (earlier != read.end()) {
            // `same` points at an element of map.tilesets, so the elements must stay where they
            // are for as long as it is used.
            tileset.same = earlier->second;
            tileset.folder = earlier->second->folder;
            tileset.oneImage = earlier->second->oneImage;
            continue;
        }
        if (!LoadTileset(tileset, path, room, findings)) return false;
        read.emplace(path, &tileset);
    }
    return true;
}

// The entries point into `map`, which must outlive the table and keep its tilesets and tiles in
// place.
bool GidTable::Build(const TileMap& map, MapFindings& findings) {
    std::vector<const MapTileset*> sets;
    for (const MapTileset& tileset : map.tilesets) {
        if (tileset.oneImage) {
            findings.Error(tileset.at, "the tileset is cut from one picture; the game needs a picture a tile: "
                                       "make it a collection of images");
            return false;
        }
        sets.push_back(&tileset);
    }
    // Stable, so tilesets with equal first gids keep the map's order; the earlier one then gets an
    // empty range below and the last one supplies the tiles.
    std::stable_sort(sets.begin(), sets.end(),
                     [](const MapTileset* a, const MapTileset* b) { return a->firstGid < b->firstGid; });
    for (std::size_t s = 0; s < sets.size(); ++s) {
        // With first gids 1 and 5, the first tileset ends at 5: its tile 3 becomes gid 4 and
        // stays, its tile 4 would be gid 5 and is left out, as that gid belongs to the second.
        const std::int64_t end = s + 1 < sets.size() ? sets[s + 1]->firstGid : kMaxGid + 1;
        for (const MapTile& tile : sets[s]->Tiles()) {
            const std::int64_t gid = sets[s]->firstGid + tile.id;
            if (gid >= 1 && gid < end && gid <= kMaxGid) tiles.push_back({std::uint32_t(gid), &tile, sets[s]});
        }
    }
    // Tiles may be listed in any id order or twice; after the stable sort, std::unique keeps the
    // first listed of each gid. The positions left are the level's tile indices.
    std::stable_sort(tiles.begin(), tiles.end(), [](const Entry& a, const Entry& b) { return a.gid < b.gid; });
    tiles.erase(std::unique(tiles.begin(), tiles.end(), [](const Entry& a, const Entry& b) { return a.gid == b.gid; }),
                tiles.end());
    if (tiles.size() > std::size_t(rules::kMaxTiles)) {
        findings.Error(map.at, "the tilesets hold " + std::to_string(tiles.size()) + " tiles; the game holds at most " +
                                   std::to_string(rules::kMaxTiles));
        return false;
    }
    // Gids 1, 2 and 5 give the table -1, 0, 1, -1, -1, 2. If the largest gid is past the bound the
    // table stays empty, which is what sends IndexOf to the search.
    if (!tiles.empty() && tiles.back().gid <= kMaxDenseGid) {
        indexOfGid.assign(std::size_t(tiles.back().gid) + 1, -1);
        for (std::size_t i = 0; i < tiles.size(); ++i) indexOfGid[tiles[i].gid] = std::int32_t(i);
    }
    return true;
}

// Relies on `tiles` being sorted by gid. The lower bound may land on a larger gid, hence the test
// for equality.
std::int32_t GidTable::SearchIndexOf(std::uint32_t gid) const {
    const auto found = std::lower_bound(tiles.begin(), tiles.end(), gid,
                                        [](const Entry& entry, std::uint32_t value) { return entry.gid < value; });
    return found != tiles.end() && found->gid == gid ? std::int32_t(found - tiles.begin()) : -1;
}

}  // namespace maps

/*
 * Reads a Tiled map either as a level for the game or as the bare cells needed to write it back.
 * Both ways start in ReadMap, which picks the TMX or JSON reader, checks the map's shape and loads
 * its external tilesets; then the size is checked, a gid table is built and the layer is decoded.
 * The level's tile indices follow the order of that table, and so does `gidOfIndex`, which is what
 * lets a saved index find its gid again. Problems gather in a MapFindings, whose `failed` flag
 * stops the later steps.
 */
#include "game/maps/map_level.h"

#include "game/levels/level_rules.h"
#include "game/maps/json_reader.h"
#include "game/maps/layer_data.h"
#include "game/maps/map_paths.h"
#include "game/maps/map_text.h"
#include "game/maps/tileset_resolution.h"
#include "game/maps/tmx_reader.h"

namespace maps {
namespace {

constexpr std::uint32_t kFlipBits = 0xF0000000;  // flips, and the hexagonal rotation

// Longer picture names name no file (Linux's PATH_MAX), so each is not copied into the level.
constexpr std::size_t kMaxPictureName = 4096;

bool IsTmx(const std::string& path) { return EndsWith(path, ".tmx"); }

// The map's shape as the game can take it; false after an error.
bool CheckShape(const TileMap& map, MapFindings& findings) {
    // Only the first problem is reported. The order matters: `layers` must be known not to be
    // empty before its first layer is looked at, and to hold more than one before its second is.
    if (map.orientation != "orthogonal")
        findings.Error(map.at, "the map is " + (map.orientation.empty() ? "of no orientation" : map.orientation) +
                                   "; the game reads orthogonal maps");
    else if (map.infinite)
        findings.Error(map.at, "the map is infinite; make it finite (Map Properties, Infinite off)");
    else if (map.layers.empty())
        findings.Error(map.at, "the map has no tile layer");
    else if (map.tileLayerCount > 1)
        findings.Error(map.layers[1].at, "the map has " + std::to_string(map.tileLayerCount) +
                                             " tile layers; the game reads one: merge them (Layer, Merge Layer Down)");
    else if (map.layers[0].width != map.width || map.layers[0].height != map.height)
        findings.Error(map.layers[0].at, "the tile layer is " + std::to_string(map.layers[0].width) + " by " +
                                             std::to_string(map.layers[0].height) + ", the map " +
                                             std::to_string(map.width) + " by " + std::to_string(map.height));
    return !findings.failed;
}

// The grid's size, as the text reader takes it; false when the game refuses it.
bool TakeSize(const TileMap& map, rules::LevelSource& level, MapFindings& findings) {
    level.sizeAt = map.at;
    // The level's fields are 32-bit, so larger sizes are cut to fit: a width of 5000000000 becomes
    // 2147483647. The messages below still give the map's own numbers.
    level.columns = std::int32_t(std::min<std::int64_t>(map.width, INT32_MAX));
    level.rows = std::int32_t(std::min<std::int64_t>(map.height, INT32_MAX));
    if (map.width < 1 || map.height < 1) {
        findings.Error(map.at, "the map is " + std::to_string(map.width) + " by " + std::to_string(map.height) +
                                   "; both must be 1 or more");
        return false;
    }
    // Each side is tested alone first, so the product is only taken of two numbers no larger than
    // kMaxCells. Callers rely on this when they multiply the sides after TakeSize.
    if (map.width > rules::kMaxCells || map.height > rules::kMaxCells || map.width * map.height > rules::kMaxCells) {
        findings.Error(map.at, "the map is " + std::to_string(map.width) + " by " + std::to_string(map.height) +
                                   " cells; the game holds at most " + std::to_string(rules::kMaxCells));
        return false;
    }
    return true;
}

// Adds one record for each entry of the table, in its order, so the level's tile i is
// `table.tiles[i]`. Warnings let the tile through; errors set `failed`, which BuildLevel looks at
// afterwards.
void TakeTiles(const GidTable& table, const std::string& gameFolder, rules::LevelSource& level,
               MapFindings& findings) {
    for (std::size_t i = 0; i < table.tiles.size(); ++i) {
        const GidTable::Entry& entry = table.tiles[i];
        rules::TileRecord record;
        // A tile of an external tileset has its place in another file, so the findings point to
        // where the map names that tileset.
        record.pictureAt = record.letterAt = entry.tileset->source.empty() ? entry.tile->at : entry.tileset->at;
        const std::string name = "tile " + std::to_string(i) + " (gid " + std::to_string(entry.gid) + ")";
        if (entry.tile->image.size() > kMaxPictureName) {
            findings.Error(record.pictureAt, name + "'s picture name is " + std::to_string(entry.tile->image.size()) +
                                                 " bytes long; no file name is longer than " +
                                                 std::to_string(kMaxPictureName));
            return;
        }
        // Image names start from their tileset's folder: "../art/a.png" in "maps/" becomes
        // "art/a.png" for the working folder.
        record.picture = PictureFromGame(entry.tile->image, entry.tileset->folder, gameFolder);
        if (!entry.tile->hasKind || entry.tile->kind.empty())
            findings.Warning(record.letterAt, name + " has no \"kind\" property, so it is read as scenery (S)");
        else if (entry.tile->kind.size() > 1)
            findings.Warning(record.letterAt, "the kind \"" + entry.tile->kind + "\" of " + name +
                                                  " is more than one letter; its first, '" + entry.tile->kind[0] +
                                                  "', is read");
        // Only the first byte counts, so a kind of "Solid" is read as 'S'; without a kind the tile
        // is scenery.
        record.letter = entry.tile->hasKind && !entry.tile->kind.empty() ? entry.tile->kind[0] : rules::kScenery;
        // Does not end the loop, so each tile without a picture gets its own error.
        if (record.picture.empty()) findings.Error(record.pictureAt, name + " has no picture");
        level.tiles.push_back(std::move(record));
    }
    level.tileCount = std::int32_t(level.tiles.size());
    if (level.tiles.empty()) findings.Error(level.tileCountAt, "the map's tilesets hold no tile");
}

// A cell's place in the map's text, found by decoding the layer again with
// places: only for the few cells a finding names.
TokenPlace PlaceOfCell(const MapLayer& layer, std::size_t cells, std::size_t cell) {
    // Falls back to the start of the layer's text when no place is known for the cell. Findings of
    // this second decoding are dropped, since the layer was already decoded once and they would
    // only repeat.
    std::vector<std::uint32_t> gids;
    std::vector<TokenPlace> places;
    MapFindings ignored;
    if (!DecodeLayer(layer, cells, gids, &places, ignored) || cell >= places.size()) return layer.textAt;
    return places[cell];
}

// Each cell's gid to the level's index. Empty cells read as tile 0. Unless
// places are wanted (someone reads the findings) every finding is at the layer's text.
void TakeCells(const std::vector<std::uint32_t>& gids, const MapLayer& layer, bool wantPlaces, const GidTable& table,
               rules::LevelSource& level, MapFindings& findings) {
    std::size_t empty = 0, firstEmpty = 0;
    const auto cell = [&](std::size_t i) {
        return rules::CellName(int(i % std::size_t(level.columns)), int(i / std::size_t(level.columns)));
    };
    // Called only where a finding is made. An error ends the function and the empty cells share
    // one warning, so the layer is decoded again at most once here.
    const auto at = [&](std::size_t i) { return wantPlaces ? PlaceOfCell(layer, gids.size(), i) : layer.textAt; };
    for (std::size_t i = 0; i < gids.size(); ++i) {
        // Tested before the lookup, so that 0x80000001, tile 1 flipped, is reported as flipped and
        // not as an unknown gid.
        if (gids[i] & kFlipBits) {
            findings.Error(at(i), cell(i) + " holds a flipped or rotated tile; the game draws tiles only as they "
                                             "are: clear its flips");
            return;
        }
        // `empty` counts every empty cell, but its old value is 0 only at the first, whose
        // position is kept for the warning.
        if (gids[i] == 0 && empty++ == 0) firstEmpty = i;
        const std::int32_t index = gids[i] == 0 ? 0 : table.IndexOf(gids[i]);
        if (index < 0) {
            findings.Error(at(i), cell(i) + " holds gid " + std::to_string(gids[i]) + ", a tile no tileset has");
            // The cells from here on keep the 0 that BuildLevel filled the grid with.
            return;
        }
        level.indices[i] = index;
    }
    if (empty > 0)
        findings.Warning(at(firstEmpty),
                         std::to_string(empty) + " cells are empty, the first " + cell(firstEmpty) +
                             "; the game reads them as tile 0");
}

// The external tilesets the map names, from the working folder, read or not.
std::vector<std::string> TilesetFiles(const TileMap& map, const std::string& mapFolder) {
    std::vector<std::string> files;
    for (const MapTileset& tileset : map.tilesets)
        if (!tileset.source.empty()) files.push_back(PictureFromGame(tileset.source, mapFolder, ""));
    return files;
}

bool ReadMap(const std::string& path, const std::string& text, TileMap& map, MapFindings& findings) {
    // Every name that does not end in .tmx is read as JSON; the name is not checked further here.
    const bool read = IsTmx(path) ? ReadTmxMap(text, FolderPart(path), map, findings)
                                  : ReadJsonMap(text, FolderPart(path), map, findings);
    // The shape is checked first, so a map refused for it has no external tilesets loaded.
    return read && CheckShape(map, findings) && LoadExternalTilesets(map, FolderPart(path), text.size(), findings);
}

// The level of a map read well; what goes wrong in it ends up in `findings`.
void BuildLevel(const TileMap& map, const std::string& gameFolder, bool wantPlaces, rules::LevelSource& level,
                MapFindings& findings) {
    if (!TakeSize(map, level, findings)) return;
    GidTable table;
    // Set before TakeTiles, which reports an empty tile set at this place.
    if (!map.tilesets.empty()) level.tileCountAt = map.tilesets[0].at;
    if (!table.Build(map, findings)) return;
    TakeTiles(table, gameFolder, level, findings);
    std::vector<std::uint32_t> gids;
    const std::size_t cells = std::size_t(level.columns) * std::size_t(level.rows);
    // TakeTiles returns nothing, so its errors are seen through `failed`. Stopping here leaves the
    // tiles taken so far in the level, but no grid.
    if (findings.failed || !DecodeLayer(map.layers[0], cells, gids, nullptr, findings)) return;
    // TakeCells writes by position and does not grow the vector, so it needs its full size first.
    // `gridHeld` stays true even if a cell is then refused; the error is in the findings.
    level.indices.assign(cells, 0);
    level.gridHeld = true;
    TakeCells(gids, map.layers[0], wantPlaces, table, level, findings);
}

// The cells' places, found by reading the map file's layer again.
class MapPlaces : public rules::CellPlaces {
public:
    explicit MapPlaces(std::string path) : path(std::move(path)) {}
    // The answer has one place for each cell asked for, in the same order. Cells without a known
    // place, or all of them if the file can no longer be read, keep a default place.
    std::vector<TokenPlace> Find(const std::vector<std::size_t>& cells) const override {
        std::vector<TokenPlace> found(cells.size());
        std::string text, why;
        MapFindings findings;
        TileMap map;
        rules::LevelSource size;
        std::vector<std::uint32_t> gids;
        std::vector<TokenPlace> places;
        // Each step needs the one before it. TakeSize is called for its limits, which keep the
        // product of the sides in range; the level it fills is not used.
        if (!ReadMapText(path, text, why) || !ReadMap(path, text, map, findings) || !TakeSize(map, size, findings) ||
            !DecodeLayer(map.layers[0], std::size_t(map.width * map.height), gids, &places, findings))
            return found;
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (cells[k] < places.size()) found[k] = places[cells[k]];
        return found;
    }

private:
    // Only the path is kept, not the text, so Find reads the file as it is at the time of the
    // call.
    std::string path;
};

}  // namespace

bool IsMapName(const std::string& path) {
    // Upper and lower case differ here: "one.TMX" is not taken for a map.
    return IsTmx(path) || EndsWith(path, ".tmj") || EndsWith(path, ".json");
}

rules::LevelSource ReadMapFile(const std::string& path, std::vector<rules::Finding>* findings,
                               const std::string& gameFolder) {
    std::string text, why;
    if (ReadMapText(path, text, why)) return ReadMapLevelText(path, text, findings, gameFolder);
    // A failure that gives no reason adds no finding; the caller then gets just the default level.
    if (!why.empty() && findings) findings->push_back({{}, rules::Severity::Error, "the map cannot be read: " + why});
    return {};
}

rules::LevelSource ReadMapLevelText(const std::string& path, const std::string& text,
                                    std::vector<rules::Finding>* findings, const std::string& gameFolder) {
    rules::LevelSource level;
    // Set before anything is read, so a text that turns out not to be a map still counts as
    // opened.
    level.opened = true;
    MapFindings found;
    TileMap map;
    // Places are wanted only when the caller takes findings, which spares the second decoding
    // otherwise.
    if (ReadMap(path, text, map, found)) BuildLevel(map, gameFolder, findings != nullptr, level, found);
    if (findings && level.gridHeld) level.cellPlaces = std::make_shared<const MapPlaces>(path);
    // Done even after a failed read, with whatever tilesets were found up to then.
    level.tilesetFiles = TilesetFiles(map, FolderPart(path));
    // Added after what the caller's list already holds. The checks of the single tiles follow, and
    // run on the tiles taken even when the level has no grid.
    if (findings) findings->insert(findings->end(), found.list.begin(), found.list.end());
    if (findings)
        for (std::size_t i = 0; i < level.tiles.size(); ++i) rules::CheckTileRecord(level.tiles[i], i, *findings);
    return level;
}

bool ReadMapCells(const std::string& path, const std::string& text, MapCells& cells, std::string& why) {
    MapFindings found;
    TileMap map;
    GidTable table;
    rules::LevelSource size;
    // Stops at the first step that fails. Pictures and kinds are not looked at, so a map can pass
    // here though BuildLevel finds errors in its tiles.
    const bool read = ReadMap(path, text, map, found) && TakeSize(map, size, found) && table.Build(map, found) &&
                      DecodeLayer(map.layers[0], std::size_t(map.width * map.height), cells.gids, nullptr, found);
    if (!read) {
        why = found.list.empty() ? "it is not a map the game reads" : found.list.front().text;
        return false;
    }
    cells.columns = map.width;
    cells.rows = map.height;
    // Open may be called again with the same cells, and old gids would shift the new ones. If the
    // table holds gids 1, 2 and 5, index 2 stands for gid 5.
    cells.gidOfIndex.clear();
    for (const GidTable::Entry& entry : table.tiles) cells.gidOfIndex.push_back(entry.gid);
    return true;
}

}  // namespace maps

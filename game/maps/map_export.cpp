/*
 * Builds, in memory, the files that make up a Tiled map of a level. The level is checked first,
 * for its grid and then for its text, and a refused level leaves `files` as it was. After that the
 * pictures are renamed for the map's folder and handed to the TMX or JSON writer, and to the TSX
 * writer if the tileset is to be separate.
 */
#include "game/maps/map_export.h"

#include "game/maps/json_writer.h"
#include "game/maps/map_paths.h"
#include "game/maps/map_text.h"
#include "game/maps/tmx_writer.h"

namespace maps {
namespace {

// The map's path with .tsx for its ending.
std::string TilesetPath(const std::string& mapPath) {
    // The path must have an ending, as everything from its last dot is replaced: "maps/one.tmx"
    // gives "maps/one.tsx".
    const std::size_t dot = mapPath.find_last_of('.');
    return mapPath.substr(0, dot) + ".tsx";
}

bool TextFitsMap(const rules::LevelSource& level, std::string& why) {
    for (std::size_t i = 0; i < level.tiles.size(); ++i) {
        // The letter is a single byte, so one of 128 or more is refused: alone it is no UTF-8
        // character.
        if (IsUtf8(level.tiles[i].picture) && IsUtf8(std::string(1, level.tiles[i].letter))) continue;
        why = "the picture name or type letter of tile " + std::to_string(i) +
              " is not UTF-8 text, which a map cannot hold";
        return false;
    }
    return true;
}

bool FitsMap(const rules::LevelSource& level, std::string& why) {
    // Must come first: the message below subtracts 1 from the number of tiles.
    if (!level.gridHeld || level.tiles.empty()) {
        why = "the level has errors (platformer --check names them)";
        return false;
    }
    for (std::size_t i = 0; i < level.indices.size(); ++i) {
        if (rules::CellIndex(level.indices[i]) < level.tiles.size()) continue;
        why = rules::CellName(int(i % std::size_t(level.columns)), int(i / std::size_t(level.columns))) +
              " holds " + std::to_string(level.indices[i]) + ", outside the tile set (0 to " +
              std::to_string(level.tiles.size() - 1) + "); a map cell cannot show the game's fallback picture";
        return false;
    }
    return true;
}

}  // namespace

bool MapFilesOf(const rules::LevelSource& level, const std::string& mapPath, bool separateTileset,
                std::vector<OutputFile>& files, std::string& why) {
    if (!FitsMap(level, why) || !TextFitsMap(level, why)) return false;
    // Kept in the order of the level's tiles. For the map "maps/one.tmx", "art/a.png" becomes
    // "../art/a.png".
    std::vector<std::string> pictures;
    for (const rules::TileRecord& tile : level.tiles)
        pictures.push_back(PictureFromMap(tile.picture, "", FolderPart(mapPath)));
    std::string tilesetFile;
    files.clear();
    if (separateTileset) {
        const std::string tilesetPath = TilesetPath(mapPath);
        // The map names its tileset without a folder, since both lie in the same one.
        tilesetFile = tilesetPath.substr(FolderPart(tilesetPath).size());
        files.push_back({tilesetPath, TsxText(level, pictures)});
    }
    const bool tmx = EndsWith(mapPath, ".tmx");
    // Put at the front, so the map is the first file with or without a tileset.
    files.insert(files.begin(), {mapPath, tmx ? TmxText(level, pictures, tilesetFile)
                                              : JsonMapText(level, pictures, tilesetFile)});
    return true;
}

}  // namespace maps

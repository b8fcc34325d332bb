/*
 * Builds a level's map as a JSON tree and returns its text: a tile layer, an object layer holding
 * the start point, and one tileset, embedded or named by its file. Tiles take their index in the
 * level as id, and cells refer to them by index plus kFirstGid, so the two must change together.
 * The library sorts members by name, so their order here does not show in the text.
 */
#include "game/maps/json_writer.h"

#include <nlohmann/json.hpp>

#include "game/maps/map_layout.h"

namespace maps {
namespace {

using nlohmann::json;

// `pictures` needs an entry for each of the level's tiles, in the same order. The letter is made
// into a string because the library would store a bare char as a number.
json Tileset(const rules::LevelSource& level, const std::vector<std::string>& pictures) {
    json tiles = json::array();
    for (std::size_t i = 0; i < level.tiles.size(); ++i)
        tiles.push_back({{"id", i},
                         {"image", pictures[i]},
                         {"properties", {{{"name", kKindProperty}, {"type", "string"},
                                          {"value", std::string(1, level.tiles[i].letter)}}}}});
    return {{"firstgid", kFirstGid}, {"name", kTilesetName}, {"tilewidth", kTileSize}, {"tileheight", kTileSize},
            {"tilecount", level.tiles.size()}, {"columns", 0}, {"margin", 0}, {"spacing", 0},
            {"grid", {{"orientation", "orthogonal"}, {"width", 1}, {"height", 1}}}, {"tiles", tiles}};
}

json TileLayer(const rules::LevelSource& level) {
    json data = json::array();
    // A cell whose CellIndex is 3 becomes kFirstGid + 3, which names the tile with id 3.
    for (std::int32_t value : level.indices) data.push_back(kFirstGid + rules::CellIndex(value));
    return {{"id", 1}, {"name", kTileLayerName}, {"type", "tilelayer"}, {"width", level.columns},
            {"height", level.rows}, {"x", 0}, {"y", 0}, {"opacity", 1}, {"visible", true}, {"data", data}};
}

json StartLayer() {
    const json start = {{"id", 1}, {"name", kStartName}, {"type", ""}, {"point", true}, {"x", kStartX},
                        {"y", kStartY}, {"width", 0}, {"height", 0}, {"rotation", 0}, {"visible", true}};
    // json::array is spelled out because braces around a single value can be taken as a copy of
    // that value.
    return {{"id", 2}, {"name", kStartName}, {"type", "objectgroup"}, {"draworder", "topdown"}, {"x", 0},
            {"y", 0}, {"opacity", 1}, {"visible", true}, {"objects", json::array({start})}};
}

}  // namespace

std::string JsonMapText(const rules::LevelSource& level, const std::vector<std::string>& pictures,
                        const std::string& tilesetFile) {
    // With a tileset file, `pictures` is not looked at.
    const json tileset = tilesetFile.empty() ? Tileset(level, pictures)
                                             : json{{"firstgid", kFirstGid}, {"source", tilesetFile}};
    // The next ids are one past those in use, layers 1 and 2 and object 1, and must follow when a
    // layer or object is added.
    const json map = {{"type", "map"}, {"version", "1.8"}, {"orientation", "orthogonal"},
                      {"renderorder", "right-down"}, {"width", level.columns}, {"height", level.rows},
                      {"tilewidth", kTileSize}, {"tileheight", kTileSize}, {"infinite", false},
                      {"nextlayerid", 3}, {"nextobjectid", 2}, {"compressionlevel", -1},
                      {"layers", json::array({TileLayer(level), StartLayer()})},
                      {"tilesets", json::array({tileset})}};
    return map.dump(1) + "\n";
}

}  // namespace maps

/*
 * Builds a level as a pugixml document and saves it as text, either a map or a tileset on its own.
 * Both go through the same root and tileset helpers, so an embedded tileset and a separate file
 * carry the same tiles. Tile ids are the level's tile indices, and a cell's gid is that index plus
 * kFirstGid, which ties the CSV grid to the tileset.
 */
#include "game/maps/tmx_writer.h"

#include <pugixml.hpp>

#include <sstream>

#include "game/maps/layer_encoding.h"
#include "game/maps/map_layout.h"

namespace maps {
namespace {

const char* const kFormatVersion = "1.8";

// Appends without looking for an existing attribute, so each name may be set once per element;
// attributes come out in call order.
void SetNumber(pugi::xml_node node, const char* name, long long value) {
    node.append_attribute(name).set_value(value);
}

void SetSize(pugi::xml_node node, const char* width, const char* height, long long columns, long long rows) {
    SetNumber(node, width, columns);
    SetNumber(node, height, rows);
}

// The tileset's attributes and tiles, into `tileset`.
void FillTileset(pugi::xml_node tileset, const rules::LevelSource& level, const std::vector<std::string>& pictures) {
    // Needs a picture for each of the level's tiles, since `pictures` is read by tile index with
    // no check of its size.
    tileset.append_attribute("name") = kTilesetName;
    SetSize(tileset, "tilewidth", "tileheight", kTileSize, kTileSize);
    SetNumber(tileset, "tilecount", static_cast<long long>(level.tiles.size()));
    // The tiles are separate pictures, with no sheet to divide into columns.
    SetNumber(tileset, "columns", 0);
    pugi::xml_node grid = tileset.append_child("grid");
    grid.append_attribute("orientation") = "orthogonal";
    SetSize(grid, "width", "height", 1, 1);
    for (std::size_t i = 0; i < level.tiles.size(); ++i) {
        pugi::xml_node tile = tileset.append_child("tile");
        SetNumber(tile, "id", static_cast<long long>(i));
        pugi::xml_node property = tile.append_child("properties").append_child("property");
        property.append_attribute("name") = kKindProperty;
        // pugixml copies the value, so the temporary string may end with the statement.
        property.append_attribute("value") = std::string(1, level.tiles[i].letter).c_str();
        tile.append_child("image").append_attribute("source") = pictures[i].c_str();
    }
}

// The ids continue those in TmxText: the tile layer is 1 and this object layer 2, so the next
// layer id is 3; the one object is 1, so the next object id is 2. Adding a layer or an object
// means raising those too.
void AddStart(pugi::xml_node map) {
    pugi::xml_node group = map.append_child("objectgroup");
    SetNumber(group, "id", 2);
    group.append_attribute("name") = kStartName;
    pugi::xml_node start = group.append_child("object");
    SetNumber(start, "id", 1);
    start.append_attribute("name") = kStartName;
    SetSize(start, "x", "y", kStartX, kStartY);
    start.append_child("point");
}

// The document has no declaration node, so pugixml writes the XML declaration itself; nested
// elements are indented by one space.
std::string Saved(const pugi::xml_document& document) {
    std::ostringstream out;
    document.save(out, " ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

// The node returned is a handle into `document`, which must stay alive while it is used.
pugi::xml_node AddRoot(pugi::xml_document& document, const char* name) {
    pugi::xml_node root = document.append_child(name);
    root.append_attribute("version") = kFormatVersion;
    return root;
}

}  // namespace

// The leading line feed puts the first row on a line of its own below the <data> tag. In Tiled gid
// 0 is an empty cell, so indices are shifted by kFirstGid.
std::string GidCsv(const rules::LevelSource& level) {
    std::vector<std::uint32_t> gids;
    gids.reserve(level.indices.size());
    for (std::int32_t index : level.indices) gids.push_back(std::uint32_t(kFirstGid + rules::CellIndex(index)));
    return "\n" + CsvRows(gids, level.columns);
}

std::string TmxText(const rules::LevelSource& level, const std::vector<std::string>& pictures,
                    const std::string& tilesetFile) {
    pugi::xml_document document;
    pugi::xml_node map = AddRoot(document, "map");
    map.append_attribute("orientation") = "orthogonal";
    map.append_attribute("renderorder") = "right-down";
    SetSize(map, "width", "height", level.columns, level.rows);
    SetSize(map, "tilewidth", "tileheight", kTileSize, kTileSize);
    SetNumber(map, "infinite", 0);
    SetNumber(map, "nextlayerid", 3);
    SetNumber(map, "nextobjectid", 2);
    pugi::xml_node tileset = map.append_child("tileset");
    SetNumber(tileset, "firstgid", kFirstGid);
    // The first gid is written on the map's <tileset> in both cases, since a tileset file does not
    // know which gids a map gives it.
    if (tilesetFile.empty()) FillTileset(tileset, level, pictures);
    else tileset.append_attribute("source") = tilesetFile.c_str();
    pugi::xml_node layer = map.append_child("layer");
    SetNumber(layer, "id", 1);
    layer.append_attribute("name") = kTileLayerName;
    SetSize(layer, "width", "height", level.columns, level.rows);
    pugi::xml_node data = layer.append_child("data");
    data.append_attribute("encoding") = "csv";
    data.append_child(pugi::node_pcdata).set_value(GidCsv(level).c_str());
    // Tiled draws layers in document order, so the start point, added last, lies above the tiles.
    AddStart(map);
    return Saved(document);
}

std::string TsxText(const rules::LevelSource& level, const std::vector<std::string>& pictures) {
    pugi::xml_document document;
    FillTileset(AddRoot(document, "tileset"), level, pictures);
    return Saved(document);
}

}  // namespace maps

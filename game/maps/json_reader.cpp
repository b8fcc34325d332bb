/*
 * Turns the text of a JSON map or tileset into the map model, giving up at the first error. The
 * text is parsed whole into a JsonDocument, and the tree is then walked from its root while a JSON
 * pointer is built alongside, so that an error can look up its place in the text. Strings and
 * arrays are looked up leniently, a missing or mistyped one reading as empty, while numbers must
 * be whole. What was read before an error stays in the model, so a caller must go by the returned
 * value.
 */
#include "game/maps/json_reader.h"

#include "game/maps/json_places.h"

namespace maps {
namespace {

using nlohmann::json;

// Reads values of one document, naming their places by JSON pointer.
class JsonDocument {
public:
    explicit JsonDocument(MapFindings& findings) : findings(findings) {}

    // Must succeed before the tree is read: the library finds no member by name in a value that is
    // not an object, so a file holding just [] would otherwise read as a map with everything
    // absent.
    bool Parse(const std::string& text) {
        if (!ParseJson(text, root, places, findings)) return false;
        if (root.is_object()) return true;
        findings.Error({}, "the file holds no JSON object");
        return false;
    }

    // A whole number member; `fallback` when absent, false after an error.
    bool Number(const json& object, const std::string& pointer, const char* name, std::int64_t& value,
                std::int64_t fallback) {
        const auto found = object.find(name);
        if (found == object.end()) {
            value = fallback;
            return true;
        }
        // The library keeps 10.0 as a floating-point number, so it is refused although its value
        // is whole. 1099511627777, one more than 2 to the 40th, is refused for its size.
        if (!found->is_number_integer() || *found < -(1LL << 40) || *found > (1LL << 40)) {
            findings.Error(At(pointer + "/" + name), std::string("\"") + name + "\" is " + found->dump().substr(0, 20) +
                                                         ", not a whole number");
            return false;
        }
        value = found->get<std::int64_t>();
        return true;
    }

    // False, after an error, for a value that is not an object.
    bool IsObject(const json& value, const std::string& pointer, const char* what) {
        if (value.is_object()) return true;
        findings.Error(At(pointer), std::string(what) + " is " + value.dump().substr(0, 20) + ", not an object");
        return false;
    }

    // A string member; empty when absent or not a string.
    static std::string Text(const json& object, const char* name) {
        // A member of another type reads the same as a missing one; a caller that must tell them
        // apart has to look for itself.
        const auto found = object.find(name);
        return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
    }

    // The array member, or an empty one.
    static const json& Array(const json& object, const char* name) {
        // Static because a reference to it is returned, which must outlive the call.
        static const json empty = json::array();
        const auto found = object.find(name);
        return found != object.end() && found->is_array() ? *found : empty;
    }

    TokenPlace At(const std::string& pointer) const { return places.At(pointer); }

    // The readers keep references into this tree while they run, so it must not be changed under
    // them.
    json root;
    MapFindings& findings;

private:
    JsonPlaces places;
};

// The string property `name`; false when absent.
bool Property(const json& object, const char* name, std::string& value) {
    for (const json& property : JsonDocument::Array(object, "properties")) {
        if (!property.is_object() || JsonDocument::Text(property, "name") != name) continue;
        const auto found = property.find("value");
        // The first property of that name decides. A value that is no string is given as its JSON
        // text, so 3 becomes "3" and true becomes "true"; a property without a "value" counts as
        // present and empty.
        value = found == property.end() ? "" : found->is_string() ? found->get<std::string>() : found->dump();
        return true;
    }
    return false;
}

// Serves embedded tilesets and tileset files alike. For a file `pointer` is empty, which puts its
// first tile at "/tiles/0".
bool ReadTiles(JsonDocument& doc, const json& object, const std::string& pointer, MapTileset& tileset) {
    tileset.oneImage = object.contains("image");
    const json& tiles = JsonDocument::Array(object, "tiles");
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const std::string at = pointer + "/tiles/" + std::to_string(i);
        MapTile tile;
        tile.at = doc.At(at);
        // The object test has to come first, as Number would find no "id" in anything else and
        // take the fallback without an error. The fallback of -1 sends a missing id into the same
        // error as a negative one.
        if (!doc.IsObject(tiles[i], at, "a tile") || !doc.Number(tiles[i], at, "id", tile.id, -1)) return false;
        if (tile.id < 0) {
            doc.findings.Error(tile.at, "a tile has no \"id\", or a negative one");
            return false;
        }
        tile.image = JsonDocument::Text(tiles[i], "image");
        tile.hasKind = Property(tiles[i], "kind", tile.kind);
        tileset.tiles.push_back(std::move(tile));
    }
    if (tileset.tiles.size() <= std::size_t(rules::kMaxTiles)) return true;
    doc.findings.Error(doc.At(pointer + "/tiles"), "the tileset has more than " +
                                                       std::to_string(rules::kMaxTiles) + " tiles");
    return false;
}

bool ReadGids(JsonDocument& doc, const json& data, const std::string& pointer, MapLayer& layer) {
    layer.gidArray = true;
    layer.gids.reserve(data.size());
    for (const json& gid : data) {
        // A number written with a minus sign or a fraction is not of the library's unsigned kind,
        // so -1 and 1.0 fail the first test; the second keeps the value within the 32 bits it is
        // stored in.
        if (!gid.is_number_unsigned() || gid > 0xFFFFFFFFu) {
            doc.findings.Error(doc.At(pointer), "the layer data holds " + gid.dump().substr(0, 20) +
                                                    " where a tile number (0 to 4294967295) belongs");
            return false;
        }
        layer.gids.push_back(gid.get<std::uint32_t>());
    }
    return true;
}

// The tile numbers the parser kept as 4 little-endian bytes each.
bool TakeGids(const std::vector<std::uint8_t>& bytes, MapLayer& layer) {
    layer.gidArray = true;
    layer.gids.resize(bytes.size() / 4);
    // Built with shifts, so the result does not depend on the machine's byte order: bytes 1, 2, 0,
    // 0 give 1 + 2 * 256 = 513.
    for (std::size_t i = 0; i < layer.gids.size(); ++i)
        layer.gids[i] = std::uint32_t(bytes[4 * i]) | std::uint32_t(bytes[4 * i + 1]) << 8 |
                        std::uint32_t(bytes[4 * i + 2]) << 16 | std::uint32_t(bytes[4 * i + 3]) << 24;
    return true;
}

bool ReadLayer(JsonDocument& doc, const json& object, const std::string& pointer, MapLayer& layer) {
    layer.at = doc.At(pointer);
    if (!doc.Number(object, pointer, "width", layer.width, 0) || !doc.Number(object, pointer, "height", layer.height, 0))
        return false;
    // Tested before "data" is looked at, so that the message names the map setting to change and
    // not a missing array.
    if (object.contains("chunks")) {
        doc.findings.Error(doc.At(pointer + "/chunks"), "the layer data is in chunks, as an infinite map's; make "
                                                         "the map finite (Map Properties, Infinite off)");
        return false;
    }
    const auto data = object.find("data");
    // From here on the layer's errors point at its data; when that member is missing, At gives the
    // nearest parent with a place.
    layer.at = layer.textAt = doc.At(pointer + "/data");
    layer.encoding = JsonDocument::Text(object, "encoding");
    layer.compression = JsonDocument::Text(object, "compression");
    // Binary data is the parser's own form of a number array, so the encoding is not consulted for
    // it. A base64 string is kept as it is, with its compression, for DecodeLayer to unpack.
    if (data != object.end() && data->is_binary()) return TakeGids(data->get_binary(), layer);
    if (data != object.end() && data->is_array()) return ReadGids(doc, *data, pointer + "/data", layer);
    if (data != object.end() && data->is_string() && layer.encoding == "base64") {
        layer.text = data->get<std::string>();
        return true;
    }
    doc.findings.Error(layer.at, "the tile layer's \"data\" is neither an array of tile numbers nor a base64 string");
    return false;
}

// Tile layers, also those inside groups.
bool ReadLayers(JsonDocument& doc, const json& parent, const std::string& pointer, TileMap& map, int depth = 0) {
    // `depth` counts the groups around `parent`, 0 for the map itself, so kMaxGroupDepth nested
    // groups still pass. The test also bounds the recursion.
    if (depth > kMaxGroupDepth) {
        doc.findings.Error(doc.At(pointer), "groups are nested more than " + std::to_string(kMaxGroupDepth) + " deep");
        return false;
    }
    const json& layers = JsonDocument::Array(parent, "layers");
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string at = pointer + "/layers/" + std::to_string(i);
        // A skipped entry still uses up its index, which keeps the pointers of later layers true
        // to the file.
        if (!layers[i].is_object()) continue;
        const std::string type = JsonDocument::Text(layers[i], "type");
        if (type == "group" && !ReadLayers(doc, layers[i], at, map, depth + 1)) return false;
        // Two tile layers at most are read, but the count goes on: counting from 0, a map with
        // five ends with tileLayerCount 5 and two entries in `layers`. The type test must stay in
        // front, or other kinds of layer would be counted.
        if (type != "tilelayer" || ++map.tileLayerCount > 2) continue;
        map.layers.emplace_back();
        if (!ReadLayer(doc, layers[i], at, map.layers.back())) return false;
    }
    return true;
}

bool ReadTileset(JsonDocument& doc, const json& object, const std::string& pointer, const std::string& folder,
                 MapTileset& tileset) {
    tileset.at = doc.At(pointer);
    tileset.folder = folder;
    if (!doc.IsObject(object, pointer, "a tileset") || !doc.Number(object, pointer, "firstgid", tileset.firstGid, 1))
        return false;
    tileset.source = JsonDocument::Text(object, "source");
    // A tileset with a source is a reference to another file, so no tiles are read for it here,
    // even if it lists some.
    return !tileset.source.empty() || ReadTiles(doc, object, pointer, tileset);
}

}  // namespace

bool ReadJsonMap(const std::string& text, const std::string& folder, TileMap& map, MapFindings& findings) {
    JsonDocument doc(findings);
    if (!doc.Parse(text)) return false;
    const json& root = doc.root;
    map.orientation = JsonDocument::Text(root, "orientation");
    map.at = doc.At("/orientation");
    const auto infinite = root.find("infinite");
    // Absent, or anything but a boolean, reads as finite.
    map.infinite = infinite != root.end() && infinite->is_boolean() && infinite->get<bool>();
    if (!doc.Number(root, "", "width", map.width, 0) || !doc.Number(root, "", "height", map.height, 0)) return false;
    const json& tilesets = JsonDocument::Array(root, "tilesets");
    if (tilesets.size() > kMaxTilesets) {
        findings.Error(doc.At("/tilesets"), "the map has more than " + std::to_string(kMaxTilesets) + " tilesets");
        return false;
    }
    for (std::size_t i = 0; i < tilesets.size(); ++i) {
        map.tilesets.emplace_back();
        if (!ReadTileset(doc, tilesets[i], "/tilesets/" + std::to_string(i), folder, map.tilesets.back()))
            return false;
    }
    return ReadLayers(doc, root, "", map);
}

// The tiles' places are lines of the tileset's own text, while `at` keeps what the map's reading
// put there.
bool ReadJsonTileset(const std::string& text, const std::string& folder, MapTileset& tileset,
                     MapFindings& findings) {
    JsonDocument doc(findings);
    if (!doc.Parse(text)) return false;
    tileset.folder = folder;
    return ReadTiles(doc, doc.root, "", tileset);
}

}  // namespace maps

/*
 * Replaces the cells of one tile layer in a map's JSON text by parsing the text, editing the tree
 * and writing the tree out again. The new data goes in first, in the form the old data had, and
 * then the sizes of map and layer are set. `rewritten` is assigned only once all that has
 * succeeded. Line breaks and indentation come out as the library writes them, not as the file had
 * them.
 */
#include "game/maps/json_rewrite.h"

#include <nlohmann/json.hpp>

namespace maps {
namespace {

// Members keep the order the file gave them.
using Json = nlohmann::ordered_json;

std::string TextMember(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The first tile layer, in groups too, in the order the map reader takes them.
Json* FirstTileLayer(Json& parent) {
    const auto layers = parent.find("layers");
    if (layers == parent.end() || !layers->is_array()) return nullptr;
    for (Json& layer : *layers) {
        if (!layer.is_object()) continue;
        const std::string type = TextMember(layer, "type");
        if (type == "tilelayer") return &layer;
        if (type != "group") continue;
        // A group without a tile layer does not end the search; the layers after it are tried
        // next.
        if (Json* inner = FirstTileLayer(layer)) return inner;
    }
    return nullptr;
}

void SetSize(Json& object, const LayerGrid& grid) {
    object["width"] = grid.columns;
    object["height"] = grid.rows;
}

std::int64_t CompressionLevel(const Json& map) {
    const auto found = map.find("compressionlevel");
    // -1 is zlib's own number for its default level.
    return found != map.end() && found->is_number_integer() ? found->get<std::int64_t>() : -1;
}

// The layer's new data, in the form it has.
bool SetData(Json& layer, const LayerGrid& grid, int level, std::string& why) {
    // A layer without "data" gains a null member here, which then fails the string test below.
    Json& data = layer["data"];
    if (data.is_array()) {
        data = grid.gids;
        return true;
    }
    std::string text;
    if (!data.is_string() || TextMember(layer, "encoding") != "base64") {
        why = "its tile layer's data is neither an array nor base64";
        return false;
    }
    if (!Base64Gids(grid.gids, TextMember(layer, "compression"), level, text, why)) return false;
    data = text;
    return true;
}

}  // namespace

bool RewriteJsonLayer(const std::string& text, const LayerGrid& grid, std::string& rewritten, std::string& why) {
    // With exceptions turned off, unreadable text gives a discarded value, which is not an object
    // either; the reason below is chosen by that.
    Json map = Json::parse(text, nullptr, false);
    Json* layer = map.is_object() ? FirstTileLayer(map) : nullptr;
    if (!layer) {
        why = map.is_discarded() ? "its JSON cannot be read" : "it holds no tile layer";
        return false;
    }
    if (!SetData(*layer, grid, ZlibLevel(CompressionLevel(map)), why)) return false;
    SetSize(map, grid);
    SetSize(*layer, grid);
    rewritten = map.dump(1) + "\n";
    return true;
}

}  // namespace maps

/*
 * Turns the XML of a map or a tileset into the map model, stopping at the first error and leaving
 * a finding with its place. TmxDocument counts tags and attributes, parses, checks the root's
 * name, and then serves places and whole numbers to the reading functions. A map is read in the
 * order root attributes, tilesets, layers; a tileset file goes straight to the tile reading that
 * embedded tilesets share. Tilesets that name a source file get only their reference here, and
 * their tiles are loaded later.
 */
#include "game/maps/tmx_reader.h"

#include <pugixml.hpp>

#include <cstring>

#include "game/maps/map_text.h"

namespace maps {
namespace {

// Bounds on what parsing one document may build, counted before it: pugixml
// keeps about 64 bytes for each element and each text between tags (no more
// of them than "<" in the text), 40 for each attribute (no more than "=").
constexpr std::size_t kMaxTags = std::size_t(1) << 20;
// At 40 bytes each, 2,097,152 attributes come to 80 MiB.
constexpr std::size_t kMaxAttributes = std::size_t(1) << 21;

// Reads elements of one document, turning their offsets into places.
class TmxDocument {
public:
    // Both `text` and `places` refer to the caller's string, which must outlive this object.
    TmxDocument(const std::string& text, MapFindings& findings) : findings(findings), text(text), places(text) {}

    // The root element named `rootName`, or null after an error.
    pugi::xml_node Load(const char* rootName) {
        // Has to come before the parse, which is what allocates the nodes being bounded.
        if (!WithinBounds()) return {};
        // The buffer is copied, so `text` stays unchanged, and naming UTF-8 avoids a conversion,
        // so the parser's offsets are offsets in `text` too. The default options drop comments and
        // text that is only white space.
        const pugi::xml_parse_result result =
            document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) {
            findings.Error(places.At(std::size_t(result.offset)),
                           std::string("the XML cannot be read: ") + result.description());
            return {};
        }
        const pugi::xml_node root = document.document_element();
        if (std::strcmp(root.name(), rootName) != 0) {
            findings.Error(Place(root), std::string("the file's element is <") + root.name() + ">, not <" +
                                            rootName + ">");
            return {};
        }
        return root;
    }

    // An element's place: its "<". The reading asks in document order, so
    // one counter walks the text once.
    TokenPlace Place(const pugi::xml_node& node) {
        // For an element pugixml gives the offset of its name, one past the "<": a <map> at the
        // very start reports 1 and is placed at 0. A negative offset means the place is unknown.
        const std::ptrdiff_t offset = node.offset_debug();
        if (offset < 0) return {};
        const bool element = node.type() == pugi::node_element && offset > 0;
        return places.At(std::size_t(offset) - (element ? 1 : 0));
    }

    // A whole number attribute; `fallback` when absent, false after an error.
    bool Number(const pugi::xml_node& node, const char* name, std::int64_t& value, std::int64_t fallback) {
        const pugi::xml_attribute attribute = node.attribute(name);
        if (!attribute) {
            value = fallback;
            return true;
        }
        const char* digits = attribute.value();
        char* end = nullptr;
        const long long read = std::strtoll(digits, &end, 10);
        // An empty value needs its own test, because strtoll stops at once on the closing null and
        // `*end` looks fine. "12px" stops at "p" and is refused. A number too large for long long
        // comes back as the type's limit, which the 2^40 bound refuses without a look at errno.
        // The bound also lets two such numbers, such as a first gid and a tile id, be added
        // without overflow.
        if (*digits == '\0' || *end != '\0' || read < -(1LL << 40) || read > (1LL << 40)) {
            findings.Error(Place(node), std::string("the ") + name + " of <" + node.name() + "> is \"" + digits +
                                            "\", not a whole number");
            return false;
        }
        value = read;
        return true;
    }

    MapFindings& findings;

private:
    // False, after an error at the first tag or attribute past its bound.
    bool WithinBounds() {
        // Counts raw characters, so a "<" inside a comment or CDATA counts too: the result can be
        // above the real number of tags, not below it.
        const std::size_t tag = PastBound('<', kMaxTags);
        if (tag != std::string::npos) {
            findings.Error(places.At(tag), "the XML holds more than " + std::to_string(kMaxTags) +
                                               " tags, more than a map the game reads; layer data in XML tile "
                                               "elements can be saved as CSV or base64 (Map Properties, Tile Layer "
                                               "Format)");
            return false;
        }
        const std::size_t attribute = PastBound('=', kMaxAttributes);
        if (attribute == std::string::npos) return true;
        findings.Error(places.At(attribute),
                       "the XML holds more than " + std::to_string(kMaxAttributes) + " attributes");
        return false;
    }

    // The offset of the first `mark` past `bound` of them; npos when none is.
    std::size_t PastBound(char mark, std::size_t bound) const {
        std::size_t count = 0;
        // With a bound of 2, "<a><b><c>" returns 6, the offset of the third "<".
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 1))
            if (++count > bound) return at;
        return std::string::npos;
    }

    const std::string& text;
    PlaceCounter places;
    pugi::xml_document document;
};

// The string property `name` of an element's <properties>; false when absent.
bool Property(const pugi::xml_node& node, const char* name, std::string& value) {
    // Without a <properties> child the lookup runs on a null node and finds nothing. Tiled writes
    // a string with line breaks as the property's text instead of its `value` attribute, so both
    // are read.
    const pugi::xml_node property = node.child("properties").find_child_by_attribute("property", "name", name);
    if (!property) return false;
    value = property.attribute("value") ? property.attribute("value").value() : property.text().get();
    return true;
}

bool ReadTiles(TmxDocument& xml, const pugi::xml_node& element, MapTileset& tileset) {
    // Only noted here: a tileset cut from one picture is refused later, when the gids are
    // resolved.
    tileset.oneImage = bool(element.child("image"));
    for (const pugi::xml_node& tileNode : element.children("tile")) {
        MapTile tile;
        tile.at = xml.Place(tileNode);
        // The fallback of -1 sends a missing id into the test for negative ones.
        if (!xml.Number(tileNode, "id", tile.id, -1)) return false;
        if (tile.id < 0) {
            xml.findings.Error(tile.at, "a <tile> has no id, or a negative one");
            return false;
        }
        tile.image = tileNode.child("image").attribute("source").value();
        tile.hasKind = Property(tileNode, "kind", tile.kind);
        tileset.tiles.push_back(std::move(tile));
        // Tested after the push, so the finding can point at the first tile over the limit;
        // reading stops there, which bounds the list.
        if (tileset.tiles.size() > std::size_t(rules::kMaxTiles)) {
            xml.findings.Error(tileset.tiles.back().at, "the tileset has more than " +
                                                            std::to_string(rules::kMaxTiles) + " tiles");
            return false;
        }
    }
    return true;
}

// Keeps the cell data as undecoded text, with its encoding and compression. The layer's place is
// first its own element, for errors in its size or a missing <data>, and then moves to <data>.
bool ReadLayer(TmxDocument& xml, const pugi::xml_node& element, MapLayer& layer) {
    layer.at = xml.Place(element);
    if (!xml.Number(element, "width", layer.width, 0) || !xml.Number(element, "height", layer.height, 0))
        return false;
    const pugi::xml_node data = element.child("data");
    if (!data) {
        xml.findings.Error(layer.at, "the tile layer has no <data>");
        return false;
    }
    if (data.child("chunk")) {
        xml.findings.Error(xml.Place(data), "the layer data is in chunks, as an infinite map's; make the map "
                                            "finite (Map Properties, Infinite off)");
        return false;
    }
    layer.at = xml.Place(data);
    layer.encoding = data.attribute("encoding").value();
    layer.compression = data.attribute("compression").value();
    // Comments and blank text are not in the parsed tree, so the first child is the cell text if
    // there is any. With <tile> elements or nothing inside, `layer.text` is left alone and the
    // place falls back to <data>.
    const pugi::xml_node text = data.first_child();
    if (text.type() == pugi::node_pcdata || text.type() == pugi::node_cdata) {
        layer.text = text.value();
        layer.textAt = xml.Place(text);
    } else {
        layer.textAt = layer.at;
    }
    return true;
}

// Tile layers, also those inside groups.
bool ReadLayers(TmxDocument& xml, const pugi::xml_node& parent, TileMap& map, int depth = 0) {
    // Bounds the recursion, so deeply nested groups end in a finding instead of exhausting the
    // stack.
    if (depth > kMaxGroupDepth) {
        xml.findings.Error(xml.Place(parent), "groups are nested more than " + std::to_string(kMaxGroupDepth) + " deep");
        return false;
    }
    for (const pugi::xml_node& child : parent.children()) {
        if (std::strcmp(child.name(), "group") == 0 && !ReadLayers(xml, child, map, depth + 1)) return false;
        // The count goes up for a <layer> only, as the name is compared first. Layers past the
        // second are counted but not read, so `tileLayerCount` can be larger than `map.layers`.
        if (std::strcmp(child.name(), "layer") != 0 || ++map.tileLayerCount > 2) continue;
        map.layers.emplace_back();
        if (!ReadLayer(xml, child, map.layers.back())) return false;
    }
    return true;
}

// With a source the tiles stay unread, and the folder set here is the map's until the tileset's
// own file is loaded.
bool ReadTileset(TmxDocument& xml, const pugi::xml_node& element, const std::string& folder, MapTileset& tileset) {
    tileset.at = xml.Place(element);
    tileset.folder = folder;
    if (!xml.Number(element, "firstgid", tileset.firstGid, 1)) return false;
    tileset.source = element.attribute("source").value();
    return !tileset.source.empty() || ReadTiles(xml, element, tileset);
}

}  // namespace

// On failure `map` may be partly filled. An infinite map is only marked as such here.
bool ReadTmxMap(const std::string& text, const std::string& folder, TileMap& map, MapFindings& findings) {
    TmxDocument xml(text, findings);
    const pugi::xml_node root = xml.Load("map");
    if (!root) return false;
    map.at = xml.Place(root);
    map.orientation = root.attribute("orientation").value();
    std::int64_t infinite = 0;
    if (!xml.Number(root, "width", map.width, 0) || !xml.Number(root, "height", map.height, 0) ||
        !xml.Number(root, "infinite", infinite, 0))
        return false;
    map.infinite = infinite != 0;
    for (const pugi::xml_node& element : root.children("tileset")) {
        // Tested before adding, so exactly kMaxTilesets are accepted and the next one is the place
        // of the error.
        if (map.tilesets.size() == kMaxTilesets) {
            findings.Error(xml.Place(element), "the map has more than " + std::to_string(kMaxTilesets) + " tilesets");
            return false;
        }
        map.tilesets.emplace_back();
        if (!ReadTileset(xml, element, folder, map.tilesets.back())) return false;
    }
    return ReadLayers(xml, root, map);
}

// Sets only the folder, the one-picture mark and the tiles, so the tileset's place also remains
// the map's reference.
bool ReadTsxTileset(const std::string& text, const std::string& folder, MapTileset& tileset,
                    MapFindings& findings) {
    TmxDocument xml(text, findings);
    const pugi::xml_node root = xml.Load("tileset");
    if (!root) return false;
    tileset.folder = folder;
    return ReadTiles(xml, root, tileset);
}

}  // namespace maps

#include "game/maps/tmx_rewrite.h"

#include <pugixml.hpp>

#include <cstring>
#include <sstream>

namespace maps {
namespace {

// Everything a document holds is read, white space between elements included,
// so that saving it again changes only what was set.
constexpr unsigned kWholeDocument = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments |
                                    pugi::parse_pi | pugi::parse_declaration | pugi::parse_doctype;

bool Named(const pugi::xml_node& node, const char* name) { return std::strcmp(node.name(), name) == 0; }

// The first <layer>, in groups too, in the order the map reader takes them.
pugi::xml_node FirstTileLayer(const pugi::xml_node& parent) {
    for (const pugi::xml_node& child : parent.children()) {
        if (Named(child, "layer")) return child;
        if (!Named(child, "group")) continue;
        if (const pugi::xml_node inner = FirstTileLayer(child)) return inner;
    }
    return {};
}

void SetSize(pugi::xml_node node, const LayerGrid& grid) {
    node.attribute("width").set_value(static_cast<long long>(grid.columns));
    node.attribute("height").set_value(static_cast<long long>(grid.rows));
}

// The new text of the layer's data, in the encoding and compression it has.
bool DataText(const pugi::xml_node& data, const LayerGrid& grid, int level, std::string& text, std::string& why) {
    const std::string encoding = data.attribute("encoding").value();
    if (encoding == "csv") {
        const std::string rows = CsvRows(grid.gids, grid.columns);
        text = rows.substr(0, rows.size() - 1);
        return true;
    }
    if (encoding == "base64") return Base64Gids(grid.gids, data.attribute("compression").value(), level, text, why);
    why = "its tile layer is not in CSV or base64";
    return false;
}

void ReplaceText(pugi::xml_node data, const std::string& text) {
    const pugi::xml_node first = data.first_child();
    const bool holdsText = first.type() == pugi::node_pcdata || first.type() == pugi::node_cdata;
    const std::string framed = FramedLike(holdsText ? first.value() : "", text);
    while (data.first_child()) data.remove_child(data.first_child());
    data.append_child(pugi::node_pcdata).set_value(framed.c_str());
}

// An element as the document holds it, in its own layout.
std::string Printed(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return out.str();
}

// What follows the map element: comments or instructions, one a line, and
// the white space that ended the file. (Its reader keeps no white space
// outside the map element; what is before it is kept as the file has it.)
std::string AfterTheMap(const std::string& text, const pugi::xml_node& map) {
    std::string after;
    for (pugi::xml_node node = map.next_sibling(); node; node = node.next_sibling()) after += "\n" + Printed(node);
    const std::size_t end = text.find_last_not_of(" \t\r\n");
    return after + (end == std::string::npos ? "" : text.substr(end + 1));
}

}  // namespace

bool RewriteTmxLayer(const std::string& text, const LayerGrid& grid, std::string& rewritten, std::string& why) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), kWholeDocument, pugi::encoding_utf8)) {
        why = "its XML cannot be read";
        return false;
    }
    const pugi::xml_node map = document.document_element();
    const pugi::xml_node layer = FirstTileLayer(map);
    const pugi::xml_node data = layer.child("data");
    if (!Named(map, "map") || !data || map.offset_debug() < 1) {
        why = "it holds no tile layer";
        return false;
    }
    std::string body;
    if (!DataText(data, grid, ZlibLevel(map.attribute("compressionlevel").as_llong(-1)), body, why)) return false;
    const std::size_t mapStart = std::size_t(map.offset_debug()) - 1;  // the offset of its name, after "<"
    SetSize(map, grid);
    SetSize(layer, grid);
    ReplaceText(data, body);
    rewritten = text.substr(0, mapStart) + Printed(map) + AfterTheMap(text, map);
    return true;
}

}  // namespace maps

#include "game/maps/json_places.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "game/maps/map_text.h"

namespace maps {
namespace {

using nlohmann::json;

// Bounds on what a document may cost: its values and keys (each some tens of
// bytes in the document; a 65,536-tile tileset holds about 1.2 million), the
// tile numbers of its layers (4 bytes each: the largest grid, and room for
// the rest) and the places kept (later ones are found at a parent's).
constexpr std::size_t kMaxValues = std::size_t(1) << 21;
constexpr std::size_t kMaxGids = std::size_t(rules::kMaxCells) + (std::size_t(1) << 20);
constexpr std::size_t kMaxPlaces = 65536;

// Walks the text for the parser and tells how far it has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    const char* at;
    std::size_t* consumed;
    const char* begin;

    reference operator*() const { return *at; }
    CountingIterator& operator++() {
        ++at;
        *consumed = std::size_t(at - begin);
        return *this;
    }
    bool operator==(const CountingIterator& other) const { return at == other.at; }
    bool operator!=(const CountingIterator& other) const { return at != other.at; }
};

// Builds the document as nlohmann-json's own parser does and notes places;
// a layer's "data" array of tile numbers becomes one binary value of them,
// little-endian, 4 bytes each (JSON text itself holds no binary values).
class PlacingHandler {
public:
    PlacingHandler(const std::string& text, json& document, JsonPlaces& places)
        : text(text), builder(document, false), places(places), counter(text) {}

    bool null() { return Value([&] { return builder.null(); }); }
    bool boolean(bool value) { return Value([&] { return builder.boolean(value); }); }
    bool number_integer(json::number_integer_t value) { return Value([&] { return builder.number_integer(value); }); }
    bool number_unsigned(json::number_unsigned_t value) {
        if (!InGids() || value > 0xFFFFFFFFu) return Value([&] { return builder.number_unsigned(value); });
        std::vector<std::uint8_t>& bytes = frames.back().gids;
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(std::uint8_t(value >> shift));
        if (bytes.size() / 4 <= kMaxGids) return true;
        return Refuse(consumed, "its layers hold more than " + std::to_string(kMaxGids) + " tile numbers");
    }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Value([&] { return builder.number_float(value, text); });
    }
    bool string(json::string_t& value) { return Value([&] { return builder.string(value); }); }
    bool binary(json::binary_t& value) { return Value([&] { return builder.binary(value); }); }
    bool start_object(std::size_t size) { return Open([&] { return builder.start_object(size); }, false); }
    bool end_object() { return Close(builder.end_object()); }
    bool start_array(std::size_t size) { return Open([&] { return builder.start_array(size); }, true); }
    bool end_array() {
        if (!InGids()) return Close(builder.end_array());
        json::binary_t gids(std::move(frames.back().gids));
        return Close(builder.binary(gids));
    }

    bool key(json::string_t& name) {
        Frame& frame = frames.back();
        frame.key = name;
        frame.keyNode = Place(frame.node, name, KeyStart());
        return Counted(builder.key(name));
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& error) {
        errorOffset = position > 0 ? position - 1 : 0;
        errorText = error.what();
        builder.parse_error(position, token, error);
        return false;
    }

    std::size_t consumed = 0;
    std::size_t errorOffset = 0;
    std::string errorText;

private:
    struct Frame {
        std::size_t node = 0;  // its place's, JsonPlaces::kNone past the bound on places
        bool array = false;
        std::size_t index = 0;
        std::string key;      // the key read last, in an object
        std::string opener;   // the key it is the value of, in an object
        std::size_t keyNode = JsonPlaces::kNone;
        bool layerData = false;           // a layer's "data", read as tile numbers
        std::vector<std::uint8_t> gids;  // the tile numbers read so far
    };

    // The opening quote of the key just read: the parser stands after its closing one.
    std::size_t KeyStart() const {
        std::size_t at = consumed >= 2 ? consumed - 2 : 0;
        while (at > 0 && !(text[at] == '"' && text[at - 1] != '\\')) --at;
        return at;
    }

    std::size_t Place(std::size_t parent, const std::string& name, std::size_t offset) {
        if (parent == JsonPlaces::kNone) return parent;
        const std::size_t known = places.Child(parent, name);
        if (known == JsonPlaces::kNone && ++placed > kMaxPlaces) return known;
        return places.Add(parent, name, counter.At(offset));
    }

    // False, ending the reading, past the bound on values.
    bool Counted(bool result) {
        if (++values <= kMaxValues) return result;
        return Refuse(consumed, "it holds more than " + std::to_string(kMaxValues) + " values and keys");
    }

    bool Refuse(std::size_t offset, std::string why) {
        errorOffset = offset;
        errorText = std::move(why);
        return false;
    }

    // A value other than a layer's tile number, built after what stands beside the document.
    template <class Build>
    bool Value(Build build) {
        Spill();
        const bool result = build();
        if (!frames.empty() && frames.back().array) ++frames.back().index;
        return Counted(result);
    }

    bool InGids() const { return !frames.empty() && frames.back().layerData; }

    // Something not a tile number in a layer's data, which the reader refuses
    // at the first value in the array: the array goes into the document from
    // that value on.
    void Spill() {
        if (!InGids()) return;
        Frame& frame = frames.back();
        builder.start_array(std::size_t(-1));
        frame.index = frame.gids.size() / 4;
        frame.gids = {};
        frame.layerData = false;
    }

    // An array opening as a layer's "data": its parent the layer, in an array named "layers".
    bool IsLayerData() const {
        const std::size_t depth = frames.size();
        return depth >= 2 && !frames[depth - 1].array && frames[depth - 1].key == "data" && frames[depth - 2].array &&
               frames[depth - 2].opener == "layers";
    }

    template <class Build>
    bool Open(Build build, bool array) {
        Spill();
        if (frames.size() >= kMaxJsonDepth)
            return Refuse(consumed - 1, "it is nested more than " + std::to_string(kMaxJsonDepth) + " deep");
        Frame opened;
        opened.array = array;
        opened.layerData = array && IsLayerData();
        const bool result = opened.layerData || build();  // a layer's data opens in the document only when spilled
        if (!frames.empty()) {
            Frame& parent = frames.back();
            opened.opener = parent.array ? "" : parent.key;
            opened.node = parent.array ? Place(parent.node, std::to_string(parent.index++), consumed > 0 ? consumed - 1 : 0)
                                       : parent.keyNode;
        }
        frames.push_back(std::move(opened));
        return Counted(result);
    }

    bool Close(bool result) {
        frames.pop_back();
        return result;
    }

    const std::string& text;
    nlohmann::detail::json_sax_dom_parser<json> builder;
    JsonPlaces& places;
    PlaceCounter counter;
    std::vector<Frame> frames;
    std::size_t values = 0;
    std::size_t placed = 0;
};

// nlohmann-json's message without its own "parse error at line L, column C: ".
std::string ErrorText(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

TokenPlace JsonPlaces::At(const std::string& pointer) const {
    std::size_t node = 0;
    for (std::size_t at = 0; at < pointer.size();) {
        const std::size_t end = std::min(pointer.find('/', at + 1), pointer.size());
        const std::size_t child = Child(node, pointer.substr(at + 1, end - at - 1));
        if (child == kNone) break;
        node = child;
        at = end;
    }
    return places[node];
}

std::size_t JsonPlaces::Child(std::size_t parent, const std::string& name) const {
    const auto found = children.find({parent, name});
    return found == children.end() ? kNone : found->second;
}

std::size_t JsonPlaces::Add(std::size_t parent, const std::string& name, TokenPlace place) {
    const auto [entry, added] = children.try_emplace({parent, name}, places.size());
    if (added) places.push_back(place);
    else places[entry->second] = place;  // a repeated key: its later place, as its later value is kept
    return entry->second;
}

bool ParseJson(const std::string& text, json& document, JsonPlaces& places, MapFindings& findings) {
    PlacingHandler handler(text, document, places);
    CountingIterator first{text.data(), &handler.consumed, text.data()};
    CountingIterator last{text.data() + text.size(), &handler.consumed, text.data()};
    if (json::sax_parse(first, last, &handler)) return true;
    findings.Error(PlaceAt(text, handler.errorOffset), "the JSON cannot be read: " + ErrorText(handler.errorText));
    return false;
}

}  // namespace maps

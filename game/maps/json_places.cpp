#include "game/maps/json_places.h"

#include <iterator>
#include <vector>

#include "game/maps/map_text.h"

namespace maps {
namespace {

using nlohmann::json;

// Bounds on what a document may cost: its values (the largest grid, and room
// for the rest) and the places kept (later ones are found at a parent's).
constexpr std::size_t kMaxValues = std::size_t(rules::kMaxCells) + (std::size_t(1) << 20);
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

// Builds the document as nlohmann-json's own parser does and notes places.
class PlacingHandler {
public:
    PlacingHandler(const std::string& text, json& document, JsonPlaces& places)
        : text(text), builder(document, false), places(places), counter(text) {}

    bool null() { return Value(builder.null()); }
    bool boolean(bool value) { return Value(builder.boolean(value)); }
    bool number_integer(json::number_integer_t value) { return Value(builder.number_integer(value)); }
    bool number_unsigned(json::number_unsigned_t value) { return Value(builder.number_unsigned(value)); }
    bool number_float(json::number_float_t value, const json::string_t& text) {
        return Value(builder.number_float(value, text));
    }
    bool string(json::string_t& value) { return Value(builder.string(value)); }
    bool binary(json::binary_t& value) { return Value(builder.binary(value)); }
    bool start_object(std::size_t size) { return Open(builder.start_object(size), false); }
    bool end_object() { return Close(builder.end_object()); }
    bool start_array(std::size_t size) { return Open(builder.start_array(size), true); }
    bool end_array() { return Close(builder.end_array()); }

    bool key(json::string_t& name) {
        Frame& frame = frames.back();
        frame.key = name;
        Place(frame.pointer + "/" + name, KeyStart());
        return builder.key(name);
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
        std::string pointer;
        bool array = false;
        std::size_t index = 0;
        std::string key;
    };

    // The opening quote of the key just read: the parser stands after its closing one.
    std::size_t KeyStart() const {
        std::size_t at = consumed >= 2 ? consumed - 2 : 0;
        while (at > 0 && !(text[at] == '"' && text[at - 1] != '\\')) --at;
        return at;
    }

    void Place(const std::string& pointer, std::size_t offset) {
        if (places.known.size() < kMaxPlaces) places.known[pointer] = counter.At(offset);
    }

    // False, ending the reading, past the bound on values.
    bool Counted(bool result) {
        if (++values <= kMaxValues) return result;
        errorOffset = consumed;
        errorText = "it holds more than " + std::to_string(kMaxValues) + " values";
        return false;
    }

    bool Value(bool result) {
        if (!frames.empty() && frames.back().array) ++frames.back().index;
        return Counted(result);
    }

    bool Open(bool result, bool array) {
        std::string pointer;
        if (!frames.empty()) {
            Frame& parent = frames.back();
            if (parent.array) {
                pointer = parent.pointer + "/" + std::to_string(parent.index++);
                Place(pointer, consumed > 0 ? consumed - 1 : 0);
            } else {
                pointer = parent.pointer + "/" + parent.key;
            }
        }
        frames.push_back({pointer, array, 0, ""});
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
};

// nlohmann-json's message without its own "parse error at line L, column C: ".
std::string ErrorText(const std::string& what) {
    const std::size_t column = what.find("column ");
    const std::size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

}  // namespace

TokenPlace JsonPlaces::At(const std::string& pointer) const {
    std::string path = pointer;
    for (;;) {
        const auto found = known.find(path);
        if (found != known.end()) return found->second;
        const std::size_t slash = path.find_last_of('/');
        if (slash == std::string::npos || path.empty()) return {};
        path.erase(slash);
    }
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

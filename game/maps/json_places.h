// A JSON document read with nlohmann-json, keeping the place of each object
// key and of each object or array inside an array, by JSON pointer
// ("/layers/0/data"), for findings. Numbers and strings inside arrays are
// not placed, so a large layer costs no places. A layer's "data" array of
// tile numbers is one binary value in the document: the numbers, 4 bytes
// each, little-endian.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/maps/map_model.h"

namespace maps {

// Values nested deeper than this are refused: room for layer groups nested
// as deep as they may be (a group and its "layers" a level each) and for a
// layer's own members.
inline constexpr std::size_t kMaxJsonDepth = 2 * kMaxGroupDepth + 16;

class JsonPlaces {
public:
    // The place of `pointer`, or of the nearest of its parents that has one.
    TokenPlace At(const std::string& pointer) const;

    // A place by its parent's and its own name (a key, or an index in an
    // array); nodes are numbered from 1, the document being 0.
    static constexpr std::size_t kNone = std::size_t(-1);
    std::size_t Child(std::size_t parent, const std::string& name) const;
    std::size_t Add(std::size_t parent, const std::string& name, TokenPlace place);

private:
    std::map<std::pair<std::size_t, std::string>, std::size_t> children;
    std::vector<TokenPlace> places{TokenPlace{}};
};

// Reads `text` into `document`; false after an error in `findings`.
bool ParseJson(const std::string& text, nlohmann::json& document, JsonPlaces& places, MapFindings& findings);

}  // namespace maps

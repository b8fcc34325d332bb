// A JSON document read with nlohmann-json, keeping the place of each object
// key and of each object or array inside an array, by JSON pointer
// ("/layers/0/data"), for findings. Numbers and strings inside arrays are
// not placed, so a large layer costs no places.
#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "game/maps/map_model.h"

namespace maps {

class JsonPlaces {
public:
    // The place of `pointer`, or of the nearest of its parents that has one.
    TokenPlace At(const std::string& pointer) const;

    std::map<std::string, TokenPlace> known;
};

// Reads `text` into `document`; false after an error in `findings`.
bool ParseJson(const std::string& text, nlohmann::json& document, JsonPlaces& places, MapFindings& findings);

}  // namespace maps

// Where the indices of chosen grid cells stand in a level's file. Reading
// keeps no place for each of the millions of cells a grid may hold: the few
// that findings name are found again, all in one pass over the file.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/token_reader.h"

namespace rules {

class CellPlaces {
public:
    virtual ~CellPlaces() = default;
    // The places of `cells` (positions in reading order, ascending), found in
    // one pass; a cell the file no longer holds is placed at its start.
    virtual std::vector<TokenPlace> Find(const std::vector<std::size_t>& cells) const = 0;
};

// The places in our text format: of the level file at `path`, or of `text` itself.
std::shared_ptr<const CellPlaces> TextFilePlaces(std::string path);
std::shared_ptr<const CellPlaces> TextPlaces(std::string text);

}  // namespace rules

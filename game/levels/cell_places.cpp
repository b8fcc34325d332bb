/*
 * Finds where chosen grid cells stand by reading the level again and counting its numbers. The
 * file and the in-memory source differ only in how they open a reader; both hand it to the same
 * single pass.
 */
#include "game/levels/cell_places.h"

#include "game/levels/regular_file.h"

namespace rules {

namespace {

// The grid's numbers follow the width and height; each number's place is
// where its token starts, as the reading takes it.
std::vector<TokenPlace> PlacesIn(TokenReader& in, const std::vector<std::size_t>& cells) {
    std::vector<TokenPlace> places(cells.size());
    std::int32_t value = 0;
    if (!in.ReadNumber(value) || !in.ReadNumber(value)) return places;
    // `cells` must be strictly ascending, as `wanted` moves on at most once per number. The pass
    // ends at the last wanted cell, and cells not reached keep a default place.
    std::size_t wanted = 0;
    for (std::size_t cell = 0; wanted < cells.size(); ++cell) {
        // The place is taken before the read, which moves past the token.
        const TokenPlace at = in.Place();
        if (!in.ReadNumber(value)) break;
        if (cell == cells[wanted]) places[wanted++] = at;
    }
    return places;
}

class FilePlaces : public CellPlaces {
public:
    explicit FilePlaces(std::string path) : path(std::move(path)) {}
    std::vector<TokenPlace> Find(const std::vector<std::size_t>& cells) const override {
        std::string why;
        TokenReader in(OpenRegularFile(path, why));
        return PlacesIn(in, cells);
    }

private:
    std::string path;
};

class TextOfLevel : public CellPlaces {
public:
    explicit TextOfLevel(std::string text) : text(std::move(text)) {}
    std::vector<TokenPlace> Find(const std::vector<std::size_t>& cells) const override {
        // Declared before the reader, so the copy outlives it, and the stored text stays unchanged
        // for later calls.
        std::string copy = text;
        TokenReader in(OpenTextStream(copy));
        return PlacesIn(in, cells);
    }

private:
    std::string text;
};

}  // namespace

std::shared_ptr<const CellPlaces> TextFilePlaces(std::string path) {
    return std::make_shared<FilePlaces>(std::move(path));
}

std::shared_ptr<const CellPlaces> TextPlaces(std::string text) {
    return std::make_shared<TextOfLevel>(std::move(text));
}

}  // namespace rules

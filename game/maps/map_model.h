// A Tiled map as its readers find it, before it becomes a level: the few
// things the game takes from a TMX or JSON map, each with its place in the
// file so that what is refused can be pointed at.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace maps {

// One tile of an image-collection tileset.
struct MapTile {
    std::int64_t id = 0;
    std::string image;       // as the file names it, from its own folder
    bool hasKind = false;
    std::string kind;        // the "kind" property
    TokenPlace at;
};

struct MapTileset {
    std::int64_t firstGid = 0;
    std::string source;      // an external tileset's file name; empty when embedded
    std::string folder;      // the folder its images are named from
    bool oneImage = false;   // a tileset cut from one picture, which the game cannot use
    std::vector<MapTile> tiles;
    const MapTileset* same = nullptr;  // an earlier tileset read from the same file, whose tiles these are
    TokenPlace at;

    const std::vector<MapTile>& Tiles() const { return same ? same->tiles : tiles; }
};

// A tile layer's data: text (CSV or base64) or, in JSON, an array of gids.
struct MapLayer {
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::string encoding;     // "csv", "base64", or empty for XML elements or a JSON array
    std::string compression;  // "", "zlib", "gzip", "zstd"
    std::string text;
    TokenPlace textAt;        // where the text starts, for places of CSV numbers
    std::vector<std::uint32_t> gids;
    bool gidArray = false;    // the gids came as numbers, not text
    TokenPlace at;
};

struct TileMap {
    std::string orientation;
    bool infinite = false;
    std::int64_t width = 0;
    std::int64_t height = 0;
    TokenPlace at;
    std::vector<MapTileset> tilesets;
    std::vector<MapLayer> layers;  // the first two tile layers, groups included
    std::size_t tileLayerCount = 0;
};

// A map naming more tilesets than this is refused.
inline constexpr std::size_t kMaxTilesets = 256;

// Layer groups nested deeper than this are refused.
inline constexpr int kMaxGroupDepth = 64;

// What reading a map (or one of its tilesets) found; `failed` once an error
// makes the rest meaningless.
struct MapFindings {
    std::vector<rules::Finding> list;
    bool failed = false;

    void Error(TokenPlace at, std::string text) {
        list.push_back({at, rules::Severity::Error, std::move(text)});
        failed = true;
    }
    void Warning(TokenPlace at, std::string text) { list.push_back({at, rules::Severity::Warning, std::move(text)}); }
};

}  // namespace maps

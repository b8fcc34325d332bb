// A map or tileset file read whole, within a size bound, and places in its
// text as line and column.
#pragma once

#include <cstddef>
#include <string>

#include "game/levels/token_reader.h"

namespace maps {

// What one map makes the game read, the map and its tilesets together, is
// refused past this.
inline constexpr std::size_t kMaxMapFileBytes = std::size_t(64) << 20;

// The whole file when it is a regular file within `room` bytes (less than
// the bound for a tileset: what the map and the tilesets before it left);
// otherwise false, with `why` saying why.
bool ReadMapText(const std::string& path, std::string& text, std::string& why,
                 std::size_t room = kMaxMapFileBytes);

// XML and JSON hold UTF-8 text only: whether the bytes are that.
bool IsUtf8(const std::string& text);

// The line and column (both from 1, columns in bytes) of a byte offset;
// lines end as the level reader's do.
TokenPlace PlaceAt(const std::string& text, std::size_t offset);

// Places of many offsets in one pass when they are asked in increasing order;
// an offset before the last one asked counts again from the start.
class PlaceCounter {
public:
    explicit PlaceCounter(const std::string& text) : text(text) {}
    TokenPlace At(std::size_t offset);

private:
    const std::string& text;
    std::size_t position = 0;
    TokenPlace place;
};

}  // namespace maps

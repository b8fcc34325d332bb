// A map or tileset file read whole, within a size bound, and places in its
// text as line and column.
#pragma once

#include <cstddef>
#include <string>

#include "game/levels/token_reader.h"

namespace maps {

// A map or tileset file larger than this is refused unread.
inline constexpr std::size_t kMaxMapFileBytes = std::size_t(64) << 20;

// The whole file when it is a regular file within the bound; otherwise
// false, with `why` saying why.
bool ReadMapText(const std::string& path, std::string& text, std::string& why);

// XML and JSON hold UTF-8 text only: whether the bytes are that.
bool IsUtf8(const std::string& text);

// The line and column (both from 1, columns in bytes) of a byte offset;
// lines end as the level reader's do.
TokenPlace PlaceAt(const std::string& text, std::size_t offset);

// Places of many offsets, given in increasing order, in one pass.
class PlaceCounter {
public:
    explicit PlaceCounter(const std::string& text) : text(text) {}
    // `offset` must not be less than the one asked before.
    TokenPlace At(std::size_t offset);

private:
    const std::string& text;
    std::size_t position = 0;
    TokenPlace place;
};

}  // namespace maps

// A tile layer's gids written as Tiled writes them: CSV one row a line, or
// base64 of little-endian 32-bit gids, zlib- or gzip-compressed first; the
// inverse of layer_data's decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace maps {

// A tile layer's new size and cells, row by row from the top.
struct LayerGrid {
    std::int64_t columns = 0;
    std::int64_t rows = 0;
    std::vector<std::uint32_t> gids;
};

// Tiled's "compressionlevel" as zlib takes it: -1 (zlib's default) unless 0 to 9.
inline int ZlibLevel(std::int64_t compressionLevel) {
    return compressionLevel >= 0 && compressionLevel <= 9 ? int(compressionLevel) : -1;
}

// The text inside a layer's data: `body` framed by the white space that
// framed `old`, so the file keeps its layout.
std::string FramedLike(const std::string& old, const std::string& body);

// The gids' CSV rows of `columns` numbers, each row ending in a line break,
// every row but the last also in a comma.
std::string CsvRows(const std::vector<std::uint32_t>& gids, std::int64_t columns);

// The gids as base64, packed first with `compression` ("", "zlib" or "gzip")
// at zlib's `level` (-1 for its default); false, with `why`, for another
// compression or a failing zlib.
bool Base64Gids(const std::vector<std::uint32_t>& gids, const std::string& compression, int level,
                std::string& text, std::string& why);

}  // namespace maps

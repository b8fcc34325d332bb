// A JPEG file that ends early still loads: the decoder fills what is missing
// from no data. For a single-scan file every such block decodes alike, so the
// rows below the last data are copies of one row; this watch sees when they
// start, and the loader copies them instead of decoding the rest.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

class EarlyEndWatch {
public:
    EarlyEndWatch(jpeg_decompress_struct& info, std::FILE* file);

    // True when the rows from the next one on are copies of the last row
    // decoded into pixels (rows of rowLength bytes, top first).
    bool RestRepeatsLastRow(const std::uint8_t* pixels, std::size_t rowLength);
    // Fills the rows from the next one to the bottom with the last decoded row.
    void CopyLastRowDown(std::uint8_t* pixels, std::size_t rowLength) const;

private:
    bool SourceUsedUp() const;

    jpeg_decompress_struct& info;
    std::FILE* file;
    const bool singleScan;
    bool usedUp = false;
    JDIMENSION usedUpAtRow = 0;
};

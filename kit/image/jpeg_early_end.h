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

    // When the rows from the next one on would be copies of the last row
    // decoded into pixels (rows of rowLength bytes, top first), copies it into
    // every one of them and returns true; the decoding is then done.
    bool CopiedRest(std::uint8_t* pixels, std::size_t rowLength);

private:
    bool SourceUsedUp() const;
    bool RestRepeatsLastRow(const std::uint8_t* pixels, std::size_t rowLength);
    void CopyLastRowDown(std::uint8_t* pixels, std::size_t rowLength) const;

    jpeg_decompress_struct& info;
    std::FILE* file;
    const bool singleScan;
    bool usedUp = false;
    JDIMENSION usedUpAtRow = 0;
};

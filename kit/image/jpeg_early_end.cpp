#include "kit/image/jpeg_early_end.h"

#include <cstring>

EarlyEndWatch::EarlyEndWatch(jpeg_decompress_struct& decoder, std::FILE* source)
    : info(decoder), file(source), singleScan(!jpeg_has_multiple_scans(&decoder)) {}

// The file is at its end and the decoder holds none of its bytes unread, so
// nothing but the bits already taken can reach a later block.
bool EarlyEndWatch::SourceUsedUp() const {
    return std::feof(file) && info.src->bytes_in_buffer == 0;
}

// Rows settle once three block rows have come out after the file was used up
// (the last bits taken, and the smoothing of colour between block rows, reach
// no further); two equal rows then confirm it.
bool EarlyEndWatch::RestRepeatsLastRow(const std::uint8_t* pixels, std::size_t rowLength) {
    const JDIMENSION row = info.output_scanline;
    if (!singleScan) return false;
    if (!usedUp) {
        usedUp = SourceUsedUp();
        usedUpAtRow = row;
        return false;
    }
    const JDIMENSION settle = 3 * JDIMENSION(info.max_v_samp_factor) * DCTSIZE;
    if (row < usedUpAtRow + settle) return false;
    const std::uint8_t* last = pixels + std::size_t(row - 1) * rowLength;
    return std::memcmp(last - rowLength, last, rowLength) == 0;
}

void EarlyEndWatch::CopyLastRowDown(std::uint8_t* pixels, std::size_t rowLength) const {
    const std::uint8_t* last = pixels + std::size_t(info.output_scanline - 1) * rowLength;
    for (JDIMENSION row = info.output_scanline; row < info.output_height; ++row)
        std::memcpy(pixels + std::size_t(row) * rowLength, last, rowLength);
}

bool EarlyEndWatch::CopiedRest(std::uint8_t* pixels, std::size_t rowLength) {
    if (!RestRepeatsLastRow(pixels, rowLength)) return false;
    CopyLastRowDown(pixels, rowLength);
    return true;
}

// A progressive JPEG file may repeat its scans without end, and every scan
// walks the coefficients of whole components: a small file could keep the
// decoder busy for minutes. This watch lets the scans together visit each
// block of the picture a limited number of times (about three times what the
// usual progressive scan scripts need), and counts their work with the output
// pass's against the picture's work budget: a block visit of an
// arithmetic-coded or progressive scan costs more than one of a sequential
// Huffman scan. Past either limit the file is refused through the library's
// error exit, with its own message.
#pragma once

#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

#include "kit/image/decode_outcome.h"

class ScanBudget {
public:
    // Installs itself as the decoder's progress monitor; after the header is
    // read. A picture whose output alone is over the budget is refused here.
    // The work counted so far is kept in the outcome.
    ScanBudget(jpeg_decompress_struct& info, DecodeOutcome& result);
    ScanBudget(const ScanBudget&) = delete;
    ScanBudget& operator=(const ScanBudget&) = delete;

private:
    static void Check(j_common_ptr info);
    void Spend(jpeg_decompress_struct& info, std::uint64_t visits);
    std::uint64_t WorkPerVisit(const jpeg_decompress_struct& info) const;

    jpeg_progress_mgr monitor;  // first, so the library's pointer is also ours
    int scansCounted = 0;
    std::uint64_t visitsLeft = 0;
    std::uint64_t spent = 0;
    DecodeOutcome* outcome;
};

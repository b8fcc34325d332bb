// A progressive JPEG file may repeat its scans without end, and every scan
// walks the coefficients of whole components: a small file could keep the
// decoder busy for minutes. This watch lets the scans together visit each
// block of the picture a limited number of times (about three times what the
// usual progressive scan scripts need); past that the file is refused through
// the library's error exit, with its own message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <jpeglib.h>

class ScanBudget {
public:
    // Installs itself as the decoder's progress monitor; after the header is read.
    explicit ScanBudget(jpeg_decompress_struct& info);
    ScanBudget(const ScanBudget&) = delete;
    ScanBudget& operator=(const ScanBudget&) = delete;

private:
    static void Check(j_common_ptr info);

    jpeg_progress_mgr monitor;  // first, so the library's pointer is also ours
    int scansCounted = 0;
    std::uint64_t visitsLeft = 0;
};

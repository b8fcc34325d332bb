// Fuzzes the PNG loader through image::Open and pngload's own decoder.
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckPicture("png", data, size, PNG, DecodePng);
    return 0;
}

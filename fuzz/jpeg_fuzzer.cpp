// Fuzzes the JPEG loader through image::Open and jpegload's own decoder.
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckPicture("jpeg", data, size, JPEG, DecodeJpeg);
    return 0;
}

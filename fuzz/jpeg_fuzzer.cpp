// Fuzzes the JPEG loader through image::Open and jpegload.
#include "picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::CheckPicture(data, size, JPEG, jpegload);
    return 0;
}

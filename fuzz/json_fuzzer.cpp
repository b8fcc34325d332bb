// Fuzzes the JSON map reader (nlohmann-json, layer decoding, tilesets)
// through the level reader.
#include "map_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadMapInput("json", "map.tmj", data, size);
    return 0;
}

// Fuzzes the TMX map reader (pugixml, layer decoding, tilesets) through the
// level reader.
#include "map_fuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::ReadMapInput("tmx", "map.tmx", data, size);
    return 0;
}

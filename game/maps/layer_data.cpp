/*
 * Decodes a tile layer's data into one 32-bit gid a cell and refuses data that does not fill the
 * cells exactly. DecodeLayer limits the cell count first, then copies numbers the reader has
 * already parsed or hands the text on by its encoding: CSV is read number by number, while base64
 * becomes bytes that are copied or inflated into the gids and then put in the machine's byte
 * order. That limit comes before the rest because the buffer sizes further down are computed from
 * the count. After a failure the outputs may be partly filled.
 */
#include "game/maps/layer_data.h"

#include <zlib.h>

#include <cstring>


namespace maps {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string CountText(std::size_t found, std::size_t cells) {
    return std::to_string(found) + " for " + std::to_string(cells) + " cells";
}

// The place after a separator `c` (`previous` the byte before it, 0 for none):
// lines end as the level reader's do.
void PassSeparator(char c, char previous, TokenPlace& place) {
    if (c == '\r' || (c == '\n' && previous != '\r')) {
        ++place.line;
        place.column = 1;
    } else if (c != '\n') {
        ++place.column;
    }
}

// The place of the byte at `offset` of the layer's text, counted from its start.
TokenPlace PlaceInText(const MapLayer& layer, std::size_t offset) {
    // Walks the text from its start, digits included, since anything but a line end moves one
    // column on. That is slow for a late offset, but it is done just once, for the error that ends
    // the reading.
    TokenPlace place = layer.textAt;
    for (std::size_t j = 0; j < offset; ++j) PassSeparator(layer.text[j], j > 0 ? layer.text[j - 1] : '\0', place);
    return place;
}

// Reads CSV numbers, keeping the place of each as it goes when `places` are
// asked for (else a finding's place is counted only when it is made): the
// text starts at the layer's `textAt` in the file.
bool DecodeCsv(const MapLayer& layer, std::size_t cells, std::vector<std::uint32_t>& gids,
               std::vector<TokenPlace>* places, MapFindings& findings) {
    const std::string& text = layer.text;
    gids.resize(cells);
    if (places) places->reserve(cells);
    TokenPlace place = layer.textAt;
    const auto placeOf = [&](std::size_t offset) { return places ? place : PlaceInText(layer, offset); };
    std::size_t i = 0, found = 0;
    while (i < text.size()) {
        // Runs of separators are passed as one, so "1,,2" holds two numbers and a comma at the end
        // of a row does no harm.
        for (; i < text.size() && (IsSpace(text[i]) || text[i] == ','); ++i)
            if (places) PassSeparator(text[i], i > 0 ? text[i - 1] : '\0', place);
        if (i == text.size()) break;
        const std::size_t start = i;
        std::uint64_t value = 0;
        // Stops as soon as the value passes 32 bits, so a long run of digits cannot overflow the
        // 64-bit sum, which stays below 42949672960.
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value <= 0xFFFFFFFFu)
            value = value * 10 + std::uint64_t(text[i++] - '0');
        // No digit at all (as in "-1"), a number too large, or a digit run that meets something
        // other than a separator (as in "12x").
        if (i == start || value > 0xFFFFFFFFu || (i < text.size() && !IsSpace(text[i]) && text[i] != ',')) {
            findings.Error(placeOf(start), "the CSV layer data holds \"" + text.substr(start, 20) +
                                               "\" where a tile number (0 to 4294967295) belongs");
            return false;
        }
        // Must come before the store below, as `gids` has room for exactly `cells` numbers.
        if (found == cells) {
            findings.Error(placeOf(start),
                           "the CSV layer data holds more numbers than its " + std::to_string(cells) + " cells");
            return false;
        }
        gids[found++] = std::uint32_t(value);
        if (!places) continue;
        // The place is stored before the column moves past the digits, so it is that of the
        // number's first digit.
        places->push_back(place);
        place.column += int(i - start);
    }
    if (found != cells) {
        findings.Error(layer.textAt, "the CSV layer data holds " + CountText(found, cells));
        return false;
    }
    return true;
}

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Base64 with whitespace anywhere and "=" padding at the end; false for
// anything else. The text is bounded by the file's size.
bool DecodeBase64(const std::string& text, std::string& bytes) {
    bytes.reserve(text.size() / 4 * 3 + 3);
    std::uint32_t bits = 0;
    int count = 0;
    bool padded = false;
    for (char c : text) {
        if (IsSpace(c)) continue;
        if (c == '=') {
            padded = true;
            continue;
        }
        const int value = Base64Value(c);
        // Once a '=' has been seen, only whitespace and more '=' may follow.
        if (value < 0 || padded) return false;
        // Each character adds 6 bits, and a byte is taken from the top whenever 8 or more are
        // waiting; older bits shifted out of the 32 have been used already. "AQAAAA==" has 36
        // bits, giving the bytes 1, 0, 0, 0, which is gid 1, with 4 bits left over.
        bits = (bits << 6) | std::uint32_t(value);
        if ((count += 6) >= 8) {
            count -= 8;
            bytes.push_back(char((bits >> count) & 0xFF));
        }
    }
    return true;
}

// Why data that goes on past its compressed stream is refused: a second
// gzip member (Tiled writes one) or other bytes.
std::string TrailingText(const std::string& packed, std::size_t left, bool gzip) {
    // `left` is the number of unread bytes at the end of `packed`; two of them are needed before
    // the gzip signature can be compared.
    const std::size_t at = packed.size() - left;
    if (gzip && left >= 2 && packed[at] == '\x1f' && packed[at + 1] == '\x8b')
        return "a second gzip member follows the first; a layer is one";
    return std::to_string(left) + " bytes follow the end of its compressed stream";
}

// Inflates zlib (or, with `gzip`, gzip) data straight into the cells' gids,
// `produced` bytes of them; the stream must end where the data does.
bool Inflate(const std::string& packed, bool gzip, std::size_t cells, std::vector<std::uint32_t>& gids,
             std::size_t& produced, std::string& why) {
    z_stream stream;
    // Zeroed allocator members make zlib use its default allocation, and they must be set before
    // inflateInit2.
    std::memset(&stream, 0, sizeof stream);
    // 15 is the largest window, as either format may need; adding 16 makes zlib expect a gzip
    // header in place of a zlib one.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        why = "zlib cannot start";
        return false;
    }
    // One spare gid gives the extra byte below somewhere to go; it is cut off again after
    // inflating.
    gids.resize(cells + 1);
    const std::size_t room = cells * 4 + 1;  // one byte more tells data that is too long
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef*>(gids.data());
    stream.avail_out = uInt(room);
    // One call does it all, since the whole input and all the room are there. For 20 cells the
    // room is 81 bytes: a longer stream fills them and stops with Z_BUF_ERROR, and one of exactly
    // 81 bytes can end normally, to be refused by DecodeBinary's size test.
    const int result = inflate(&stream, Z_FINISH);
    produced = room - stream.avail_out;
    const std::size_t left = stream.avail_in;
    inflateEnd(&stream);
    gids.resize(cells);
    if (result != Z_STREAM_END) {
        why = result == Z_BUF_ERROR && produced > cells * 4 ? "it inflates to more than its cells hold"
                                                             : std::string("it does not inflate: ") +
                                                                   (stream.msg ? stream.msg : "damaged or cut short");
        return false;
    }
    if (left > 0) why = TrailingText(packed, left, gzip);
    return left == 0;
}

// Gids are stored little-endian; the bytes were put into them as they came.
void FromLittleEndian(std::vector<std::uint32_t>& gids) {
    // Looks at the first byte in memory of a 1: if it is 1 the machine is little-endian and the
    // gids are right already. Otherwise each is rebuilt from its four bytes.
    const std::uint32_t probe = 1;
    unsigned char first;
    std::memcpy(&first, &probe, 1);
    if (first == 1) return;
    for (std::uint32_t& gid : gids) {
        unsigned char b[4];
        std::memcpy(b, &gid, 4);
        gid = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
}

bool DecodeBinary(const MapLayer& layer, std::size_t cells, std::vector<std::uint32_t>& gids,
                  MapFindings& findings) {
    const std::size_t size = cells * 4;
    std::string packed;
    if (!DecodeBase64(layer.text, packed)) {
        findings.Error(layer.textAt, "the base64 layer data is not valid base64");
        return false;
    }
    std::string why;
    std::size_t produced = packed.size();
    if (layer.compression.empty()) {
        // Bytes of the wrong length are not copied but left to the size test below, which reports
        // them like inflated data of the wrong length.
        if (produced == size) {
            gids.resize(cells);
            std::memcpy(gids.data(), packed.data(), size);
        }
    } else if (!Inflate(packed, layer.compression == "gzip", cells, gids, produced, why)) {
        findings.Error(layer.textAt, "the " + layer.compression + " layer data is refused: " + why);
        return false;
    }
    // For 20 cells 80 bytes are due, so 76 bytes are reported as 19 for 20 cells.
    if (produced != size) {
        findings.Error(layer.textAt, "the layer data holds " + std::to_string(produced) + " bytes, 4 a cell, " +
                                         CountText(produced / 4, cells) + "; " + std::to_string(size) +
                                         " bytes belong there");
        return false;
    }
    FromLittleEndian(gids);
    return true;
}

bool DecodeText(const MapLayer& layer, std::size_t cells, std::vector<std::uint32_t>& gids,
                std::vector<TokenPlace>* places, MapFindings& findings) {
    if (layer.encoding == "csv") return DecodeCsv(layer, cells, gids, places, findings);
    if (layer.encoding != "base64") {
        findings.Error(layer.at, layer.encoding.empty()
                                     ? "the layer data is in XML tile elements; save the map with CSV or base64 "
                                       "layer data (Map Properties, Tile Layer Format)"
                                     : "the layer data encoding \"" + layer.encoding +
                                           "\" is not one Tiled writes; CSV and base64 are read");
        return false;
    }
    // These tests allow only an empty compression, zlib or gzip through, which lets DecodeBinary
    // treat whatever is neither empty nor gzip as zlib.
    if (layer.compression == "zstd") {
        findings.Error(layer.at, "zstd-compressed layer data is not read; save the map with CSV, base64, base64 "
                                 "with zlib or base64 with gzip layer data");
        return false;
    }
    if (!layer.compression.empty() && layer.compression != "zlib" && layer.compression != "gzip") {
        findings.Error(layer.at, "the layer data compression \"" + layer.compression +
                                     "\" is not read; zlib and gzip are");
        return false;
    }
    return DecodeBinary(layer, cells, gids, findings);
}

}  // namespace

bool DecodeLayer(const MapLayer& layer, std::size_t cells, std::vector<std::uint32_t>& gids,
                 std::vector<TokenPlace>* places, MapFindings& findings) {
    gids.clear();
    if (places) places->clear();
    // With 64 MiB at 4 bytes a cell, 16777216 cells are the most accepted. This keeps the byte
    // counts computed later within the 32 bits zlib takes for its output room.
    if (cells > kMaxLayerBytes / 4) {
        findings.Error(layer.at, "the layer has " + std::to_string(cells) + " cells; at most " +
                                     std::to_string(kMaxLayerBytes / 4) + " are read");
        return false;
    }
    bool decoded;
    if (layer.gidArray) {
        decoded = layer.gids.size() == cells;
        if (decoded) gids = layer.gids;
        else findings.Error(layer.at, "the layer data holds " + CountText(layer.gids.size(), cells));
    } else {
        decoded = DecodeText(layer, cells, gids, places, findings);
    }
    // CSV has filled in a place for each number by now; the other forms have none within the data,
    // so all their cells share the place where it starts.
    if (decoded && places && places->empty()) places->assign(cells, layer.textAt);
    return decoded;
}

}  // namespace maps

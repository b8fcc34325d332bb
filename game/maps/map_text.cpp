/*
 * Reads a regular file whole under a byte limit, tests bytes for UTF-8, and turns byte offsets
 * into lines and columns. The UTF-8 test steps from sequence to sequence until one has length 0.
 * PlaceCounter keeps its position and place between calls, so rising offsets share one walk, while
 * PlaceAt starts a new counter for a single offset.
 */
#include "game/maps/map_text.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "game/levels/regular_file.h"

namespace maps {

namespace {

// The length of the UTF-8 sequence at `at`, or 0 where the bytes are not one
// (overlong forms, surrogates and values past U+10FFFF included).
std::size_t Utf8SequenceAt(const std::string& text, std::size_t at) {
    const unsigned char lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return 1;
    // Leads 0x80 to 0xC1 give 0: they are continuation bytes, or could only begin an overlong
    // two-byte form.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || at + length > text.size()) return 0;
    const unsigned char second = static_cast<unsigned char>(text[at + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return 0;
    return length;
}

}  // namespace

bool IsUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t length = Utf8SequenceAt(text, at);
        if (length == 0) return false;
        at += length;
    }
    return true;
}

bool ReadMapText(const std::string& path, std::string& text, std::string& why, std::size_t room) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularFile(path, why), std::fclose);
    if (!file) return false;
    text.clear();
    struct stat info;
    // The size only guides the reserve; the loop below enforces the bound, even if the file grows
    // meanwhile.
    if (fstat(fileno(file.get()), &info) == 0 && info.st_size > 0)
        text.reserve(std::min(std::size_t(info.st_size), room));
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        // Tested before the append, so the text never exceeds `room`; after a refusal it holds the
        // part read so far.
        if (text.size() + got > room) {
            why = std::string(room < kMaxMapFileBytes ? "with the map and the tilesets before it, " : "") +
                  "it is larger than " + std::to_string(kMaxMapFileBytes >> 20) + " MiB";
            return false;
        }
        text.append(buffer, got);
    }
    if (std::ferror(file.get())) {
        why = "it cannot be read";
        return false;
    }
    return true;
}

TokenPlace PlaceAt(const std::string& text, std::size_t offset) { return PlaceCounter(text).At(offset); }

TokenPlace PlaceCounter::At(std::size_t offset) {
    if (offset < position) {
        position = 0;
        place = {};
    }
    const std::size_t end = std::min(offset, text.size());
    while (position < end) {
        const std::size_t from = position;
        while (position < end && text[position] != '\n' && text[position] != '\r') ++position;
        place.column += int(position - from);
        if (position == end) break;
        // The line feed of a return and line feed ends no line of its own.
        if (text[position] == '\r' || position == 0 || text[position - 1] != '\r') {
            ++place.line;
            place.column = 1;
        }
        ++position;
    }
    return place;
}

}  // namespace maps

#include "game/maps/map_text.h"

#include <cstdio>
#include <memory>

#include "game/levels/regular_file.h"

namespace maps {

bool ReadMapText(const std::string& path, std::string& text, std::string& why) {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(OpenRegularFile(path, why), std::fclose);
    if (!file) return false;
    text.clear();
    char buffer[65536];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        if (text.size() + got > kMaxMapFileBytes) {
            why = "it is larger than " + std::to_string(kMaxMapFileBytes >> 20) + " MiB";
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
    for (; position < offset && position < text.size(); ++position) {
        const char c = text[position];
        const bool lineEnd = c == '\n' ? !(position > 0 && text[position - 1] == '\r') : c == '\r';
        if (c == '\n' && !lineEnd) continue;  // the line feed of a return and line feed
        if (lineEnd) {
            ++place.line;
            place.column = 1;
        } else {
            ++place.column;
        }
    }
    return place;
}

}  // namespace maps

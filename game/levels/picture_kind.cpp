/*
 * Chooses a picture kind by comparing a name's last three characters exactly, so "a.jpeg" and
 * "a.jPG" are unknown.
 */
#include "game/levels/picture_kind.h"

namespace {

// True when name ends in one of the three endings.
bool EndsInOneOf(const std::string& name, const char* const (&endings)[3]) {
    // For a shorter name the unsigned subtraction below would wrap round and substr would throw.
    if (name.size() < 3) return false;
    const std::string last = name.substr(name.size() - 3);
    for (const char* ending : endings)
        if (last == ending) return true;
    return false;
}

}  // namespace

ImageKind KindFromFileName(const std::string& name) {
    static const char* const kJpegEndings[3] = {"JPG", "Jpg", "jpg"};
    static const char* const kPngEndings[3] = {"PNG", "Png", "png"};
    if (EndsInOneOf(name, kJpegEndings)) return JPEG;
    if (EndsInOneOf(name, kPngEndings)) return PNG;
    return UNKNOWN_IMAGE;
}

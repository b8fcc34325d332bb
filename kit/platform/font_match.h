// Choosing the font file for a font description, with fontconfig.
#pragma once

#include <string>

#include "kit/platform/platform.h"

namespace plat {

// A font file chosen for a description, and the styles FreeType must make up
// because the file lacks them.
struct FaceFile {
    std::string path;
    int index = 0;
    bool embolden = false;
    bool oblique = false;
};

// Finds the installed face closest to the description: its face name when
// given, else its family (serif, sans-serif, monospace, cursive, or the
// default), with its weight and slant. False when nothing matches.
bool MatchFace(const FontDescription& description, FaceFile& out);

}  // namespace plat

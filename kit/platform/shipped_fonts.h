// The DejaVu faces shipped with programs where there is no fontconfig (the
// page, Windows), and the families they stand for, as fontconfig matches
// those families on the desktop.
#pragma once

#include <string>

#include "kit/platform/platform.h"

namespace plat {

struct ShippedFace {
    const char* name;  // the face name a description may ask for
    const char* file;  // the file's name in the shipped fonts folder
};

// The shipped face a description asks for by its face name, else its family's.
const ShippedFace& ShippedFaceFor(const FontDescription& description);
// A description's face name, read up to the end of its field when it fills it.
std::string FaceNameOf(const FontDescription& description);
// True when a description's weight asks for bold.
bool AsksBold(const FontDescription& description);

}  // namespace plat

// The DejaVu faces shipped with programs where there is no fontconfig (the
// page, Windows), and the families they stand for, as fontconfig matches
// those families on the desktop.
#pragma once

#include <string>

#include "kit/platform/font_match.h"
#include "kit/platform/platform.h"

namespace plat {

// The shipped face in folder (ending in its separator) for a description: the
// family it names by face name, else its family's; the style asked for when
// that file is there, else the nearest one there, the rest made up by
// FreeType, as fontconfig's match is on a desktop without that face. The
// regular faces are always shipped.
FaceFile ShippedFace(const FontDescription& description, const std::string& folder);
// A description's face name, read up to the end of its field when it fills it.
std::string FaceNameOf(const FontDescription& description);
// True when a description's weight asks for bold.
bool AsksBold(const FontDescription& description);

}  // namespace plat

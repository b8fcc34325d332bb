// The picture kind a tile's file name asks for.
#pragma once

#include <string>

#include "kit/image.h"

// The picture kind for a file name, by its last three characters.
ImageKind KindFromFileName(const std::string& name);

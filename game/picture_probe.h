// Decodes a tile picture the way the kit's loaders do, but keeps the
// decoder's own reason for a failure instead of logging it, so the level
// checker can name it beside the picture's place in the level file.
#pragma once

#include <string>

#include "kit/image.h"

struct PictureProbe {
    bool opened = false;   // the file could be opened
    bool decoded = false;  // every row decoded
    std::string reason;    // why it could not be opened or decoded
    std::string warning;   // the decoder's first complaint about a picture it still decoded
    int width = 0;
    int height = 0;
};

// Decodes the whole picture of the kind (JPEG or PNG) row by row.
PictureProbe ProbePicture(const std::string& path, ImageKind kind);

// Loads one picture file as the game does (image::Open) and prints its size,
// or "refused". Run under /usr/bin/time -v to see what a file costs.
#include <cstdio>
#include <cstring>

#include "kit/image.h"

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "png") != 0 && std::strcmp(argv[1], "jpeg") != 0)) {
        std::fprintf(stderr, "usage: picture_cost png|jpeg FILE\n");
        return 2;
    }
    image picture(argv[2], std::strcmp(argv[1], "png") == 0 ? PNG : JPEG);
    if (picture.IsLoaded())
        std::printf("%u x %u\n", picture.Width(), picture.Height());
    else
        std::printf("refused\n");
    return 0;
}

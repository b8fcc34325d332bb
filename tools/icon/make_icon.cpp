// Draws the game's menu icon: the player's figure at twice its size on a
// transparent square, written as PNG to the file given as the only argument.
#include <cstdio>
#include <string>

#include "art/picture_files.h"
#include "art/pictures.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon ICON.png\n");
        return 2;
    }
    std::string why;
    if (art::WritePng(art::PlayerFigure().Scaled(2), argv[1], why)) return 0;
    std::fprintf(stderr, "make_icon: %s\n", why.c_str());
    return 1;
}

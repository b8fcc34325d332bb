// The player: a small adventurer in a red cap and blue overalls, seen from
// the front.
#include <string>
#include <vector>

#include "art/palette.h"
#include "art/pictures.h"

namespace art {

namespace {

// The left half of the figure, 12 columns; the right half is its mirror image.
const char* const LEFT_HALF[TILE] = {
    "............",
    "........KKKK",
    "......KKRRRR",
    ".....KRRRRRR",
    "....KRRRRRWW",
    "....KRRRRRWW",
    "...KRRRRRRRR",
    "..Krrrrrrrrr",
    "..KKKKKKKKKK",
    "....KHSSSSSS",
    "....KHSKKSSS",
    "....KsSKKSSS",
    "....KsSSSSSS",
    "....KsSSSSKK",
    ".....KKSSSSS",
    "...KKYYKKKKK",
    "..KYYYYYBBBB",
    "..KYYYYBBLBB",
    "..KSKYYBBBBB",
    "..KSKbBBBBBB",
    "...K.KBBBBBK",
    "....KOOOOOK.",
    "...KOOOOOOK.",
    "...KKKKKKKK.",
};

// The figure as a transparent canvas.
Canvas Figure() {
    const Legend legend = {{'K', pal::INK},        {'R', pal::CAP},        {'r', pal::CAP_DARK},
                           {'W', pal::WHITE},      {'S', pal::SKIN},       {'s', pal::SKIN_SHADE},
                           {'H', pal::WOOD},       {'Y', pal::GOLD},       {'B', pal::OVERALLS},
                           {'b', pal::OVERALLS_DARK}, {'L', pal::GOLD_LIGHT}, {'O', pal::DIRT_DARK}};
    Canvas figure(TILE, TILE);
    for (int y = 0; y < TILE; ++y) {
        std::string half = LEFT_HALF[y];
        std::string row = half + std::string(half.rbegin(), half.rend());
        figure.Stamp(0, y, {row.c_str()}, legend);
    }
    return figure;
}

}  // namespace

// The figure over the background square it is always shown on: the centre
// of the 640 x 480 window, top-left corner (308, 228).
Canvas Player(const Canvas& background) {
    Canvas player = background.Cropped(320 - TILE / 2, 240 - TILE / 2, TILE, TILE);
    player.Paste(Figure(), 0, 0);
    return player;
}

}  // namespace art

// The player: a small explorer in a green hooded cloak and a yellow scarf,
// walking to the right in brown boots.
#include "art/palette.h"
#include "art/pictures.h"

namespace art {

namespace {

// The figure's colours, before its outline: a round hood framing the face,
// the scarf's ends fluttering behind, a satchel on the back and the front
// hand peeking out of the cloak.
const char* const FIGURE[TILE] = {
    "........................",
    "..........GGGGGG........",
    "........GGLLLLLGGG......",
    ".......GLLLGGGGGGGG.....",
    "......GLLGGGGGGGGGGG....",
    "......gLGGGGGKKKKKGGG...",
    ".....ggGGGGGKSSSSSSKGG..",
    ".....ggGGGGKSSSKSSKSGG..",
    ".....ggGGGGKSSSKSSKSGG..",
    ".....ggGGGGKsSSSSSSSGG..",
    "......ggGGGGKsSPSSSSGg..",
    "......gggGGGGKKKKKKKGg..",
    "..yYy..yYYYYlYYYYYYYYy..",
    "...yYYYYlYYYYYYYYYYYYy..",
    ".yYYy..yyyyyyyyyyyYYy...",
    "....HHHHKgGGGGGGGyYyL...",
    "...HHHHHKgGGGGgGGGGGLSS.",
    "...BBYBBKgGGGGgGGGGGLSS.",
    "...BBBBBKgGGGGgGGGGGGL..",
    "...bbbbbKggggggggggggL..",
    "........bbb...bbbb......",
    ".......BBBBH..BBBBBH....",
    ".......bbbbbb.bbbbbbb...",
    "........................",
};

}  // namespace

// The figure as a transparent canvas, outlined in ink.
Canvas PlayerFigure() {
    const Legend legend = {{'K', pal::INK},        {'G', pal::CLOAK},      {'L', pal::CLOAK_LIGHT},
                           {'g', pal::CLOAK_DARK}, {'S', pal::SKIN},       {'s', pal::SKIN_SHADE},
                           {'P', pal::PETAL_PINK}, {'Y', pal::GOLD},       {'l', pal::GOLD_LIGHT},
                           {'y', pal::GOLD_DARK},  {'B', pal::WOOD},       {'H', pal::WOOD_LIGHT},
                           {'b', pal::DIRT_DARK}};
    Canvas figure(TILE, TILE);
    for (int y = 0; y < TILE; ++y) figure.Stamp(0, y, {FIGURE[y]}, legend);
    figure.Outline(pal::INK);
    return figure;
}

// The figure over the background square it is always shown on: the centre
// of the 640 x 480 window, top-left corner (308, 228).
Canvas Player(const Canvas& background) {
    Canvas player = background.Cropped(320 - TILE / 2, 240 - TILE / 2, TILE, TILE);
    player.Paste(PlayerFigure(), 0, 0);
    return player;
}

}  // namespace art

// Passable scenery with transparent surroundings: grass, flowers, a bush, a
// cloud and two signposts.
#include "art/palette.h"
#include "art/pictures.h"

namespace art {

namespace {

// Fills the disc of radius r around (cx, cy).
void Disc(Canvas& c, int cx, int cy, int r, Rgba colour) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r / 2) c.Set(x, y, colour);
}

// One grass blade growing from the bottom row, leaning by `lean` pixels at
// its tip.
void Blade(Canvas& c, int x, int height, int lean, Rgba colour) {
    for (int k = 0; k < height; ++k) c.Set(x + lean * k * k / (height * height), TILE - 1 - k, colour);
}

// A wooden signpost whose board shows the given arrow.
Canvas Sign(std::initializer_list<const char*> arrow) {
    Canvas tile(TILE, TILE);
    tile.Fill(11, 13, 2, 11, pal::WOOD);
    tile.Fill(11, 13, 1, 11, pal::WOOD_LIGHT);
    tile.Fill(4, 3, 16, 11, pal::WOOD_LIGHT);
    tile.Fill(4, 12, 16, 2, pal::WOOD);
    tile.Stamp(7, 4, arrow, {{'A', pal::INK}});
    tile.Outline(pal::INK);
    return tile;
}

}  // namespace

// A tuft of grass blades standing on the tile below.
Canvas GrassTuftTile() {
    Canvas tile(TILE, TILE);
    Blade(tile, 3, 6, -2, pal::GRASS_DARK);
    Blade(tile, 4, 8, 1, pal::GRASS);
    Blade(tile, 6, 5, 2, pal::GRASS_LIGHT);
    Blade(tile, 11, 7, -2, pal::GRASS);
    Blade(tile, 12, 10, 0, pal::GRASS_LIGHT);
    Blade(tile, 13, 6, 3, pal::GRASS_DARK);
    Blade(tile, 18, 5, -1, pal::GRASS_LIGHT);
    Blade(tile, 19, 8, 2, pal::GRASS);
    Blade(tile, 21, 4, 1, pal::GRASS_DARK);
    return tile;
}

// Three flowers on stems.
Canvas FlowersTile() {
    Canvas tile(TILE, TILE);
    const struct {
        int x, top;
        Rgba petal, heart;
    } flowers[] = {{5, 12, pal::PETAL_PINK, pal::GOLD},
                   {12, 8, pal::PETAL_WHITE, pal::GOLD},
                   {19, 13, pal::PETAL_YELLOW, pal::BERRY}};
    for (const auto& f : flowers) {
        tile.Fill(f.x, f.top + 2, 1, TILE - f.top - 2, pal::GRASS_DARK);
        tile.Set(f.x + 1, f.top + 6, pal::GRASS);
        tile.Set(f.x - 1, f.top + 8, pal::GRASS);
        tile.Stamp(f.x - 2, f.top - 2, {".PP..", "PPPP.", "PPCPP", ".PPPP", "..PP."},
                   {{'P', f.petal}, {'C', f.heart}});
    }
    tile.Outline(pal::INK);
    return tile;
}

// A round bush sitting on the ground.
Canvas BushTile() {
    Canvas tile(TILE, TILE);
    Disc(tile, 7, 17, 6, pal::GRASS_DARK);
    Disc(tile, 16, 16, 7, pal::GRASS_DARK);
    Disc(tile, 11, 13, 7, pal::GRASS_DARK);
    Disc(tile, 10, 12, 5, pal::GRASS);
    Disc(tile, 16, 15, 4, pal::GRASS);
    Disc(tile, 9, 10, 2, pal::GRASS_LIGHT);
    Disc(tile, 15, 13, 1, pal::GRASS_LIGHT);
    tile.Fill(0, TILE - 1, TILE, 1, CLEAR);
    tile.Fill(1, TILE - 1, 22, 1, pal::GRASS_DARK);
    tile.Stamp(5, 16, {"R......R", "........", "...R...."}, {{'R', pal::BERRY}});
    tile.Outline(pal::INK);
    return tile;
}

// A small puffy cloud.
Canvas CloudTile() {
    Canvas tile(TILE, TILE);
    Disc(tile, 7, 13, 5, pal::CLOUD_SHADE);
    Disc(tile, 16, 13, 5, pal::CLOUD_SHADE);
    Disc(tile, 12, 10, 6, pal::CLOUD_SHADE);
    Disc(tile, 7, 12, 4, pal::CLOUD);
    Disc(tile, 16, 12, 4, pal::CLOUD);
    Disc(tile, 11, 9, 5, pal::CLOUD);
    tile.Fill(0, 18, TILE, 6, CLEAR);
    tile.Fill(3, 17, 18, 1, pal::CLOUD_SHADE);
    tile.Outline(pal::CLOUD_EDGE);
    return tile;
}

// A signpost pointing right.
Canvas SignTile() {
    return Sign({"......A...",
                 "......AA..",
                 "AAAAAAAAA.",
                 "AAAAAAAAAA",
                 "AAAAAAAAA.",
                 "......AA..",
                 "......A..."});
}

// A signpost pointing up.
Canvas SignUpTile() {
    return Sign({"....AA....",
                 "...AAAA...",
                 "..AAAAAA..",
                 ".AAAAAAAA.",
                 "....AA....",
                 "....AA....",
                 "....AA...."});
}

}  // namespace art

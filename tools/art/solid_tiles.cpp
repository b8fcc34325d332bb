// The opaque tiles: brick, stone, earth with and without grass, and the
// fallback picture. Each pattern repeats seamlessly from tile to tile.
#include <initializer_list>
#include <utility>

#include "art/palette.h"
#include "art/pictures.h"

namespace art {

namespace {

// The colour of brick pixel (x, y): 12 x 6 bricks in courses offset by half
// a brick, each lit on its top and left and shaded on its bottom and right.
Rgba BrickPixel(int x, int y, Rgba light, Rgba face, Rgba dark, Rgba mortar) {
    int course = y / 6, inY = y % 6;
    int inX = (x + (course % 2) * 6) % 12;
    if (inY == 0 || inX == 0) return mortar;
    if (inY == 1 || inX == 1) return light;
    if (inY == 5 || inX == 11) return dark;
    return face;
}

// Pebbles in earth: 2 x 2 dark stones with a lit corner, at fixed places.
void DrawPebbles(Canvas& tile, std::initializer_list<std::pair<int, int>> places) {
    for (auto [x, y] : places) {
        tile.Fill(x, y, 2, 2, pal::DIRT_DARK);
        tile.Set(x, y, pal::DIRT_LIGHT);
    }
}

}  // namespace

// Red bricks in four courses.
Canvas BrickTile() {
    Canvas tile(TILE, TILE);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x)
            tile.Set(x, y, BrickPixel(x, y, pal::BRICK_LIGHT, pal::BRICK, pal::BRICK_DARK, pal::MORTAR));
    return tile;
}

// What is left of a brick after a jump broke it: jagged, darkened stumps
// around the edge, an open middle and a few crumbs at the bottom.
Canvas BrokenTile() {
    static const int depth[TILE] = {2, 3, 2, 4, 3, 2, 2, 3, 5, 3, 2, 2,
                                    3, 2, 4, 2, 3, 2, 2, 4, 3, 2, 3, 2};
    Canvas tile(TILE, TILE);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x) {
            bool stump = x < depth[y] || TILE - 1 - x < depth[(y + 7) % TILE] || y < depth[x] ||
                         TILE - 1 - y < depth[(x + 11) % TILE];
            if (stump) tile.Set(x, y, BrickPixel(x, y, pal::BRICK, pal::BRICK_DARK, pal::MORTAR, pal::INK));
        }
    tile.Fill(8, 18, 3, 2, pal::BRICK_DARK);
    tile.Fill(14, 19, 2, 2, pal::BRICK);
    tile.Outline(pal::INK);
    return tile;
}

// A grey stone block: bevelled, outlined, with a small crack.
Canvas StoneTile() {
    Canvas tile(TILE, TILE, pal::STONE);
    tile.Fill(1, 1, 22, 2, pal::STONE_LIGHT);
    tile.Fill(1, 1, 2, 22, pal::STONE_LIGHT);
    tile.Fill(1, 21, 22, 2, pal::STONE_DARK);
    tile.Fill(21, 1, 2, 22, pal::STONE_DARK);
    tile.Fill(0, 0, TILE, 1, pal::INK);
    tile.Fill(0, TILE - 1, TILE, 1, pal::INK);
    tile.Fill(0, 0, 1, TILE, pal::INK);
    tile.Fill(TILE - 1, 0, 1, TILE, pal::INK);
    tile.Stamp(6, 6, {"DD.......",
                      ".DD......",
                      "..D......",
                      "..DD.....",
                      "...D....."},
               {{'D', pal::STONE_DARK}});
    tile.Stamp(13, 14, {"LL..", "L..L", "..LL"}, {{'L', pal::STONE_LIGHT}});
    return tile;
}

// Plain earth with pebbles.
Canvas EarthTile() {
    Canvas tile(TILE, TILE, pal::DIRT);
    DrawPebbles(tile, {{3, 4}, {15, 2}, {9, 11}, {19, 13}, {4, 18}, {13, 20}, {21, 21}});
    return tile;
}

// Earth whose top quarter is grass, hanging down in an uneven edge.
Canvas GrassTopTile() {
    static const int grassDepth[TILE] = {6, 6, 7, 7, 6, 5, 5, 6, 7, 8, 7, 6,
                                         6, 5, 6, 7, 7, 6, 5, 5, 6, 7, 7, 6};
    Canvas tile(TILE, TILE, pal::DIRT);
    DrawPebbles(tile, {{4, 13}, {16, 11}, {10, 18}, {20, 20}, {2, 21}});
    for (int x = 0; x < TILE; ++x) {
        tile.Fill(x, 0, 1, grassDepth[x], pal::GRASS);
        tile.Set(x, grassDepth[x] - 1, pal::GRASS_DARK);
        tile.Set(x, grassDepth[x], pal::DIRT_DARK);
    }
    tile.Fill(0, 0, TILE, 2, pal::GRASS_LIGHT);
    tile.Stamp(0, 2, {"..L.....L.....L.....L..."}, {{'L', pal::GRASS_LIGHT}});
    return tile;
}

// Magenta and black checks with a white question mark: the picture that
// stands in for a missing one.
Canvas MissingTile() {
    Canvas tile(TILE, TILE);
    for (int y = 0; y < TILE; ++y)
        for (int x = 0; x < TILE; ++x)
            tile.Set(x, y, ((x / 6 + y / 6) % 2 == 0) ? pal::MISSING : pal::BLACK);
    Canvas mark(TILE, TILE);
    mark.Stamp(7, 3, {"..WWWWW...",
                      ".WWWWWWW..",
                      "WWW...WWW.",
                      "WWW...WWW.",
                      ".....WWW..",
                      "....WWW...",
                      "...WWW....",
                      "...WWW....",
                      "..........",
                      "...WWW....",
                      "...WWW...."},
               {{'W', pal::WHITE}});
    mark.Outline(pal::BLACK);
    tile.Paste(mark, 0, 0);
    return tile;
}

}  // namespace art

// The tiles that end a level or change it: spikes, the goal flag, and the
// empty air tile, all with transparent parts.
#include "art/palette.h"
#include "art/pictures.h"

namespace art {

// Fully transparent.
Canvas AirTile() { return Canvas(TILE, TILE); }

// Three steel spikes on a base plate, lit from the left.
Canvas SpikesTile() {
    Canvas tile(TILE, TILE);
    for (int spike = 0; spike < 3; ++spike) {
        int leftMiddle = spike * 8 + 3;
        for (int k = 0; k < 15; ++k) {
            int half = k / 4 + 1;
            for (int x = leftMiddle - half + 1; x <= leftMiddle + half; ++x) {
                Rgba c = x < leftMiddle ? pal::STEEL : x == leftMiddle ? pal::STEEL_LIGHT : pal::STEEL_DARK;
                tile.Set(x, 5 + k, c);
            }
        }
        tile.Set(leftMiddle, 5, pal::WHITE);
    }
    tile.Outline(pal::INK);
    tile.Fill(0, 20, TILE, 4, pal::STEEL_DARK);
    tile.Fill(0, 20, TILE, 1, pal::INK);
    tile.Fill(0, 21, TILE, 1, pal::STEEL);
    tile.Fill(0, 23, TILE, 1, pal::INK);
    return tile;
}

// A golden flag waving from a pole on a small stone base.
Canvas GoalTile() {
    static const int wave[14] = {0, 0, 1, 1, 1, 0, 0, 0, -1, -1, -1, 0, 0, 1};
    Canvas tile(TILE, TILE);
    tile.Fill(5, 3, 1, 18, pal::STEEL_LIGHT);
    tile.Fill(6, 3, 1, 18, pal::STEEL_DARK);
    for (int i = 0; i < 14; ++i) {
        int x = 7 + i, top = 4 + wave[i], bottom = 13 + wave[i];
        bool notch = i >= 12;
        for (int y = top; y <= bottom; ++y) {
            if (notch && y >= top + 3 + (i - 12) && y <= bottom - 3 - (i - 12)) continue;
            Rgba c = y == top ? pal::GOLD_LIGHT : y == bottom ? pal::GOLD_DARK : pal::GOLD;
            tile.Set(x, y, c);
        }
    }
    tile.Stamp(11, 6, {"..R..", ".RRR.", "RRRRR", ".RRR.", "..R.."}, {{'R', pal::BERRY}});
    tile.Stamp(4, 0, {".YY.", "YWYY", "YYYD", ".DD."},
               {{'Y', pal::GOLD}, {'W', pal::GOLD_LIGHT}, {'D', pal::GOLD_DARK}});
    tile.Fill(2, 21, 8, 3, pal::STONE);
    tile.Fill(2, 21, 8, 1, pal::STONE_LIGHT);
    tile.Outline(pal::INK);
    return tile;
}

}  // namespace art

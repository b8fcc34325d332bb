// The background scene: banded sky, sun, clouds, mountains and two rows of
// hills, drawn at half size and doubled for chunky pixels.
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "art/palette.h"
#include "art/pictures.h"

namespace art {

namespace {

constexpr int W = 320, H = 240;  // the scene before doubling

// Fills the disc of radius r around (cx, cy).
void Disc(Canvas& c, int cx, int cy, int r, Rgba colour) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r + r / 2) c.Set(x, y, colour);
}

// Sky bands from dark at the top to pale at the horizon; the row above each
// band's start mixes the two colours in a checkerboard.
void DrawSky(Canvas& scene) {
    const struct {
        int top;
        Rgba colour;
    } bands[] = {{0, pal::SKY_0},  {26, pal::SKY_1},  {50, pal::SKY_2}, {72, pal::SKY_3},
                 {92, pal::SKY_4}, {110, pal::SKY_5}, {136, pal::SKY_6}};
    for (const auto& band : bands) scene.Fill(0, band.top, W, H - band.top, band.colour);
    for (std::size_t i = 1; i < std::size(bands); ++i)
        for (int x = 0; x < W; ++x)
            if (x % 2 == 0) scene.Set(x, bands[i].top - 1, bands[i].colour);
}

// A cloud of overlapping puffs with a flat, shaded underside.
void DrawCloud(Canvas& scene, int cx, int cy, int size) {
    Canvas cloud(W, H);
    const int puffs[][3] = {{-2, 0, 2}, {-1, -1, 3}, {1, -1, 3}, {2, 0, 2}, {0, -2, 3}};
    for (const auto& p : puffs) Disc(cloud, cx + p[0] * size * 2, cy + p[1] * size, p[2] * size, pal::CLOUD_SHADE);
    for (const auto& p : puffs)
        Disc(cloud, cx + p[0] * size * 2 - 1, cy + p[1] * size - 1, p[2] * size - 2, pal::CLOUD);
    cloud.Fill(0, cy + size, W, H, CLEAR);
    cloud.Fill(cx - 4 * size, cy + size - 1, 8 * size, 1, pal::CLOUD_SHADE);
    scene.Paste(cloud, 0, 0);
}

// The top of a ridge line at x, interpolated between control heights that
// lie `step` pixels apart.
int Ridge(const std::initializer_list<int>& heights, int step, int x) {
    const int* h = heights.begin();
    int i = std::min(x / step, int(heights.size()) - 2);
    int within = x - i * step;
    return h[i] + (h[i + 1] - h[i]) * within / step;
}

// Mountains: peaks whose left faces catch the light and whose tops carry snow.
void DrawMountains(Canvas& scene) {
    const struct {
        int x, top;
    } peaks[] = {{18, 118}, {74, 100}, {118, 126}, {206, 108}, {262, 122}, {306, 104}};
    for (int x = 0; x < W; ++x) {
        int best = H, litPeak = 0;
        for (const auto& p : peaks) {
            int y = p.top + std::abs(x - p.x) * 3 / 4;
            if (y < best) best = y, litPeak = (x <= p.x);
        }
        for (int y = best; y < H; ++y) scene.Set(x, y, litPeak ? pal::MOUNTAIN_LIT : pal::MOUNTAIN);
        for (const auto& p : peaks)
            if (p.top < 112 && best < p.top + 8 && std::abs(x - p.x) < 12)
                for (int y = best; y < p.top + 8 - (x % 3); ++y) scene.Set(x, y, pal::SNOW);
    }
}

// Round trees standing on the far hills.
void DrawTrees(Canvas& scene, std::initializer_list<int> xs, std::initializer_list<int> hill) {
    for (int x : xs) {
        int ground = Ridge(hill, 40, x);
        scene.Fill(x, ground - 4, 1, 5, pal::DIRT_DARK);
        Disc(scene, x, ground - 7, 4, pal::TREE);
        scene.Set(x - 1, ground - 9, pal::HILL);
    }
}

// Two rows of hills, the nearer one darker at its foot and outlined on top.
void DrawHills(Canvas& scene) {
    const std::initializer_list<int> far = {176, 166, 160, 170, 174, 164, 158, 168, 176};
    const std::initializer_list<int> near = {198, 204, 192, 188, 196, 206, 200, 190, 194};
    for (int x = 0; x < W; ++x) scene.Fill(x, Ridge(far, 40, x), 1, H, pal::HILL_FAR);
    DrawTrees(scene, {30, 62, 98, 214, 250, 278}, far);
    for (int x = 0; x < W; ++x) {
        int top = Ridge(near, 40, x);
        scene.Fill(x, top, 1, H, pal::HILL);
        scene.Set(x, top, pal::HILL_DARK);
        scene.Fill(x, 222 + (x / 8) % 2, 1, H, pal::HILL_DARK);
    }
}

}  // namespace

// The full scene, 640 x 480.
Canvas Background() {
    Canvas scene(W, H);
    DrawSky(scene);
    Disc(scene, 262, 40, 17, pal::SUN_GLOW);
    Disc(scene, 262, 40, 13, pal::SUN);
    DrawCloud(scene, 48, 40, 4);
    DrawCloud(scene, 130, 66, 3);
    DrawCloud(scene, 226, 88, 3);
    DrawMountains(scene);
    DrawHills(scene);
    return scene.Scaled(2);
}

}  // namespace art

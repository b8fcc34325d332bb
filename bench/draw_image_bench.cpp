// DrawImage into a 640 by 480 off-screen buffer, pump included, against
// pixman doing the same work in the same run: a blended 24 by 24 PNG (OVER),
// a copied 24 by 24 JPEG (SRC), a picture scaled to 640 by 480 (SRC, nearest),
// and pictures lying wholly outside the window.
#include <benchmark/benchmark.h>
#include <pixman.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/image.h"
#include "kit/window.h"

namespace {

constexpr int kWidth = 640, kHeight = 480;

// What every benchmark draws, made once before they run.
struct Fixture {
    window* target = nullptr;
    image tilePng, tileJpeg, background;
};
Fixture* gFixture = nullptr;

bool Convert(const std::string& arguments) {
    return std::system(("convert " + arguments).c_str()) == 0;
}

// Makes the pictures with ImageMagick in `directory` and loads them.
bool MakePictures(const std::filesystem::path& directory, Fixture& fixture) {
    const std::string png = (directory / "tile.png").string();
    const std::string jpeg = (directory / "tile.jpg").string();
    const std::string big = (directory / "background.jpg").string();
    if (!Convert("-size 24x24 gradient:'rgba(255,40,0,0.1)-rgba(0,90,255,0.95)' '" + png + "'") ||
        !Convert("-seed 3 -size 24x24 plasma:fractal '" + jpeg + "'") ||
        !Convert("-seed 5 -size 800x600 plasma:fractal '" + big + "'"))
        return false;
    fixture.tilePng.Open(png, PNG);
    fixture.tileJpeg.Open(jpeg, JPEG);
    fixture.background.Open(big, JPEG);
    return fixture.tilePng.IsLoaded() && fixture.tileJpeg.IsLoaded() &&
           fixture.background.IsLoaded();
}

// A pixman image over a copy of the picture's pixels (blue, green, red, fourth:
// the a8r8g8b8 or x8r8g8b8 layout). PNG colours are premultiplied for OVER.
struct PixmanPicture {
    std::vector<std::uint32_t> pixels;
    pixman_image_t* handle = nullptr;

    PixmanPicture(const image& picture, pixman_format_code_t format, bool premultiply)
        : pixels(std::size_t(picture.Width()) * picture.Height()) {
        const std::uint8_t* p = picture.Pixels();
        for (std::size_t i = 0; i < pixels.size(); ++i, p += 4) {
            std::uint32_t a = p[3];
            auto scale = [&](std::uint32_t c) { return premultiply ? (c * a + 127) / 255 : c; };
            pixels[i] = a << 24 | scale(p[2]) << 16 | scale(p[1]) << 8 | scale(p[0]);
        }
        handle = pixman_image_create_bits(format, picture.Width(), picture.Height(), pixels.data(),
                                          picture.Width() * 4);
    }
    ~PixmanPicture() { pixman_image_unref(handle); }
};

// The destination pixman draws into: a 640 by 480 buffer.
struct PixmanTarget {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0xFF808080u);
    pixman_image_t* handle =
        pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
    ~PixmanTarget() { pixman_image_unref(handle); }
};

void BM_DrawImageBlendTile(benchmark::State& state) {
    for (auto _ : state) gFixture->target->DrawImage(gFixture->tilePng, 300, 200, -1, -1);
}

void BM_PixmanOverTile(benchmark::State& state) {
    PixmanTarget target;
    PixmanPicture tile(gFixture->tilePng, PIXMAN_a8r8g8b8, true);
    for (auto _ : state)
        pixman_image_composite32(PIXMAN_OP_OVER, tile.handle, nullptr, target.handle, 0, 0, 0, 0,
                                 300, 200, 24, 24);
    benchmark::DoNotOptimize(target.pixels.data());
}

void BM_DrawImageCopyTile(benchmark::State& state) {
    for (auto _ : state) gFixture->target->DrawImage(gFixture->tileJpeg, 300, 200, -1, -1);
}

void BM_PixmanSrcTile(benchmark::State& state) {
    PixmanTarget target;
    PixmanPicture tile(gFixture->tileJpeg, PIXMAN_x8r8g8b8, false);
    for (auto _ : state)
        pixman_image_composite32(PIXMAN_OP_SRC, tile.handle, nullptr, target.handle, 0, 0, 0, 0,
                                 300, 200, 24, 24);
    benchmark::DoNotOptimize(target.pixels.data());
}

void BM_DrawImageScaledToWindow(benchmark::State& state) {
    for (auto _ : state) gFixture->target->DrawImage(&gFixture->background, 0, 0, kWidth, kHeight);
}

void BM_PixmanNearestScaleToWindow(benchmark::State& state) {
    PixmanTarget target;
    PixmanPicture background(gFixture->background, PIXMAN_x8r8g8b8, false);
    pixman_transform_t transform;
    pixman_transform_init_scale(&transform,
                                pixman_int_to_fixed(gFixture->background.Width()) / kWidth,
                                pixman_int_to_fixed(gFixture->background.Height()) / kHeight);
    pixman_image_set_transform(background.handle, &transform);
    pixman_image_set_filter(background.handle, PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state)
        pixman_image_composite32(PIXMAN_OP_SRC, background.handle, nullptr, target.handle, 0, 0, 0,
                                 0, 0, 0, kWidth, kHeight);
    benchmark::DoNotOptimize(target.pixels.data());
}

// A picture wholly outside the window: state.range(0) picks the JPEG (0) or the PNG (1).
void BM_DrawImageOutside(benchmark::State& state) {
    image& tile = state.range(0) == 0 ? gFixture->tileJpeg : gFixture->tilePng;
    for (auto _ : state) gFixture->target->DrawImage(tile, -500, 900, -1, -1);
}

BENCHMARK(BM_DrawImageBlendTile);
BENCHMARK(BM_PixmanOverTile);
BENCHMARK(BM_DrawImageCopyTile);
BENCHMARK(BM_PixmanSrcTile);
BENCHMARK(BM_DrawImageScaledToWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanNearestScaleToWindow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawImageOutside)->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::string pattern = (std::filesystem::temp_directory_path() / "lumen-bench-XXXXXX").string();
    Fixture fixture;
    bool made = mkdtemp(pattern.data()) != nullptr && MakePictures(pattern, fixture);
    std::filesystem::remove_all(pattern);
    if (!made) {
        std::fprintf(stderr, "could not make the benchmark pictures\n");
        return 1;
    }
    // The window lives to the end: destroying a window ends the program.
    fixture.target = new window(kWidth, kHeight, 0, 0);
    fixture.target->SetBuffering(true);
    gFixture = &fixture;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

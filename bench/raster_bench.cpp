// The platform's raster operations against their floor, measured in the same
// run: memset and memcpy of a 640 by 480 frame, and pixman doing the same
// pixel transfers. Run headless: SDL_VIDEODRIVER=dummy.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "frame_floor.h"
#include "kit/platform/platform.h"

namespace {

// Both the platform cases and their pixman counterparts use this size, so each pair moves the same
// number of pixels. At four bytes a pixel a frame is 640 * 480 * 4 = 1,228,800 bytes.
constexpr int kWidth = 640, kHeight = 480;
const std::string kMessage = "Press any key to begin";

// A 640 by 480 memory surface with a bitmap of its own.
struct Frame {
    // Members are initialised in the order they are declared, so surface must stay above bitmap:
    // CreateBitmap reads it.
    Frame() : surface(plat::CreateMemorySurface(nullptr)), bitmap(plat::CreateBitmap(surface, kWidth, kHeight)) {
        original = plat::SelectObject(surface, bitmap);
    }
    // The earlier object goes back first, so that the bitmap is no longer selected when it is
    // deleted.
    ~Frame() {
        plat::SelectObject(surface, original);
        plat::DeleteSurface(surface);
        plat::DeleteObject(bitmap);
    }
    plat::Surface* surface;
    plat::Object* bitmap;
    plat::Object* original;
};

// Pixel rows of a given size in a varied pattern.
std::vector<std::uint8_t> PictureBytes(int width, int height) {
    // Widening width first makes the whole product a size_t. A 24 by 24 picture takes 2304 bytes,
    // an 800 by 600 one 1,920,000.
    std::vector<std::uint8_t> bytes(std::size_t(width) * height * 4);
    // Keeps bits 13 to 20 of the product: byte 0 is 0, byte 1 is 2654435761 >> 13 = 324027, cut to
    // 187. The pattern depends on the index alone, so runs and paired cases get identical
    // pictures.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = std::uint8_t(i * 2654435761u >> 13);
    return bytes;
}

// A full-window filled rectangle; pen and brush of one colour, as the game
// clears its frame, or of two colours (outline and inside apart).
void FilledRectangle(benchmark::State& state) {
    Frame frame;
    // SelectObject hands back the object it replaces, kept here so that the clean-up can restore
    // it.
    plat::Object* pen = plat::SelectObject(frame.surface, plat::CreatePen(1, 0x000000));
    // Argument 0 gives a black brush to match the black pen, argument 1 a white one.
    plat::Object* brush = plat::SelectObject(frame.surface, plat::CreateSolidBrush(state.range(0) ? 0xFFFFFF : 0));
    for (auto _ : state) benchmark::DoNotOptimize(plat::DrawRectangle(frame.surface, 0, 0, kWidth, kHeight));
    // Restoring the old pen returns the benchmark's own, which is then free to be deleted. This
    // must come before frame's destructor deletes the surface.
    plat::DeleteObject(plat::SelectObject(frame.surface, pen));
    plat::DeleteObject(plat::SelectObject(frame.surface, brush));
}
BENCHMARK(FilledRectangle)->Arg(0)->Arg(1)->ArgName("twoColours");

void InvertedRectangle(benchmark::State& state) {
    Frame frame;
    // The surface belongs to this run alone, so the mode need not be reset afterwards.
    plat::SetMixMode(frame.surface, plat::MixMode::Invert);
    for (auto _ : state) benchmark::DoNotOptimize(plat::DrawRectangle(frame.surface, 0, 0, kWidth, kHeight));
}
BENCHMARK(InvertedRectangle);

void BlockCopyFrame(benchmark::State& state) {
    Frame from, to;
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::BlockCopy(to.surface, 0, 0, kWidth, kHeight, from.surface, 0, 0));
}
BENCHMARK(BlockCopyFrame);

// The end of a buffered frame: 639 by 479 pixels onto a headless window's screen.
void BlockCopyToScreen(benchmark::State& state) {
    plat::WindowClass windowClass;
    windowClass.name = "Raster bench";
    windowClass.procedure = plat::DefaultWindowProcedure;
    // CreateWindow below finds the class by its name, so registration comes first and the two
    // strings must match.
    plat::RegisterWindowClass(windowClass);
    int outerWidth = kWidth + plat::SystemMetric(plat::Metric::EdgeWidth);
    int outerHeight = kHeight + plat::SystemMetric(plat::Metric::EdgeHeight) +
                      plat::SystemMetric(plat::Metric::CaptionHeight) - 1;
    plat::WindowHandle window = plat::CreateWindow("Raster bench", "bench", plat::kDefaultPosition, 0,
                                                   outerWidth, outerHeight);
    // Returning before the loop is required after SkipWithError; nothing has been acquired yet
    // that needs releasing.
    if (!window) {
        state.SkipWithError("no window");
        return;
    }
    plat::Surface* screen = plat::GetWindowSurface(window);
    Frame from;
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::BlockCopy(screen, 0, 0, kWidth - 1, kHeight - 1, from.surface, 0, 0));
    // The surface is given back while its window still exists.
    plat::ReleaseWindowSurface(window, screen);
    plat::DestroyWindow(window);
}
BENCHMARK(BlockCopyToScreen);

// Text in the 48-pixel serif font, as the game's message screen writes it.
struct MessageFont {
    // Declare a MessageFont after its Frame: destruction runs in reverse, so the font is
    // deselected while the surface is still alive.
    explicit MessageFont(plat::Surface* surface) : surface(surface) {
        plat::FontDescription description;
        description.height = 48;
        description.family = 16;
        original = plat::SelectObject(surface, plat::CreateFont(description));
    }
    ~MessageFont() { plat::DeleteObject(plat::SelectObject(surface, original)); }
    plat::Surface* surface;
    plat::Object* original;
};

void TextOutMessage(benchmark::State& state) {
    Frame frame;
    MessageFont font(frame.surface);
    // Mode and colour are set once outside the loop, which leaves only the text call in the
    // timing.
    plat::SetBackgroundMode(frame.surface, plat::BackgroundMode::Transparent);
    plat::SetTextColor(frame.surface, 0x00FF00);
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::TextOut(frame.surface, 100, 200, kMessage.data(), int(kMessage.size())));
}
BENCHMARK(TextOutMessage);

void TextExtentMessage(benchmark::State& state) {
    Frame frame;
    MessageFont font(frame.surface);
    int width = 0, height = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            plat::GetTextExtent(frame.surface, kMessage.data(), int(kMessage.size()), width, height));
    }
}
BENCHMARK(TextExtentMessage);

// A 24 by 24 picture put at its own size.
void PutPixelsTile(benchmark::State& state) {
    Frame frame;
    auto bytes = PictureBytes(24, 24);
    // rows is built from a pointer into bytes, which must therefore stay alive and unresized
    // throughout the loop.
    plat::PixelRows rows{bytes.data(), 24, 24};
    for (auto _ : state) benchmark::DoNotOptimize(plat::PutPixels(frame.surface, 300, 200, rows));
}
BENCHMARK(PutPixelsTile);

void PixmanCopyTile(benchmark::State& state) {
    std::vector<std::uint32_t> target(std::size_t(kWidth) * kHeight);
    auto bytes = PictureBytes(24, 24);
    // Pixman draws straight into target without copying it. The stride is in bytes, 640 * 4 =
    // 2560.
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, target.data(), kWidth * 4);
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_x8r8g8b8, 24, 24,
                                                    reinterpret_cast<std::uint32_t*>(bytes.data()), 24 * 4);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 300, 200, 24, 24);
        // The composite call returns nothing to hand to DoNotOptimize, so this makes the compiler
        // treat its writes to memory as observed.
        benchmark::ClobberMemory();
    }
    // Dropping the last reference frees the image but not the pixels, which the vectors own.
    pixman_image_unref(from);
    pixman_image_unref(to);
}
BENCHMARK(PixmanCopyTile);

// An 800 by 600 picture scaled to the whole 640 by 480 frame.
void StretchPixelsFrame(benchmark::State& state) {
    Frame frame;
    auto bytes = PictureBytes(800, 600);
    plat::PixelRows rows{bytes.data(), 800, 600};
    for (auto _ : state)
        benchmark::DoNotOptimize(plat::StretchPixels(frame.surface, 0, 0, kWidth, kHeight, rows));
}
BENCHMARK(StretchPixelsFrame);

void PixmanScaleFrame(benchmark::State& state) {
    std::vector<std::uint32_t> target(std::size_t(kWidth) * kHeight);
    auto bytes = PictureBytes(800, 600);
    pixman_image_t* to = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, target.data(), kWidth * 4);
    pixman_image_t* from = pixman_image_create_bits(PIXMAN_x8r8g8b8, 800, 600,
                                                    reinterpret_cast<std::uint32_t*>(bytes.data()), 800 * 4);
    pixman_transform_t scale;
    // A pixman transform maps destination to source, so the factors are source over destination:
    // 800 / 640 and 600 / 480 are both 1.25, and destination column 100 reads near source column
    // 125.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(800.0 / kWidth), pixman_double_to_fixed(600.0 / kHeight));
    pixman_image_set_transform(from, &scale);
    // Nearest takes one source pixel for each destination pixel, with no blending of neighbours.
    pixman_image_set_filter(from, PIXMAN_FILTER_NEAREST, nullptr, 0);
    for (auto _ : state) {
        pixman_image_composite32(PIXMAN_OP_SRC, from, nullptr, to, 0, 0, 0, 0, 0, 0, kWidth, kHeight);
        benchmark::ClobberMemory();
    }
    pixman_image_unref(from);
    pixman_image_unref(to);
}
BENCHMARK(PixmanScaleFrame);

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. It has to run before a benchmark
    // first starts SDL's video.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

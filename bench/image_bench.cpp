// Loading a 640 by 480 JPEG: image::Open against the plain libjpeg decode of
// the same file to red, green and blue, in the same run.
#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "kit/image.h"

namespace {

// The picture both decoders read, made once in a temporary directory.
std::string gJpegPath;

// A photo-like 640 by 480 JPEG from ImageMagick's plasma generator.
bool MakePicture(const std::filesystem::path& directory) {
    gJpegPath = (directory / "bench.jpg").string();
    std::string command =
        "convert -seed 7 -size 640x480 plasma:fractal -quality 90 '" + gJpegPath + "'";
    return std::system(command.c_str()) == 0 && std::filesystem::exists(gJpegPath);
}

// The kit's load: decode straight into the drawing layout.
void BM_ImageOpenJpeg(benchmark::State& state) {
    image picture;
    for (auto _ : state) {
        picture.Open(gJpegPath, JPEG);
        benchmark::DoNotOptimize(picture.Pixels());
    }
    if (!picture.IsLoaded()) state.SkipWithError("the picture did not load");
}

// The peer: libjpeg's own decode of the file to red, green, blue rows.
void BM_LibjpegDecodeRgb(benchmark::State& state) {
    for (auto _ : state) {
        std::FILE* file = std::fopen(gJpegPath.c_str(), "rb");
        jpeg_decompress_struct info;
        jpeg_error_mgr errors;
        info.err = jpeg_std_error(&errors);
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info);
        std::size_t rowLength = std::size_t(info.output_width) * 3;
        std::vector<std::uint8_t> pixels(rowLength * info.output_height);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row = pixels.data() + info.output_scanline * rowLength;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        jpeg_destroy_decompress(&info);
        std::fclose(file);
        benchmark::DoNotOptimize(pixels.data());
    }
}

BENCHMARK(BM_ImageOpenJpeg)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LibjpegDecodeRgb)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    std::string pattern = (std::filesystem::temp_directory_path() / "lumen-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr || !MakePicture(pattern)) {
        std::fprintf(stderr, "could not make the benchmark picture\n");
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(pattern);
    return 0;
}

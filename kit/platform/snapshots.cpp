// Screen snapshots: LUMEN_SNAPSHOTS=dir:5,12,40 writes the shown window's screen
// to dir/frame-5.png (and so on) right after the 5th, 12th and 40th show.
#include <png.h>

#include <cstdio>
#include <set>
#include <sstream>

#include "kit/platform/pump_timing.h"
#include "kit/platform/input_script.h"

namespace plat::script {

namespace {

// Never destroyed, like the rest of the platform's records.
std::string* directory = nullptr;
std::set<std::uint64_t>* wantedShows = nullptr;

// Writes the rows through libpng; false when it reports an error.
bool WriteRows(std::FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void StartSnapshots(const char* setting) {
    std::string text(setting);
    std::size_t colon = text.rfind(':');
    if (colon == std::string::npos) {
        std::fprintf(stderr, "Lumenkit: LUMEN_SNAPSHOTS should read dir:5,12,40\n");
        return;
    }
    directory = new std::string(text.substr(0, colon));
    wantedShows = new std::set<std::uint64_t>;
    std::istringstream list(text.substr(colon + 1));
    for (std::string item; std::getline(list, item, ',');) {
        std::istringstream number(item);
        std::uint64_t show = 0;
        if (number >> show && number.eof()) wantedShows->insert(show);
    }
}

void SnapshotAfterShow(Window* window) {
    if (!wantedShows || !wantedShows->count(timing.shows)) return;
    std::string path = *directory + "/frame-" + std::to_string(timing.shows) + ".png";
    if (!WritePng(path, window->screen))
        std::fprintf(stderr, "Lumenkit: could not write the snapshot \"%s\"\n", path.c_str());
}

bool WritePng(const std::string& path, const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0) return false;
    std::size_t rowBytes = std::size_t(bitmap.width) * 3;
    std::vector<png_byte> rgb(rowBytes * std::size_t(bitmap.height));
    std::vector<png_bytep> rows(std::size_t(bitmap.height));
    for (std::size_t i = 0; i < bitmap.pixels.size(); ++i) {
        std::uint32_t pixel = bitmap.pixels[i];
        rgb[i * 3] = png_byte(pixel >> 16);
        rgb[i * 3 + 1] = png_byte(pixel >> 8);
        rgb[i * 3 + 2] = png_byte(pixel);
    }
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = rgb.data() + y * rowBytes;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    bool written = WriteRows(file, bitmap.width, bitmap.height, rows.data());
    return std::fclose(file) == 0 && written;
}

}  // namespace plat::script

// The one PNG writer: the kit's SavePng, the screen snapshots and the tools
// all come here, so the same pixels give the same bytes everywhere.
#include <png.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit/platform/platform.h"

namespace plat {

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// libpng's message about a failure, kept for the reason given to the caller.
struct WriteFailure {
    char message[200] = "";
};

// libpng reports fatal errors here: the message is kept, and we jump back to WriteRows.
[[noreturn]] void NoteFailure(png_structp png, png_const_charp message) {
    auto* failure = static_cast<WriteFailure*>(png_get_error_ptr(png));
    std::snprintf(failure->message, sizeof failure->message, "%s", message);
    png_longjmp(png, 1);
}

// One pointer a row into pixels of 4 bytes each.
std::vector<png_bytep> RowsOf(const std::uint8_t* pixels, int width, int height) {
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    const std::size_t rowBytes = std::size_t(width) * 4;
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = const_cast<png_bytep>(pixels + y * rowBytes);
    return rows;
}

// The header, and the transforms that turn blue, green, red, unused into red, green, blue.
void WriteHeader(png_structp png, png_infop info, int width, int height, PngPixels layout) {
    const int colorType = layout == PngPixels::Rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, colorType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (layout == PngPixels::Rgba) return;
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);  // on writing, the fourth byte is dropped
}

// Writes the whole picture to an open file; false with libpng's message in `failure`.
bool WriteRows(std::FILE* file, std::vector<png_bytep>& rows, int width, PngPixels layout, WriteFailure& failure) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, NoteFailure, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        std::snprintf(failure.message, sizeof failure.message, "libpng could not start");
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    WriteHeader(png, info, width, int(rows.size()), layout);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* pixels, PngPixels layout,
              std::string& why) {
    if (width <= 0 || height <= 0 || !pixels) {
        why = "no pixels to write to " + path;
        return false;
    }
    FilePtr file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        why = "cannot open " + path + ": " + std::strerror(errno);
        return false;
    }
    std::vector<png_bytep> rows = RowsOf(pixels, width, height);
    WriteFailure failure;
    if (!WriteRows(file.get(), rows, width, layout, failure)) {
        why = "cannot write " + path + ": " + failure.message;
        return false;
    }
    if (std::fclose(file.release()) != 0) {
        why = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace plat

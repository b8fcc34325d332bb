/*
 * Encodes an RGBA picture through libpng straight into a file. On a fatal error libpng leaves its
 * call by a jump back to the setjmp in WritePngFile, so the file handle, the structs and the row
 * list are all set up before that point, and each way out frees the structs.
 */
#include "game/png_file.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// libpng reports fatal errors here; we jump back to WritePngFile.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

bool WritePngFile(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& why) {
    FilePtr file(std::fopen(path.c_str(), "wb"), &std::fclose);
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, nullptr);
    // A failed png leaves info null too, so one test covers both, and the destroy call accepts a
    // null png.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        why = "libpng could not start";
        return false;
    }
    std::vector<png_bytep> rows;  // its address escapes, so it stays in memory across the jump
    // Widening y first keeps the offset out of int: at width 10, row 2 starts at byte 80.
    for (int y = 0; y < height; ++y) rows.push_back(const_cast<png_bytep>(rgba + std::size_t(y) * width * 4));
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        why = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Bytes may still sit in stdio's buffer, so a full disk may show only at this flush.
    if (std::fflush(file.get()) != 0) {
        why = "cannot write " + path;
        return false;
    }
    return true;
}

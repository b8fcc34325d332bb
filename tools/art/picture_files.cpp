#include "art/picture_files.h"

#include <jpeglib.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <memory>
#include <vector>

namespace art {

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Opens a file for writing in binary mode.
FilePtr OpenForWriting(const std::string& path) {
    return FilePtr(std::fopen(path.c_str(), "wb"), &std::fclose);
}

// The canvas's pixels as bytes: RGBA when withAlpha, otherwise RGB.
std::vector<unsigned char> PackedRows(const Canvas& canvas, bool withAlpha) {
    std::vector<unsigned char> bytes;
    bytes.reserve(canvas.Pixels().size() * (withAlpha ? 4 : 3));
    for (const Rgba& p : canvas.Pixels()) {
        bytes.push_back(p.r);
        bytes.push_back(p.g);
        bytes.push_back(p.b);
        if (withAlpha) bytes.push_back(p.a);
    }
    return bytes;
}

// libpng reports fatal errors here; we jump back to WritePng.
[[noreturn]] void PngFailed(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

// PNG through libpng with default compression: the same canvas always gives
// the same bytes (no time stamp or text chunks are written).
bool WritePng(const Canvas& canvas, const std::string& path, std::string& why) {
    FilePtr file = OpenForWriting(path);
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngFailed, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        why = "libpng could not start";
        return false;
    }
    std::vector<unsigned char> bytes = PackedRows(canvas, true);
    std::vector<png_bytep> rows;
    for (int y = 0; y < canvas.Height(); ++y) rows.push_back(&bytes[std::size_t(y) * canvas.Width() * 4]);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        why = "libpng failed writing " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, png_uint_32(canvas.Width()), png_uint_32(canvas.Height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// JPEG through libjpeg with the exact integer transform and full colour
// resolution (no chroma subsampling), so the hard pixel edges stay crisp.
bool WriteJpeg(const Canvas& canvas, const std::string& path, int quality, std::string& why) {
    FilePtr file = OpenForWriting(path);
    if (!file) {
        why = "cannot open " + path;
        return false;
    }
    jpeg_compress_struct cinfo;
    jpeg_error_mgr errors;
    cinfo.err = jpeg_std_error(&errors);
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file.get());
    cinfo.image_width = JDIMENSION(canvas.Width());
    cinfo.image_height = JDIMENSION(canvas.Height());
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    cinfo.dct_method = JDCT_ISLOW;
    for (int i = 0; i < cinfo.num_components; ++i) {
        cinfo.comp_info[i].h_samp_factor = 1;
        cinfo.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&cinfo, TRUE);
    std::vector<unsigned char> bytes = PackedRows(canvas, false);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = &bytes[std::size_t(cinfo.next_scanline) * canvas.Width() * 3];
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

}  // namespace art

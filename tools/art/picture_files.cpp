#include "art/picture_files.h"

#include "kit/png_writer.h"

#include <jpeglib.h>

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

}  // namespace

// PNG through the kit's writer: the same canvas always gives the same bytes.
bool WritePng(const Canvas& canvas, const std::string& path, std::string& why) {
    const std::vector<unsigned char> bytes = PackedRows(canvas, true);
    return SavePng(path, canvas.Width(), canvas.Height(), bytes.data(), PIXELS_RGBA, why);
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

// PNG decoding through libpng with its default error and warning handlers:
// every pixel leaves the library as 4 bytes, colour then alpha or 255.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <new>
#include <string>

#include <png.h>

#include "kit/error.h"
#include "kit/image.h"
#include "kit/image_decode.h"

namespace {

const char* const kInfrastructureMessage =
    "Could not create the necessary infrastructure to load the image in pngload!";
const char* const kRowStorageMessage = "Could not allocated enough temporary storge in pngload!";
constexpr png_uint_32 kLargestSide = 65535;

// Asks the library for 8-bit red, green, blue and alpha (or 255), decided on
// the header's bit depth and colour type; blue first for the drawing order.
void RequestFourBytePixels(png_structp png, png_infop info, PixelOrder order) {
    const int bitDepth = png_get_bit_depth(png, info);
    const int colorType = png_get_color_type(png, info);
    if (colorType == PNG_COLOR_TYPE_PALETTE && bitDepth <= 8) png_set_expand(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && bitDepth < 8) png_set_expand(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_expand(png);
    if (bitDepth == 16) png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
    // Where the transparency chunk became alpha, the library adds no filler.
    if (colorType == PNG_COLOR_TYPE_PALETTE || colorType == PNG_COLOR_TYPE_GRAY ||
        colorType == PNG_COLOR_TYPE_RGB)
        png_set_filler(png, 255, PNG_FILLER_AFTER);
    if (order == PixelOrder::DrawingOrder) png_set_bgr(png);
    png_set_interlace_handling(png);
}

// Decodes the open file; null after a report. The library's errors come back
// to the setjmp below, so only volatile locals change after it.
std::uint8_t* ReadPng(std::FILE* file, std::uint16_t& widthOut, std::uint16_t& heightOut,
                      PixelOrder order) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    png_infop endInfo = info != nullptr ? png_create_info_struct(png) : nullptr;
    if (endInfo == nullptr) {
        png_destroy_read_struct(&png, &info, &endInfo);
        error(SYSTEM, kInfrastructureMessage);
        return nullptr;
    }
    std::uint8_t* volatile pixels = nullptr;
    png_bytep* volatile rows = nullptr;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, &endInfo);
        delete[] rows;
        delete[] pixels;
        error(SYSTEM, kInfrastructureMessage);
        return nullptr;
    }
    png_init_io(png, file);
    png_set_sig_bytes(png, 0);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (width > kLargestSide || height > kLargestSide) {
        png_destroy_read_struct(&png, &info, &endInfo);
        error(USER, "The image is wider or taller than 65535 pixels in pngload!");
        return nullptr;
    }
    RequestFourBytePixels(png, info, order);
    png_read_update_info(png, info);
    const std::size_t rowLength = png_get_rowbytes(png, info);
    // Every colour type ends as 4 bytes a pixel; anything else would overrun the rows.
    if (rowLength != std::size_t(width) * 4) png_error(png, "unexpected row length");
    rows = new (std::nothrow) png_bytep[height];
    pixels = new (std::nothrow) std::uint8_t[rowLength * height];
    if (rows == nullptr || pixels == nullptr) {
        png_destroy_read_struct(&png, &info, &endInfo);
        error(OUT_OF_MEMORY, rows == nullptr || order == PixelOrder::FileOrder
                                 ? kRowStorageMessage
                                 : kOpenStorageMessage);
        delete[] rows;
        delete[] pixels;
        return nullptr;
    }
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = pixels + y * rowLength;
    png_read_image(png, rows);
    widthOut = std::uint16_t(width);
    heightOut = std::uint16_t(height);
    png_destroy_read_struct(&png, &info, &endInfo);
    delete[] rows;
    return pixels;
}

}  // namespace

// Opens and decodes one PNG file; null after a report.
std::uint8_t* DecodePng(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                        PixelOrder order) {
    if (fileName == nullptr) {
        error(SYSTEM, "Passed a null pointer for the filename in pngload!");
        return nullptr;
    }
    std::FILE* file = std::fopen(fileName, "rb");
    if (file == nullptr) {
        error(FILE_NOT_FOUND,
              std::string("Cannot open the specified image,") + fileName + ", in pngload!");
        return nullptr;
    }
    std::uint8_t* pixels = ReadPng(file, widthOut, heightOut, order);
    std::fclose(file);
    return pixels;
}

// The picture as red, green, blue, alpha bytes, rows top first.
std::uint8_t* pngload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut) {
    return DecodePng(fileName, widthOut, heightOut, PixelOrder::FileOrder);
}

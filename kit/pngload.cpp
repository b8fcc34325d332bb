// PNG decoding through libpng with its default error and warning handlers:
// every pixel leaves the library as 4 bytes, colour then alpha or 255.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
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
// Beside the picture data the library holds one chunk's data at a time, this
// large at most (decompressed); it passes a longer chunk over with a warning.
constexpr png_alloc_size_t kLargestChunk = 8000000;
// Chunks the library would keep until the end: text and suggested palettes,
// which we never use, are passed over instead; at most this many others are kept.
constexpr png_byte kChunksPassedOver[] = "tEXt\0zTXt\0iTXt\0sPLT";
constexpr png_uint_32 kChunksKept = 16;

// The size the file's header chunk declares, read ahead of the library so that
// a picture too large is refused before the library reads or allocates
// anything for it. False when the file does not start with a header chunk
// (the library then refuses it itself). The file is left at its start.
bool PeekDeclaredSize(std::FILE* file, png_uint_32& width, png_uint_32& height) {
    png_byte start[24];  // signature, chunk length, chunk type, width, height
    const bool complete = std::fread(start, 1, sizeof start, file) == sizeof start;
    std::rewind(file);
    if (!complete || png_sig_cmp(start, 0, 8) != 0 || std::memcmp(start + 12, "IHDR", 4) != 0)
        return false;
    width = png_get_uint_32(start + 16);
    height = png_get_uint_32(start + 20);
    return true;
}

// True, after one report, when the declared size is more than we load.
bool RefuseDeclaredSize(std::FILE* file) {
    png_uint_32 width = 0, height = 0;
    if (!PeekDeclaredSize(file, width, height)) return false;
    if (width > kLargestSide || height > kLargestSide) {
        error(USER, "The image is wider or taller than 65535 pixels in pngload!");
        return true;
    }
    return RefuseHugePicture(width, height, "pngload");
}

// The library's own limits, in case its reading goes where our check did not.
void LimitLibrary(png_structp png) {
    png_set_user_limits(png, kLargestSide, kLargestSide);
    png_set_chunk_malloc_max(png, kLargestChunk);
    png_set_chunk_cache_max(png, kChunksKept);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kChunksPassedOver,
                                sizeof kChunksPassedOver / 5);
}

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
    LimitLibrary(png);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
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
    std::uint8_t* pixels =
        RefuseDeclaredSize(file) ? nullptr : ReadPng(file, widthOut, heightOut, order);
    std::fclose(file);
    return pixels;
}

// The picture as red, green, blue, alpha bytes, rows top first.
std::uint8_t* pngload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut) {
    return DecodePng(fileName, widthOut, heightOut, PixelOrder::FileOrder);
}

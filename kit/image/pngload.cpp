// PNG decoding through libpng's progressive reader, fed from the file by us:
// feeding stops at the end of the picture's last row, so data past it is
// never inflated, and the bytes fed and the decoding itself are counted
// against the picture's work budget. Every pixel leaves the library as 4
// bytes, colour then alpha or 255.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include <png.h>

#include "kit/error.h"
#include "kit/image.h"
#include "kit/image/image_decode.h"
#include "kit/files/picture_file.h"
#include "kit/image/png_work.h"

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
// The file is fed to the library this many bytes at a time.
constexpr std::size_t kFeedSize = 65536;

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

// True when the file starts with the PNG signature; the file is then back at its start.
bool HasPngSignature(std::FILE* file) {
    png_byte signature[8] = {};
    const std::size_t read = std::fread(signature, 1, sizeof signature, file);
    std::rewind(file);
    return read == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

// True, after one refusal, when the file is not a PNG (only in words: the log
// has the library say so) or its declared size is more than we load.
bool RefuseBeforeReading(std::FILE* file, DecodeOutcome& failures) {
    if (failures.InWords() && !HasPngSignature(file)) {
        failures.Refuse(SYSTEM, kInfrastructureMessage,
                        "Not a PNG file (it does not begin with the PNG signature)");
        return true;
    }
    png_uint_32 width = 0, height = 0;
    if (!PeekDeclaredSize(file, width, height)) return false;
    if (width > kLargestSide || height > kLargestSide) {
        failures.Refuse(USER, "The image is wider or taller than 65535 pixels in pngload!",
                        SizeReason(width, height));
        return true;
    }
    return RefuseHugePicture(width, height, "pngload", failures);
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

// One read in progress: what the library's callbacks fill in.
struct PngRead {
    PixelOrder order;
    DecodeOutcome& failures;
    PngWork work;
    std::uint8_t* pixels = nullptr;
    std::size_t rowLength = 0;
    png_uint_32 height = 0;
    bool interlaced = false;
    bool outOfMemory = false;
};

PngRead& ReadOf(png_structp png) { return *static_cast<PngRead*>(png_get_progressive_ptr(png)); }

// The library's messages go to standard error, or into words.
[[noreturn]] void FailInWords(png_structp png, png_const_charp message) {
    static_cast<DecodeOutcome*>(png_get_error_ptr(png))->LibraryMessage(message);
    png_longjmp(png, 1);
}

void WarnInWords(png_structp png, png_const_charp message) {
    static_cast<DecodeOutcome*>(png_get_error_ptr(png))->LibraryWarning(message);
}

// The header is read: ask for our pixels, check the work, allocate the picture.
void HeaderRead(png_structp png, png_infop info) {
    PngRead& read = ReadOf(png);
    read.height = png_get_image_height(png, info);
    read.interlaced = png_get_interlace_type(png, info) != PNG_INTERLACE_NONE;
    read.work.Start(png_get_image_width(png, info), read.height, png_get_bit_depth(png, info) *
                    png_get_channels(png, info), read.interlaced);
    if (read.work.OverBudget()) png_error(png, PngWork::kTooMuchWork);
    RequestFourBytePixels(png, info, read.order);
    png_read_update_info(png, info);
    read.rowLength = png_get_rowbytes(png, info);
    // Every colour type ends as 4 bytes a pixel; anything else would overrun the rows.
    if (read.rowLength != std::size_t(png_get_image_width(png, info)) * 4)
        png_error(png, "unexpected row length");
    read.pixels = new (std::nothrow) std::uint8_t[read.rowLength * read.height];
    read.outOfMemory = read.pixels == nullptr;
    if (read.outOfMemory) png_longjmp(png, 1);
}

void RowRead(png_structp png, png_bytep row, png_uint_32 rowNumber, int) {
    PngRead& read = ReadOf(png);
    if (row != nullptr && rowNumber < read.height)
        png_progressive_combine_row(png, read.pixels + rowNumber * read.rowLength, row);
}

// Every row of every pass has come out of the library.
bool RowsDone(png_structp png, const PngRead& read) {
    if (read.pixels == nullptr) return false;
    if (read.interlaced) return png_get_current_pass_number(png) >= 7;
    return png_get_current_row_number(png) >= read.height;
}

// Feeds the file to the library until the last row has come out.
void FeedRows(png_structp png, png_infop info, std::FILE* file, PngRead& read) {
    png_byte piece[kFeedSize];
    while (!RowsDone(png, read)) {
        const std::size_t got = std::fread(piece, 1, sizeof piece, file);
        if (got == 0) png_error(png, "Read Error");
        read.work.Read(got);
        if (read.work.OverBudget()) png_error(png, PngWork::kTooMuchData);
        png_process_data(png, info, piece, got);
    }
}

// Makes the library's read structures, with our messages where words are wanted.
png_structp CreateReader(DecodeOutcome& failures) {
    if (!failures.InWords())
        return png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    return png_create_read_struct(PNG_LIBPNG_VER_STRING, &failures, FailInWords, WarnInWords);
}

// The refusal after the library stopped: out of memory, or the file's fault.
void RefuseAfterStop(const PngRead& read) {
    if (read.outOfMemory)
        read.failures.Refuse(OUT_OF_MEMORY,
                             read.order == PixelOrder::FileOrder ? kRowStorageMessage
                                                                 : kOpenStorageMessage,
                             "not enough memory for the picture");
    else
        read.failures.Refuse(SYSTEM, kInfrastructureMessage, "libpng could not decode it");
}

// Decodes the open file; null after a refusal. The library's errors come back
// to the setjmp below, so nothing but the read's own memory changes after it.
std::uint8_t* ReadPng(std::FILE* file, std::uint16_t& widthOut, std::uint16_t& heightOut,
                      PngRead& read) {
    png_structp png = CreateReader(read.failures);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, &info, nullptr);
        read.failures.Refuse(SYSTEM, kInfrastructureMessage, "libpng could not start");
        return nullptr;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        delete[] read.pixels;
        RefuseAfterStop(read);
        return nullptr;
    }
    LimitLibrary(png);
    png_set_progressive_read_fn(png, &read, HeaderRead, RowRead, nullptr);
    FeedRows(png, info, file, read);
    widthOut = std::uint16_t(png_get_image_width(png, info));
    heightOut = std::uint16_t(read.height);
    png_destroy_read_struct(&png, &info, nullptr);
    return read.pixels;
}

}  // namespace

// Opens and decodes one PNG file; null after a refusal.
std::uint8_t* DecodePng(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                        PixelOrder order, DecodeOutcome& failures) {
    if (fileName == nullptr) {
        failures.Refuse(SYSTEM, "Passed a null pointer for the filename in pngload!", "no file name");
        return nullptr;
    }
    std::FILE* file = OpenPictureFile(
        fileName, std::string("Cannot open the specified image,") + fileName + ", in pngload!",
        failures);
    if (file == nullptr) return nullptr;
    PngRead read{order, failures, {}};
    std::uint8_t* pixels =
        RefuseBeforeReading(file, failures) ? nullptr : ReadPng(file, widthOut, heightOut, read);
    failures.Spent(read.work.Spent());
    std::fclose(file);
    return pixels;
}

// The picture as red, green, blue, alpha bytes, rows top first.
std::uint8_t* pngload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut) {
    DecodeOutcome toTheLog;
    return DecodePng(fileName, widthOut, heightOut, PixelOrder::FileOrder, toTheLog);
}

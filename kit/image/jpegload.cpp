// JPEG decoding through libjpeg's classic interface. A file the library
// cannot decode prints the library's message and is refused with a report;
// the program goes on.
#include <csetjmp>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include <jpeglib.h>

#include "kit/error.h"
#include "kit/image.h"
#include "kit/image/image_decode.h"
#include "kit/image/jpeg_early_end.h"
#include "kit/image/jpeg_scan_budget.h"
#include "kit/files/picture_file.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "pixels are handled as 32-bit words with blue in the low byte");

namespace {

const char* const kDecodeFailedMessage =
    "Could not create the necessary infrastructure to load the image in jpegload!";

// The standard error manager plus the place to return to on a fatal error,
// and where the library's messages go.
struct ReturningErrorManager {
    jpeg_error_mgr standard;  // first, so the library's pointer is also ours
    std::jmp_buf returnPoint;
    DecodeOutcome* failures;
};

ReturningErrorManager& ManagerOf(j_common_ptr info) {
    return *reinterpret_cast<ReturningErrorManager*>(info->err);
}

std::string MessageOf(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    return text;
}

// Prints the library's message as the standard manager does (or keeps it in
// words), then returns to the loader.
[[noreturn]] void ReturnToLoader(j_common_ptr info) {
    ReturningErrorManager& manager = ManagerOf(info);
    if (manager.failures->InWords()) manager.failures->LibraryMessage(MessageOf(info));
    else (*info->err->output_message)(info);
    std::longjmp(manager.returnPoint, 1);
}

// In words, warnings (level -1) are kept and trace messages dropped.
void KeepWarning(j_common_ptr info, int level) {
    if (level < 0) ManagerOf(info).failures->LibraryWarning(MessageOf(info));
}

void InstallErrorManager(jpeg_decompress_struct& info, ReturningErrorManager& errors,
                         DecodeOutcome& failures) {
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = ReturnToLoader;
    errors.failures = &failures;
    if (failures.InWords()) errors.standard.emit_message = KeepWarning;
}

bool IsCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

// Bytes a pixel in the result.
std::size_t PixelSize(PixelOrder order) { return order == PixelOrder::DrawingOrder ? 4 : 3; }

// The library converts everything but CMYK to our order itself; CMYK we convert by hand.
void ChooseOutputSpace(jpeg_decompress_struct& info, PixelOrder order) {
    if (IsCmyk(info))
        info.out_color_space = JCS_CMYK;
    else
        info.out_color_space = order == PixelOrder::DrawingOrder ? JCS_EXT_BGRX : JCS_RGB;
}

// The library fills the unused byte with 255; our JPEG pixels carry 0 there.
// Whole pixels are masked as 32-bit words (blue in the low byte), which
// compilers turn into wide stores.
void ClearFourthBytes(std::uint8_t* row, std::size_t rowLength) {
    for (std::size_t i = 0; i < rowLength; i += 4) {
        std::uint32_t pixel;
        std::memcpy(&pixel, row + i, 4);
        pixel &= 0x00FFFFFFu;
        std::memcpy(row + i, &pixel, 4);
    }
}

// Lets the library use what the budget leaves beside the picture in the
// image's own layout (so both loaders accept the same files). A progressive
// file needs its whole picture's coefficients at once; when they do not fit,
// the library stops with its own error.
void LimitDecoderMemory(jpeg_decompress_struct& info) {
    const std::uint64_t picture = std::uint64_t(info.image_width) * info.image_height * 4;
    const std::uint64_t floor = std::uint64_t(16) << 20;
    const std::uint64_t left = picture < kDecoderMemoryBudget ? kDecoderMemoryBudget - picture : 0;
    info.mem->max_memory_to_use = long(left > floor ? left : floor);
}

// Decodes the scanlines straight into the result rows, a few at a time; true
// when the file ended early and its last rows were copied, not decoded.
bool ReadRowsDirectly(jpeg_decompress_struct& info, EarlyEndWatch& watch, std::uint8_t* pixels,
                      std::size_t rowLength, PixelOrder order) {
    constexpr JDIMENSION kBatch = 16;
    JSAMPROW rows[kBatch];
    // The file source never suspends, so every call yields at least one row.
    while (info.output_scanline < info.output_height) {
        if (watch.CopiedRest(pixels, rowLength)) return true;
        JDIMENSION first = info.output_scanline;
        JDIMENSION count =
            info.output_height - first < kBatch ? info.output_height - first : kBatch;
        for (JDIMENSION i = 0; i < count; ++i) rows[i] = pixels + (first + i) * rowLength;
        JDIMENSION read = jpeg_read_scanlines(&info, rows, count);
        if (order == PixelOrder::DrawingOrder)
            for (JDIMENSION i = 0; i < read; ++i) ClearFourthBytes(rows[i], rowLength);
    }
    return false;
}

// Turns one row of CMYK samples into red, green and blue in the given order.
// Adobe's files store the inks inverted, which is the amount of light left.
void ConvertCmykRow(const JSAMPLE* cmyk, std::uint8_t* out, JDIMENSION width, bool inverted,
                    PixelOrder order) {
    const unsigned flip = inverted ? 0 : 255;
    for (JDIMENSION i = 0; i < width; ++i, cmyk += 4) {
        unsigned k = cmyk[3] ^ flip;
        unsigned red = ((cmyk[0] ^ flip) * k + 127) / 255;
        unsigned green = ((cmyk[1] ^ flip) * k + 127) / 255;
        unsigned blue = ((cmyk[2] ^ flip) * k + 127) / 255;
        if (order == PixelOrder::DrawingOrder) {
            out[0] = std::uint8_t(blue), out[1] = std::uint8_t(green), out[2] = std::uint8_t(red);
            out[3] = 0;
            out += 4;
        } else {
            out[0] = std::uint8_t(red), out[1] = std::uint8_t(green), out[2] = std::uint8_t(blue);
            out += 3;
        }
    }
}

// Decodes CMYK scanlines through the library's row buffer, converting each;
// true as for ReadRowsDirectly.
bool ReadCmykRows(jpeg_decompress_struct& info, EarlyEndWatch& watch, std::uint8_t* pixels,
                  std::size_t rowLength, PixelOrder order) {
    JSAMPARRAY buffer = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info),
                                                  JPOOL_IMAGE, info.output_width * 4, 1);
    while (info.output_scanline < info.output_height) {
        if (watch.CopiedRest(pixels, rowLength)) return true;
        std::uint8_t* out = pixels + info.output_scanline * rowLength;
        jpeg_read_scanlines(&info, buffer, 1);
        ConvertCmykRow(buffer[0], out, info.output_width, info.saw_Adobe_marker, order);
    }
    return false;
}

// Decodes the open file; null after a report. The library's fatal errors come
// back to the setjmp below, so only volatile locals change after it.
std::uint8_t* ReadJpeg(std::FILE* file, std::uint16_t& widthOut, std::uint16_t& heightOut,
                       PixelOrder order, DecodeOutcome& failures) {
    jpeg_decompress_struct info{};
    ReturningErrorManager errors;
    InstallErrorManager(info, errors, failures);
    std::uint8_t* volatile pixels = nullptr;
    if (setjmp(errors.returnPoint)) {
        jpeg_destroy_decompress(&info);
        delete[] pixels;
        failures.Refuse(SYSTEM, kDecodeFailedMessage, "libjpeg could not decode it");
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (RefuseHugePicture(info.image_width, info.image_height, "jpegload", failures)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    ChooseOutputSpace(info, order);
    LimitDecoderMemory(info);
    ScanBudget scanBudget(info, failures);
    jpeg_start_decompress(&info);
    // The library refuses pictures over 65500 pixels, so the size fits.
    widthOut = std::uint16_t(info.output_width);
    heightOut = std::uint16_t(info.output_height);
    std::size_t rowLength = std::size_t(info.output_width) * PixelSize(order);
    pixels = new (std::nothrow) std::uint8_t[rowLength * info.output_height];
    if (pixels == nullptr) {
        jpeg_destroy_decompress(&info);
        failures.Refuse(OUT_OF_MEMORY,
                        order == PixelOrder::DrawingOrder
                            ? kOpenStorageMessage
                            : "Could not allocated enough temporary storage in jpegload!",
                        "not enough memory for the picture");
        return nullptr;
    }
    EarlyEndWatch watch(info, file);
    const bool copiedToEnd = IsCmyk(info) ? ReadCmykRows(info, watch, pixels, rowLength, order)
                                          : ReadRowsDirectly(info, watch, pixels, rowLength, order);
    // Finishing reads what follows the last row; a file that ended has nothing there.
    if (!copiedToEnd) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return pixels;
}

}  // namespace

// Opens and decodes one JPEG file; null after a report.
std::uint8_t* DecodeJpeg(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut,
                         PixelOrder order, DecodeOutcome& failures) {
    if (fileName == nullptr) {
        failures.Refuse(SYSTEM, "Passed a NULL pointer for the filename in jpegload!", "no file name");
        return nullptr;
    }
    std::FILE* file = OpenPictureFile(
        fileName, std::string("The specified image file, ") + fileName + ", could not be found!",
        failures);
    if (file == nullptr) return nullptr;
    std::uint8_t* pixels = ReadJpeg(file, widthOut, heightOut, order, failures);
    std::fclose(file);
    return pixels;
}

// The picture as red, green, blue bytes, rows top first.
std::uint8_t* jpegload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut) {
    DecodeOutcome toTheLog;
    return DecodeJpeg(fileName, widthOut, heightOut, PixelOrder::FileOrder, toTheLog);
}

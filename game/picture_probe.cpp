/*
 * Opens a picture file and decodes every row with libpng or libjpeg, to learn whether it can be
 * decoded and, if not, what the decoder said. ProbePicture opens the file and passes it to the
 * decoder of the given kind, which fills in the shared PictureProbe. Both libraries report fatal
 * errors through a callback that stores the message in a Failure and jumps back to the setjmp in
 * the decoding function. That function then destroys the library's structures and copies the
 * reason out. Pixels go into one reused row buffer and are not kept.
 */
#include "game/picture_probe.h"

#include <jpeglib.h>
#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// Larger pictures are refused before their rows are decoded.
constexpr std::uint64_t kMaxPixels = std::uint64_t(1) << 26;
// A JPEG header stores each side in 16 bits, so for JPEG files only the pixel limit can refuse a
// picture.
constexpr std::uint32_t kLargestSide = 65535;

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Where libpng's and libjpeg's fatal errors jump back to, with their message.
struct Failure {
    // Must be set by setjmp before the library can report a fatal error, and the function that set
    // it must still be running when the jump is made.
    std::jmp_buf jump;
    std::string reason;
    // Holds the first warning only; later ones do not replace it.
    std::string warning;
};

// libpng requires that its error handler does not return, hence the jump. The message is copied
// first, because the landing code destroys the png structure before the probe is handed back.
[[noreturn]] void PngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    failure->reason = message;
    std::longjmp(failure->jump, 1);
}

void PngWarning(png_structp png, png_const_charp message) {
    auto* failure = static_cast<Failure*>(png_get_error_ptr(png));
    if (failure->warning.empty()) failure->warning = message;
}

std::string SizeReason(std::uint64_t width, std::uint64_t height) {
    return "the picture is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels, more than the game loads";
}

// The product is taken in 64 bits, so two 32-bit sides cannot overflow it. 8192 by 8192 is exactly
// 1 << 26 and passes; 8193 by 8192 is refused.
bool TooLarge(std::uint64_t width, std::uint64_t height) {
    return width > kLargestSide || height > kLargestSide || width * height > kMaxPixels;
}

// True when the file starts with the PNG signature; the file is then back at its start.
bool HasPngSignature(std::FILE* file) {
    png_byte signature[8] = {};
    const std::size_t read = std::fread(signature, 1, sizeof signature, file);
    std::rewind(file);
    // A file shorter than 8 bytes fails on the count, before its zero-filled remainder is
    // compared.
    return read == sizeof signature && png_sig_cmp(signature, 0, sizeof signature) == 0;
}

void DecodePng(std::FILE* file, PictureProbe& probe) {
    if (!HasPngSignature(file)) {
        probe.reason = "Not a PNG file (it does not begin with the PNG signature)";
        return;
    }
    Failure failure;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &failure, PngError, PngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_byte> row;  // its address escapes, so it stays in memory across the jump
    // A null info covers both failed creations, as info stays null when png is. setjmp returns 0
    // when first called and 1 when PngError jumps here. Neither pointer changes between the two,
    // so both can still be destroyed; png_destroy_read_struct also accepts them null.
    if (info == nullptr || setjmp(failure.jump)) {
        probe.reason = info == nullptr ? "libpng could not start" : failure.reason;
        probe.warning = failure.warning;
        png_destroy_read_struct(&png, &info, nullptr);
        return;
    }
    png_init_io(png, file);
    png_read_info(png, info);
    // Set before the size check, so a refused picture still reports its dimensions.
    probe.width = int(png_get_image_width(png, info));
    probe.height = int(png_get_image_height(png, info));
    if (TooLarge(probe.width, probe.height)) {
        png_destroy_read_struct(&png, &info, nullptr);
        probe.reason = SizeReason(probe.width, probe.height);
        return;
    }
    // An interlaced picture needs seven passes over all its rows, any other just one. This must be
    // asked for before png_read_update_info, which settles the row size used for the buffer.
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < probe.height; ++y) png_read_row(png, row.data(), nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    probe.decoded = true;
    probe.warning = failure.warning;
}

// What info.err points to while a JPEG is decoded: libjpeg sees its own error manager, the
// callbacks reach the Failure behind it.
struct JpegErrors {
    jpeg_error_mgr standard;  // first, so the library's pointer is also ours
    Failure failure;
};

std::string JpegMessage(j_common_ptr info) {
    char text[JMSG_LENGTH_MAX];
    (*info->err->format_message)(info, text);
    return text;
}

// Replaces libjpeg's default handler, which prints the message and exits the program. The text is
// formatted before the jump, while info still holds the error's code and parameters.
[[noreturn]] void JpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    errors->failure.reason = JpegMessage(info);
    std::longjmp(errors->failure.jump, 1);
}

// Warnings (level -1) are kept, trace messages dropped; nothing is printed.
void JpegNotice(j_common_ptr info, int level) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (level < 0 && errors->failure.warning.empty()) errors->failure.warning = JpegMessage(info);
}

void DecodeJpeg(std::FILE* file, PictureProbe& probe) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    // jpeg_std_error fills in every handler, so the two replacements must come after it.
    info.err = jpeg_std_error(&errors.standard);
    errors.standard.error_exit = JpegError;
    errors.standard.emit_message = JpegNotice;
    std::vector<JSAMPLE> row;
    // Set before jpeg_create_decompress, since that call can already report a fatal error through
    // info.err.
    if (setjmp(errors.failure.jump)) {
        jpeg_destroy_decompress(&info);
        probe.reason = errors.failure.reason;
        return;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    // With TRUE, a file that holds only tables and no image is a fatal error.
    jpeg_read_header(&info, TRUE);
    probe.width = int(info.image_width);
    probe.height = int(info.image_height);
    if (TooLarge(info.image_width, info.image_height)) {
        probe.reason = SizeReason(info.image_width, info.image_height);
        jpeg_destroy_decompress(&info);
        return;
    }
    jpeg_start_decompress(&info);
    // The output width and component count are known only once jpeg_start_decompress has run.
    row.resize(std::size_t(info.output_width) * info.output_components);
    JSAMPROW rows[1] = {row.data()};
    while (info.output_scanline < info.output_height) jpeg_read_scanlines(&info, rows, 1);
    // This can still raise a fatal error, so decoded is set only afterwards.
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    probe.decoded = true;
    probe.warning = errors.failure.warning;
}

}  // namespace

PictureProbe ProbePicture(const std::string& path, ImageKind kind) {
    PictureProbe probe;
    FilePtr file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        // errno is read straight after the failed fopen, before another call can change it; a null
        // FilePtr does not call fclose.
        probe.reason = std::strerror(errno);
        return probe;
    }
    probe.opened = true;
    if (kind == PNG) DecodePng(file.get(), probe);
    if (kind == JPEG) DecodeJpeg(file.get(), probe);
    return probe;
}

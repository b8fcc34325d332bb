#include "game/levels/picture_size.h"

#include <memory>

#include "game/levels/regular_file.h"

namespace {

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// A big-endian number of `bytes` bytes; false at the end of the file.
bool ReadBigEndian(std::FILE* file, int bytes, std::uint32_t& value) {
    value = 0;
    for (int i = 0; i < bytes; ++i) {
        const int c = std::fgetc(file);
        if (c == EOF) return false;
        value = value << 8 | std::uint32_t(c);
    }
    return true;
}

bool Expect(std::FILE* file, const std::string& bytes) {
    for (const char expected : bytes)
        if (std::fgetc(file) != static_cast<unsigned char>(expected)) return false;
    return true;
}

// The signature, the IHDR chunk's length and type, then width and height.
DeclaredSize PngSize(std::FILE* file) {
    DeclaredSize size;
    std::uint32_t length = 0;
    size.known = Expect(file, "\x89PNG\r\n\x1a\n") && ReadBigEndian(file, 4, length) && Expect(file, "IHDR") &&
                 ReadBigEndian(file, 4, size.width) && ReadBigEndian(file, 4, size.height);
    return size;
}

// Start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8 (reserved)
// and CC (arithmetic conditioning).
bool IsFrameMarker(int marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, with no length after them.
bool StandsAlone(int marker) { return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7); }

// The next marker's code, past fill bytes; EOF at the end or off a marker.
int NextMarker(std::FILE* file) {
    if (std::fgetc(file) != 0xFF) return EOF;
    int marker = std::fgetc(file);
    while (marker == 0xFF) marker = std::fgetc(file);
    return marker;
}

// Segments are passed over up to the first frame header: precision, height, width.
DeclaredSize JpegSize(std::FILE* file) {
    DeclaredSize size;
    if (!Expect(file, "\xFF\xD8")) return size;
    for (int marker = NextMarker(file); marker != EOF && marker != 0xD9 && marker != 0xDA;
         marker = NextMarker(file)) {
        if (StandsAlone(marker)) continue;
        std::uint32_t length = 0, precision = 0;
        if (!ReadBigEndian(file, 2, length) || length < 2) return size;
        if (IsFrameMarker(marker)) {
            size.known = ReadBigEndian(file, 1, precision) && ReadBigEndian(file, 2, size.height) &&
                         ReadBigEndian(file, 2, size.width);
            return size;
        }
        if (std::fseek(file, long(length) - 2, SEEK_CUR) != 0) return size;
    }
    return size;
}

}  // namespace

DeclaredSize ReadDeclaredSize(const std::string& path, ImageKind kind) {
    std::string why;
    const FilePtr file(OpenRegularFile(path, why), std::fclose);
    if (!file || (kind != JPEG && kind != PNG)) return {};
    return kind == PNG ? PngSize(file.get()) : JpegSize(file.get());
}

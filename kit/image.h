// A decoded picture: 4 bytes a pixel (blue, green, red, then alpha for PNG or
// 0 for JPEG), rows top first, no padding.
#pragma once

#include <cstdint>
#include <string>

enum ImageKind : int {
    JPEG = 0,
    PNG = 1,
    UNKNOWN_IMAGE = 2,
};

class image {
public:
    image();
    image(std::string fileName, ImageKind kind);
    ~image();
    image(const image&) = delete;
    image& operator=(const image&) = delete;

    // Replaces the picture with the file's; afterwards IsLoaded tells whether it worked.
    void Open(const char* fileName, ImageKind kind);
    void Open(std::string fileName, ImageKind kind);
    bool IsLoaded();

    std::uint16_t Width() const { return width; }
    std::uint16_t Height() const { return height; }
    const std::uint8_t* Pixels() const { return pixelData; }
    ImageKind Kind() const { return kind; }

private:
    friend struct ImageTestAccess;

    void MakeEmpty();

    std::uint16_t height;
    std::uint16_t width;
    std::uint8_t* pixelData;
    ImageKind kind;
};

// Decode a file into a new buffer the caller frees with delete[]: jpegload gives
// 3 bytes a pixel (red, green, blue), pngload 4 (red, green, blue, alpha).
// Null on failure, after a report.
std::uint8_t* jpegload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut);
std::uint8_t* pngload(const char* fileName, std::uint16_t& widthOut, std::uint16_t& heightOut);

/// @file
/// A decoded picture: 4 bytes a pixel (blue, green, red, then alpha for PNG or
/// 0 for JPEG), rows top first, no padding.
#pragma once

#include <cstdint>
#include <string>

#include "kit/export.h"

/// The file format a picture is read as.
enum ImageKind : int {
    JPEG = 0,           ///< A JPEG file.
    PNG = 1,            ///< A PNG file.
    UNKNOWN_IMAGE = 2,  ///< No format: nothing is read.
};

/// A picture read from a JPEG or PNG file, for window::DrawImage.
class LUMENKIT_API image {
public:
    /// An empty picture.
    image();
    /// The picture of the file, or an empty one after a report.
    image(std::string fileName, ImageKind kind);
    ~image();
    image(const image&) = delete;
    image& operator=(const image&) = delete;

    /// Replaces the picture with the file's; afterwards IsLoaded tells whether it worked.
    void Open(const char* fileName, ImageKind kind);
    /// As Open(const char*, ImageKind).
    void Open(std::string fileName, ImageKind kind);
    /// Whether the picture holds pixels.
    bool IsLoaded();

    /// Width in pixels; 0 when empty.
    std::uint16_t Width() const { return width; }
    /// Height in pixels; 0 when empty.
    std::uint16_t Height() const { return height; }
    /// The pixels as described in image.h; null when empty.
    const std::uint8_t* Pixels() const { return pixelData; }
    /// The format the picture was read as.
    ImageKind Kind() const { return kind; }

private:
    friend struct ImageTestAccess;

    void MakeEmpty();

    std::uint16_t height;
    std::uint16_t width;
    std::uint8_t* pixelData;
    ImageKind kind;
};

/// Decodes a JPEG file into a new buffer the caller frees with delete[]: 3
/// bytes a pixel (red, green, blue). Null on failure, after a report.
LUMENKIT_API std::uint8_t* jpegload(const char* fileName, std::uint16_t& widthOut,
                                    std::uint16_t& heightOut);
/// Decodes a PNG file into a new buffer the caller frees with delete[]: 4
/// bytes a pixel (red, green, blue, alpha). Null on failure, after a report.
LUMENKIT_API std::uint8_t* pngload(const char* fileName, std::uint16_t& widthOut,
                                   std::uint16_t& heightOut);

/*
 * Runs the decoder for the requested kind and gathers its result into one PictureReading.
 */
#include "kit/picture_reader.h"

#include "kit/image/image_decode.h"

PictureReading ReadPicture(const std::string& fileName, ImageKind kind) {
    PictureReading reading;
    DecodeOutcome inWords(reading);
    std::uint16_t width = 0, height = 0;
    std::uint8_t* pixels = nullptr;
    if (kind == JPEG) pixels = DecodeJpeg(fileName.c_str(), width, height, PixelOrder::DrawingOrder, inWords);
    else if (kind == PNG) pixels = DecodePng(fileName.c_str(), width, height, PixelOrder::DrawingOrder, inWords);
    else reading.reason = "not a JPEG or PNG picture";
    // The decoder's new[] buffer passes to the reading, which frees it with delete[]; after a
    // refusal the pointer is null.
    reading.pixels.reset(pixels);
    reading.loaded = pixels != nullptr;
    reading.width = width;
    reading.height = height;
    return reading;
}

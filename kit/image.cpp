#include "kit/image.h"

#include "kit/error.h"
#include "kit/image/image_decode.h"

// An empty picture; the kind stays UNKNOWN_IMAGE until the first Open.
image::image() : height(0), width(0), pixelData(nullptr), kind(UNKNOWN_IMAGE) {}

// An empty picture, then the file's.
image::image(std::string fileName, ImageKind kind) : image() { Open(fileName.c_str(), kind); }

image::~image() { delete[] pixelData; }

// Drops the picture: no pixels, size 0 by 0.
void image::MakeEmpty() {
    delete[] pixelData;
    pixelData = nullptr;
    width = 0;
    height = 0;
}

// Decodes the file straight into the drawing layout; a failure leaves the image empty.
void image::Open(const char* fileName, ImageKind newKind) {
    MakeEmpty();
    if (fileName == nullptr) {
        error(FILE_NOT_FOUND, "NULL, filename passed to Open!");
        return;
    }
    kind = newKind;
    DecodeOutcome toTheLog;
    switch (newKind) {
    case JPEG:
        pixelData = DecodeJpeg(fileName, width, height, PixelOrder::DrawingOrder, toTheLog);
        break;
    case PNG:
        pixelData = DecodePng(fileName, width, height, PixelOrder::DrawingOrder, toTheLog);
        break;
    default:
        error(USER, "Tried to load unsupported image type!");
        break;
    }
    if (pixelData == nullptr) MakeEmpty();
}

void image::Open(std::string fileName, ImageKind newKind) { Open(fileName.c_str(), newKind); }

bool image::IsLoaded() { return pixelData != nullptr; }

std::string SizeReason(std::uint64_t width, std::uint64_t height) {
    return "the picture is " + std::to_string(width) + " by " + std::to_string(height) +
           " pixels, more than the game loads";
}

// Shared by both loaders, so the refusal reads the same for either kind.
bool RefuseHugePicture(std::uint64_t width, std::uint64_t height, const char* loader,
                       DecodeOutcome& failures) {
    if (width * height <= kLargestPictureArea) return false;
    failures.Refuse(USER, std::string("The image has more than 67108864 pixels in ") + loader + "!",
                    SizeReason(width, height));
    return true;
}

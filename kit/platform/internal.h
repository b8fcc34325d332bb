// The platform's own records behind the opaque handles of platform.h, shared
// by its files. Nothing outside kit/platform/ includes this.
#pragma once

#include <cstdint>
#include <vector>

#include "kit/platform/platform.h"

namespace plat {

enum class ObjectKind : std::uint8_t { Bitmap, Pen, Brush, Font };

struct Object {
    explicit Object(ObjectKind k) : kind(k) {}
    virtual ~Object() = default;
    ObjectKind kind;
    bool stock = false;
    int surfacesHolding = 0;  // an object in a surface cannot be deleted
};

// 32-bit pixels; in memory each is blue, green, red, unused (0x00RRGGBB).
struct Bitmap : Object {
    Bitmap(int w, int h) : Object(ObjectKind::Bitmap), width(w), height(h),
        pixels(std::size_t(w > 0 ? w : 0) * std::size_t(h > 0 ? h : 0)) {}
    int width;
    int height;
    std::vector<std::uint32_t> pixels;
    std::uint32_t* Row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
};

struct Pen : Object {
    Pen(int w, ColorRef c) : Object(ObjectKind::Pen), width(w), color(c) {}
    int width;
    ColorRef color;
};

struct Brush : Object {
    Brush(bool h, ColorRef c) : Object(ObjectKind::Brush), hollow(h), color(c) {}
    bool hollow;
    ColorRef color;
};

struct FontFace;  // text.cpp: a FreeType face at one size, with its glyph cache

struct Font : Object {
    Font() : Object(ObjectKind::Font) {}
    ~Font() override;
    FontDescription description;
    FontFace* face = nullptr;  // made on first use
};

struct Surface {
    Window* window = nullptr;  // set for a window's screen surface
    Bitmap* bitmap = nullptr;
    Pen* pen = nullptr;
    Brush* brush = nullptr;
    Font* font = nullptr;
    ColorRef textColor = 0;
    MixMode mix = MixMode::Copy;
    BackgroundMode background = BackgroundMode::Opaque;
    std::uint32_t textAlign = 0;
    int currentX = 0;
    int currentY = 0;
};

// Converts a packed colour to the bitmap's pixel value.
inline std::uint32_t PixelFromColor(ColorRef c) {
    return (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}

// Set while a test has some call set to fail, so that drawing asks no further.
inline bool anyCallFailing = false;
// Counts one failure of the call off; false when none was left.
bool TakeFailure(testing::Call call);
// True (and counts one off) when a test set this call to fail.
inline bool ShouldFail(testing::Call call) {
    return __builtin_expect(anyCallFailing, false) && TakeFailure(call);
}

}  // namespace plat

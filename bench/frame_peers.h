// The game's frame drawn by other means, for comparison in the same run: the
// background scaled to 640 by 480 (nearest sample), every cell of the grid at
// its tile's own size (PNG tiles mixed by their alpha, JPEG tiles copied, cells
// outside the buffer clipped), the player copied at the centre, then the
// buffer copied to a screen. Pictures come from the kit's decoded images.
#pragma once

#include <SDL.h>
#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "kit/image.h"

namespace peers {

constexpr int kWidth = 640, kHeight = 480;

// What every peer draws: the grid column by column as tile indices, the
// tile pictures, the background and the player, and where the grid lies.
struct Frame {
    int columns = 0, rows = 0;
    std::vector<std::uint16_t> cells;  // column c, row r at c * rows + r
    std::vector<const image*> tiles;
    const image* background = nullptr;
    const image* player = nullptr;
    int offsetX = 0, offsetY = 0, tileWidth = 0, tileHeight = 0;

    int PlayerX() const { return kWidth / 2 - tileWidth / 2; }
    int PlayerY() const { return kHeight / 2 - tileHeight / 2; }
    // Calls draw(tile, x, y) for every cell in the game's order.
    template <typename Draw>
    void ForEachCell(Draw draw) const {
        for (int c = 0; c < columns; ++c) {
            const std::uint16_t* column = cells.data() + std::size_t(c) * rows;
            const int x = offsetX + c * tileWidth;
            for (int r = 0; r < rows; ++r) draw(column[r], x, offsetY + r * tileHeight);
        }
    }
};

// A picture's pixel i as a 32-bit word: blue in the low byte, the fourth byte high.
inline std::uint32_t Word(const image& picture, std::size_t i) {
    std::uint32_t word;
    std::memcpy(&word, picture.Pixels() + 4 * i, 4);
    return word;
}

// ------------------------------------------------------------------ pixman

// A pixman image over its own copy of a picture: a8r8g8b8 premultiplied for
// PNG (drawn OVER), x8r8g8b8 otherwise (drawn SRC).
struct PixmanPicture {
    std::vector<std::uint32_t> pixels;
    pixman_image_t* handle = nullptr;
    pixman_op_t op = PIXMAN_OP_SRC;

    explicit PixmanPicture(const image& picture)
        : pixels(std::size_t(picture.Width()) * picture.Height()),
          op(picture.Kind() == PNG ? PIXMAN_OP_OVER : PIXMAN_OP_SRC) {
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Convert(Word(picture, i));
        handle = pixman_image_create_bits(op == PIXMAN_OP_OVER ? PIXMAN_a8r8g8b8 : PIXMAN_x8r8g8b8,
                                          picture.Width(), picture.Height(), pixels.data(), picture.Width() * 4);
    }
    ~PixmanPicture() { pixman_image_unref(handle); }
    PixmanPicture(const PixmanPicture&) = delete;
    PixmanPicture& operator=(const PixmanPicture&) = delete;

    // Premultiplies a PNG pixel by its alpha.
    std::uint32_t Convert(std::uint32_t word) const {
        if (op != PIXMAN_OP_OVER) return word;
        const std::uint32_t a = word >> 24;
        auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
        return a << 24 | scale(word >> 16 & 0xFF) << 16 | scale(word >> 8 & 0xFF) << 8 | scale(word & 0xFF);
    }
};

// A 640 by 480 x8r8g8b8 pixman image.
struct PixmanCanvas {
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kWidth * kHeight, 0);
    pixman_image_t* handle = pixman_image_create_bits(PIXMAN_x8r8g8b8, kWidth, kHeight, pixels.data(), kWidth * 4);
    PixmanCanvas() = default;
    ~PixmanCanvas() { pixman_image_unref(handle); }
    PixmanCanvas(const PixmanCanvas&) = delete;
    PixmanCanvas& operator=(const PixmanCanvas&) = delete;
};

class PixmanPeer {
public:
    explicit PixmanPeer(const Frame& frame) : frame(frame), background(*frame.background), player(*frame.player) {
        for (const image* tile : frame.tiles) tiles.push_back(std::make_unique<PixmanPicture>(*tile));
        pixman_transform_t scale;
        pixman_transform_init_scale(&scale, pixman_int_to_fixed(frame.background->Width()) / kWidth,
                                    pixman_int_to_fixed(frame.background->Height()) / kHeight);
        pixman_image_set_transform(background.handle, &scale);
        pixman_image_set_filter(background.handle, PIXMAN_FILTER_NEAREST, nullptr, 0);
    }

    void Draw() {
        Put(background, 0, 0, kWidth, kHeight);
        frame.ForEachCell([this](std::uint16_t tile, int x, int y) {
            const PixmanPicture& picture = *tiles[tile];
            Put(picture, x, y, frame.tileWidth, frame.tileHeight);
        });
        Put(player, frame.PlayerX(), frame.PlayerY(), frame.tileWidth, frame.tileHeight);
        pixman_image_composite32(PIXMAN_OP_SRC, buffer.handle, nullptr, screen.handle, 0, 0, 0, 0, 0, 0, kWidth,
                                 kHeight);
    }
    const std::uint32_t* Screen() const { return screen.pixels.data(); }

private:
    void Put(const PixmanPicture& picture, int x, int y, int width, int height) {
        pixman_image_composite32(picture.op, picture.handle, nullptr, buffer.handle, 0, 0, 0, 0, x, y, width,
                                 height);
    }

    const Frame& frame;
    std::vector<std::unique_ptr<PixmanPicture>> tiles;
    PixmanPicture background, player;
    PixmanCanvas buffer, screen;
};

// ------------------------------------------------------- straightforward loops

class LoopsPeer {
public:
    explicit LoopsPeer(const Frame& frame)
        : frame(frame), buffer(kWidth * kHeight), screen(kWidth * kHeight), columns(kWidth) {}

    void Draw() {
        DrawBackground(*frame.background);
        frame.ForEachCell([this](std::uint16_t tile, int x, int y) { DrawTile(*frame.tiles[tile], x, y); });
        DrawTile(*frame.player, frame.PlayerX(), frame.PlayerY());
        std::memcpy(screen.data(), buffer.data(), buffer.size() * sizeof buffer[0]);
    }
    const std::uint32_t* Screen() const { return screen.data(); }

private:
    // Buffer pixel (x, y) takes the picture's pixel ((2x + 1) * w / 1280, (2y + 1) * h / 960).
    void DrawBackground(const image& picture) {
        for (int x = 0; x < kWidth; ++x) columns[x] = (2 * x + 1) * picture.Width() / (2 * kWidth);
        for (int y = 0; y < kHeight; ++y) {
            const std::size_t line = std::size_t((2 * y + 1) * picture.Height() / (2 * kHeight)) * picture.Width();
            std::uint32_t* to = &buffer[std::size_t(y) * kWidth];
            for (int x = 0; x < kWidth; ++x) to[x] = Word(picture, line + columns[x]) & 0x00FFFFFFu;
        }
    }

    // The picture at its own size, clipped to the buffer: copied, or mixed by alpha for PNG.
    void DrawTile(const image& picture, int x, int y) {
        const int left = std::max(x, 0), right = std::min(x + picture.Width(), kWidth);
        const int top = std::max(y, 0), bottom = std::min(y + picture.Height(), kHeight);
        if (left >= right || top >= bottom) return;
        for (int row = top; row < bottom; ++row) {
            const std::uint8_t* from = picture.Pixels() + (std::size_t(row - y) * picture.Width() + (left - x)) * 4;
            std::uint8_t* to = reinterpret_cast<std::uint8_t*>(&buffer[std::size_t(row) * kWidth + left]);
            if (picture.Kind() == PNG)
                BlendRow(from, to, right - left);
            else
                std::memcpy(to, from, std::size_t(right - left) * 4);
        }
    }

    // Each colour byte becomes (picture * a + buffer * (255 - a)) >> 8.
    static void BlendRow(const std::uint8_t* from, std::uint8_t* to, int count) {
        for (int i = 0; i < count; ++i, from += 4, to += 4) {
            const unsigned a = from[3];
            for (int c = 0; c < 3; ++c) to[c] = std::uint8_t((from[c] * a + to[c] * (255 - a)) >> 8);
        }
    }

    const Frame& frame;
    std::vector<std::uint32_t> buffer, screen;
    std::vector<int> columns;
};

// ---------------------------------------------------------------- SDL2 blits

// An SDL surface over its own copy of a picture: ARGB blended for PNG, XRGB copied otherwise.
struct SdlPicture {
    std::vector<std::uint32_t> pixels;
    SDL_Surface* surface = nullptr;

    explicit SdlPicture(const image& picture) : pixels(std::size_t(picture.Width()) * picture.Height()) {
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = Word(picture, i);
        const bool png = picture.Kind() == PNG;
        surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), picture.Width(), picture.Height(), 32,
                                                     picture.Width() * 4,
                                                     png ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888);
        SDL_SetSurfaceBlendMode(surface, png ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    ~SdlPicture() { SDL_FreeSurface(surface); }
    SdlPicture(const SdlPicture&) = delete;
    SdlPicture& operator=(const SdlPicture&) = delete;
};

class SdlPeer {
public:
    explicit SdlPeer(const Frame& frame)
        : frame(frame), background(*frame.background), player(*frame.player),
          buffer(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
          screen(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)) {
        for (const image* tile : frame.tiles) tiles.push_back(std::make_unique<SdlPicture>(*tile));
        SDL_SetSurfaceBlendMode(buffer, SDL_BLENDMODE_NONE);
    }
    ~SdlPeer() {
        SDL_FreeSurface(buffer);
        SDL_FreeSurface(screen);
    }
    SdlPeer(const SdlPeer&) = delete;
    SdlPeer& operator=(const SdlPeer&) = delete;

    bool Ready() const { return buffer && screen && background.surface && player.surface; }

    void Draw() {
        SDL_Rect whole{0, 0, kWidth, kHeight};
        SDL_BlitScaled(background.surface, nullptr, buffer, &whole);
        frame.ForEachCell([this](std::uint16_t tile, int x, int y) { Put(*tiles[tile], x, y); });
        Put(player, frame.PlayerX(), frame.PlayerY());
        SDL_BlitSurface(buffer, nullptr, screen, nullptr);
    }
    const std::uint32_t* Screen() const { return static_cast<const std::uint32_t*>(screen->pixels); }

private:
    void Put(const SdlPicture& picture, int x, int y) {
        SDL_Rect at{x, y, 0, 0};
        SDL_BlitSurface(picture.surface, nullptr, buffer, &at);
    }

    const Frame& frame;
    std::vector<std::unique_ptr<SdlPicture>> tiles;
    SdlPicture background, player;
    SDL_Surface* buffer;
    SDL_Surface* screen;
};

}  // namespace peers

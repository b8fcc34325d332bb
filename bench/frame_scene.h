// The files of a benchmark scene, written at start in a working folder: small
// JPEG and PNG tile pictures (the PNG ones with transparent and half-covering
// parts), the background, the player, the fallback tile, level files whose
// cells alternate between PNG and JPEG tiles, and a level list.
#pragma once

#include <jpeglib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "kit/png_writer.h"

namespace scene {

constexpr int kTileSize = 24;

// The tile set every scene level uses, in index order: even entries are PNG,
// odd entries JPEG; the last one is the ground the player stands on.
struct TileFile {
    const char* name;
    char letter;
};
inline const std::vector<TileFile>& TileSet() {
    static const std::vector<TileFile> tiles = {
        {"tiles/leaf.png", 'a'}, {"tiles/rock.jpg", 'b'}, {"tiles/bush.png", 'c'},
        {"tiles/sand.jpg", 'd'}, {"tiles/ground.png", 'W'}};
    return tiles;
}
constexpr int kGroundTile = 4;

// Rows of red, green, blue (and alpha when `alpha` is set) bytes.
struct Raster {
    int width, height;
    bool alpha;
    std::vector<std::uint8_t> bytes;
};

// A picture made by a colour rule: rule(x, y, bytes) fills one pixel's bytes.
template <typename Rule>
Raster Paint(int width, int height, bool alpha, Rule rule) {
    Raster raster{width, height, alpha, std::vector<std::uint8_t>(std::size_t(width) * height * (alpha ? 4 : 3))};
    std::uint8_t* at = raster.bytes.data();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, at += alpha ? 4 : 3) rule(x, y, at);
    return raster;
}

// Writes an opaque raster as a JPEG file of quality 90; false on failure.
inline bool WriteJpeg(const std::string& path, const Raster& raster) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = JDIMENSION(raster.width);
    info.image_height = JDIMENSION(raster.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(raster.bytes.data() + std::size_t(info.next_scanline) * raster.width * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

// Writes a raster with alpha as an 8-bit RGBA PNG file; false on failure.
inline bool WritePng(const std::string& path, const Raster& raster) {
    std::string why;
    return SavePng(path, raster.width, raster.height, raster.bytes.data(), PIXELS_RGBA, why);
}

// A tile with a round opaque middle, a half-covering ring and clear corners.
inline Raster RoundTile(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Paint(kTileSize, kTileSize, true, [=](int x, int y, std::uint8_t* p) {
        const int dx = 2 * x - 23, dy = 2 * y - 23, distance = dx * dx + dy * dy;
        p[0] = std::uint8_t(red + x * 3);
        p[1] = std::uint8_t(green + y * 3);
        p[2] = blue;
        p[3] = distance < 300 ? 255 : distance < 480 ? 128 : 0;
    });
}

// An opaque tile with a diagonal pattern.
inline Raster StripedTile(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Paint(kTileSize, kTileSize, false, [=](int x, int y, std::uint8_t* p) {
        const bool stripe = (x + y) / 4 % 2 == 0;
        p[0] = std::uint8_t(stripe ? red : red / 2);
        p[1] = std::uint8_t(stripe ? green : green / 2);
        p[2] = std::uint8_t(blue + x);
    });
}

// A sky-to-ground gradient of the given size.
inline Raster Landscape(int width, int height) {
    return Paint(width, height, false, [=](int x, int y, std::uint8_t* p) {
        p[0] = std::uint8_t(40 + 100 * y / height);
        p[1] = std::uint8_t(120 + (x * 7 + y) % 90);
        p[2] = std::uint8_t(230 - 150 * y / height);
    });
}

// The index of cell (c, r) in the scene levels: alternately a PNG and a JPEG
// tile (a checkerboard), with ground under the player's start cell (1, 8).
inline int CellTile(int c, int r) {
    if (c == 1 && r == 9) return kGroundTile;
    const int variant = (c / 2 + r / 3) % 2;
    return (c + r) % 2 == 0 ? 2 * variant : 2 * variant + 1;
}

// A level file of columns by rows with the scene's tile set.
inline bool WriteLevel(const std::string& path, int columns, int rows) {
    std::ofstream out(path);
    out << columns << ' ' << rows << '\n';
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) out << CellTile(c, r) << (c + 1 < columns ? ' ' : '\n');
    }
    out << TileSet().size() << '\n';
    for (const TileFile& tile : TileSet()) out << tile.name << ' ' << tile.letter << '\n';
    return bool(out);
}

// Every picture and the level list into the current folder (with data/ and tiles/ made).
inline bool WritePictures() {
    const Raster round[] = {RoundTile(40, 160, 60), RoundTile(150, 90, 30), RoundTile(90, 110, 200)};
    const Raster striped[] = {StripedTile(120, 120, 130), StripedTile(220, 200, 120)};
    bool ok = WritePng(TileSet()[0].name, round[0]) && WriteJpeg(TileSet()[1].name, striped[0]) &&
              WritePng(TileSet()[2].name, round[1]) && WriteJpeg(TileSet()[3].name, striped[1]) &&
              WritePng(TileSet()[4].name, round[2]);
    ok = ok && WriteJpeg("data/bkgd.jpg", Landscape(640, 480)) &&
         WriteJpeg("data/guy.jpg", StripedTile(250, 60, 60)) && WriteJpeg("errPic.jpg", StripedTile(255, 0, 255));
    std::ofstream("levels.txt") << "2\nsmall.txt\nlarge.txt\n";
    return ok;
}

}  // namespace scene

// Example 4: pictures copied, scaled and blended.
//
// An image holds a decoded JPEG or PNG file. DrawImage puts it into the window:
// with width and height -1 at its own size, otherwise scaled to the size given.
// A PNG drawn at its own size is blended by its alpha channel; scaled, or as a
// JPEG, it is copied opaque.
//
// Run it from the repository's top folder, or pass the folder holding the
// demo's data/ and tiles/ pictures: 04_pictures path/to/demo
#include <string>

#include "kit/image.h"
#include "kit/window.h"

namespace {

const char* const kTileNames[] = {"bush", "flowers", "goal", "sign-right", "spikes"};
constexpr int kTileCount = 5;

// A label in bold white with a dark shadow, readable on any picture.
void DrawLabel(window& w, int x, int y, const char* text) {
    w.SetFont(18, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.SetPen(MIDNIGHTBLUE, 0);
    w.DrawString(x + 2, y + 2, text);
    w.SetPen(WHITE, 0);
    w.DrawString(x, y, text);
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder = argc > 1 ? argv[1] : "demo";
    window w(640, 480, 80, 60);
    w.SetCaption("Pictures");

    // A picture that cannot be loaded stays empty and draws nothing; the
    // reason is appended to Lumenkit-error-log.txt.
    image backdrop(folder + "/data/bkgd.jpg", JPEG);
    image guy(folder + "/data/guy.jpg", JPEG);
    image tiles[kTileCount];
    for (int i = 0; i < kTileCount; ++i) tiles[i].Open(folder + "/tiles/" + kTileNames[i] + ".png", PNG);

    // Copied: the 640 by 480 backdrop at its own size fills the window.
    w.DrawImage(backdrop, 0, 0, -1, -1);
    DrawLabel(w, 16, 12, "Copied: the backdrop at its own size");

    // Scaled: the 24 by 24 player at 4, 2 and 1 times, and the backdrop
    // shrunk to a thumbnail with a frame drawn round it.
    DrawLabel(w, 16, 44, "Scaled");
    w.DrawImage(guy, 20, 74, 96, 96);
    w.DrawImage(guy, 126, 122, 48, 48);
    w.DrawImage(guy, 184, 146, -1, -1);
    w.DrawImage(backdrop, 430, 60, 192, 144);
    w.SetPen(WHITE, 3);
    w.DrawRectangle(427, 57, 625, 207, FRAME, 0, 0);

    // Blended: PNG tiles at their own size let the hills show through.
    DrawLabel(w, 16, 280, "PNG at its own size: blended by its alpha");
    for (int i = 0; i < kTileCount; ++i) w.DrawImage(tiles[i], 30 + i * 44, 322, -1, -1);

    // Scaled PNGs are copied opaque: their transparent pixels show the colour
    // stored in them.
    DrawLabel(w, 16, 360, "PNG scaled: copied without its alpha");
    for (int i = 0; i < kTileCount; ++i) w.DrawImage(tiles[i], 30 + i * 64, 396, 48, 48);

    if (!backdrop.IsLoaded()) DrawLabel(w, 16, 200, "No backdrop: see Lumenkit-error-log.txt");

    return 0;  // the last window waits for a click before it goes
}

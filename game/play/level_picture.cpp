#include "game/play/level_picture.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

#include "game/play/level.h"
#include "game/levels/level_source.h"
#include "game/levels/temporary_path.h"
#include "kit/image.h"
#include "kit/window.h"

namespace {

constexpr int kTileSize = 24;
// Larger pictures are refused, as the kit refuses larger pictures to load:
// both the window behind them and the scaled result are this many pixels at most.
constexpr std::int64_t kMaxPixels = std::int64_t(1) << 26;
// Shows of the off-screen window the kit's snapshots are asked for; the
// last one written holds the drawn level.
constexpr int kShowsWatched = 8;
const color kRouteColour(255, 64, 160);

// The kit saves the screen after each show when LUMEN_SNAPSHOTS asks for it:
// the one public way to read a window's pixels back.
std::string SnapshotFolder() {
    std::string pattern = TemporaryPath("platformer-render-XXXXXX");
    if (mkdtemp(pattern.data()) == nullptr) return "";
    std::string shows;
    for (int show = 1; show <= kShowsWatched; ++show) shows += (show > 1 ? "," : "") + std::to_string(show);
    setenv("LUMEN_SNAPSHOTS", (pattern + ":" + shows).c_str(), 1);
    return pattern;
}

// The latest snapshot, its file then removed with the folder.
bool TakeSnapshot(const std::string& folder, image& shot) {
    for (int show = kShowsWatched; show >= 1; --show) {
        const std::string file = folder + "/frame-" + std::to_string(show) + ".png";
        if (access(file.c_str(), F_OK) != 0) continue;
        if (!shot.IsLoaded()) shot.Open(file, PNG);
        std::remove(file.c_str());
    }
    rmdir(folder.c_str());
    return shot.IsLoaded();
}

// The top-left width by height pixels of the snapshot (blue, green, red, unused) as RGBA.
LevelPicture Cropped(const image& shot, int width, int height) {
    LevelPicture picture{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint8_t* from = shot.Pixels() + (std::size_t(y) * shot.Width() + x) * 4;
            std::uint8_t* to = &picture.rgba[(std::size_t(y) * width + x) * 4];
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    return picture;
}

// The window is one pixel wider and taller than the level: a shown buffer
// is one column and one row short of the window. It is never destroyed,
// since that would end the program.
window& OffScreenWindow(int width, int height) {
    static window* offScreen = new window(width + 1, height + 1, window::DEFAULT_POSITION, 0);
    return *offScreen;
}

// Why the level's grid cannot be drawn at the scale; empty when it can.
std::string SizeRefusal(std::int64_t width, std::int64_t height, int scale) {
    if (width <= 0 || height <= 0) return "the level's grid is empty";
    const std::int64_t scaledWidth = width * scale, scaledHeight = height * scale;
    // Each side is checked first, so that the area cannot overflow.
    if (scaledWidth <= kMaxPixels && scaledHeight <= kMaxPixels && scaledWidth * scaledHeight <= kMaxPixels) return "";
    return "at scale " + std::to_string(scale) + " the picture would be " + std::to_string(scaledWidth) + " by " +
           std::to_string(scaledHeight) + " pixels, more than the " + std::to_string(kMaxPixels) +
           " a picture may have";
}

}  // namespace

// A dot at the player's centre after each frame, in grid pixels.
void DrawRoute(window& win, const std::vector<rules::Player>& route, int left, int top) {
    const rules::Settings settings;
    win.SetPen(kRouteColour, 1);
    win.SetBrush(kRouteColour);
    for (const rules::Player& at : route) {
        const int x = left + settings.centreX - at.offsetX, y = top + settings.centreY - at.offsetY;
        win.DrawRectangle(x - 2, y - 2, x + 3, y + 3, FILLED, 0, 0);
    }
}

LevelPicture LevelPicture::Scaled(int scale) const {
    LevelPicture large{width * scale, height * scale, std::vector<std::uint8_t>(rgba.size() * scale * scale)};
    for (int y = 0; y < large.height; ++y)
        for (int x = 0; x < large.width; ++x)
            for (int channel = 0; channel < 4; ++channel)
                large.rgba[(std::size_t(y) * large.width + x) * 4 + channel] =
                    rgba[(std::size_t(y / scale) * width + x / scale) * 4 + channel];
    return large;
}

bool DrawLevelPicture(const std::string& levelFile, const std::vector<rules::Player>& route, int scale,
                      LevelPicture& picture, std::string& why) {
    const rules::LevelSource source = rules::ReadLevelFile(levelFile);
    const std::int64_t width = std::int64_t(source.columns) * kTileSize, height = std::int64_t(source.rows) * kTileSize;
    if (!source.opened) {
        why = "the level file cannot be opened";
        return false;
    }
    why = source.gridHeld ? SizeRefusal(width, height, scale) : "the level's grid is empty";
    if (!why.empty()) return false;
    const std::string folder = SnapshotFolder();
    window& win = OffScreenWindow(int(width), int(height));
    {
        Level level(levelFile, "data/guy.jpg", "Game", win, kTileSize, kTileSize, StartMessage::Skip);
        level.DrawOverview();
        DrawRoute(win, route, 0, 0);
        win.UpdateBuffer();
    }
    image shot;
    if (folder.empty() || !TakeSnapshot(folder, shot) || shot.Width() < width || shot.Height() < height) {
        why = "the drawn level could not be read back";
        return false;
    }
    picture = Cropped(shot, int(width), int(height)).Scaled(scale);
    return true;
}

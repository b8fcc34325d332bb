// The background picture and the drawing of one frame.
#include <new>

#include "game/play/level.h"
#include "game/play/visible_cells.h"

namespace {

constexpr int kBackgroundWidth = 640;
constexpr int kBackgroundHeight = 480;

}  // namespace

// The new picture replaces the old one; a picture object that cannot be
// made at all leaves the level with none.
void Level::LoadBackground(const std::string& fileName) {
    std::shared_ptr<image> fresh;
    try {
        fresh = pictures.Load(fileName, KindFromFileName(fileName));
    } catch (const std::bad_alloc&) {
    }
    background = std::move(fresh);
}

// Background, every cell of the grid, the player at the centre, the mute
// mark while it lasts, then the buffer is shown.
void Level::DrawFrame() {
    DrawBackground();
    DrawTiles();
    win.DrawImage(player.get(), win.ClientWidth() / 2 - tileWidth / 2, win.ClientHeight() / 2 - tileHeight / 2,
                  -1, -1);
    muteMark.DrawOver(win);
    win.UpdateBuffer();
}

// The picture scaled to the drawing area, or black when the level holds no
// picture object; the pen colour is kept, the brush stays black.
void Level::DrawBackground() {
    if (background) {
        win.DrawImage(background.get(), 0, 0, kBackgroundWidth, kBackgroundHeight);
        return;
    }
    const color penBefore = win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, 0, win.ClientWidth(), win.ClientHeight(), FILLED, 0, 0);
    win.SetPen(penBefore, 1);
}

// Column by column, the cells whose pictures can reach into the window, each
// at its tile picture's own size; the kit clips what lands partly outside.
// The cells left out would land wholly outside, so the pixels are those of
// drawing them all, and a large level costs what the window shows of it. Each
// drawing call pumps one message, so a frame pumps once per cell drawn.
// Drawing changes none of the level's fields, so they are read once, not
// again after every call. Flattened: the kit's quiet pump and its test for a
// picture landing outside the window then run inside this loop (across files
// where the build optimises across them).
__attribute__((flatten)) void Level::DrawTiles() {
    window& target = win;
    const int left = offsetX, top = offsetY, across = tileWidth, down = tileHeight;
    const CellSpan shownColumns = VisibleCells(left, across, columns, widestPicture, target.ClientWidth());
    const CellSpan shownRows = VisibleCells(top, down, rows, tallestPicture, target.ClientHeight());
    for (int c = shownColumns.first; c < shownColumns.last; ++c) {
        const GridCell* column = grid[c].get();
        const int x = left + c * across;
        for (int r = shownRows.first; r < shownRows.last; ++r)
            target.DrawImage(column[r].type->picture.get(), x, top + r * down, -1, -1);
    }
}

// The offsets put the grid's top-left corner at (left, top); the player is
// drawn where the start cell is.
void Level::DrawOverview(int left, int top) {
    const GridOffsets playing{offsetX, offsetY};
    offsetX = left;
    offsetY = top;
    DrawBackground();
    DrawTiles();
    win.DrawImage(player.get(), left + rules::kStartColumn * tileWidth, top + rules::kStartRow * tileHeight, -1,
                  -1);
    offsetX = playing.x;
    offsetY = playing.y;
}

void Level::DrawTile(std::uint16_t index, int x, int y) {
    win.DrawImage(TypeForIndex(index)->picture.get(), x, y, -1, -1);
}

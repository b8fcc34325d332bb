// Rectangles, rounded rectangles and rounded-rectangle regions, drawn row by
// row as spans: no anti-aliasing, right and bottom edges exclusive, each
// covered pixel written once.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kit/platform/raster.h"

namespace plat {

// A rounded-rectangle area with its corners in order.
struct Region {
    int left, top, right, bottom;
    int cornerWidth, cornerHeight;
};

namespace {

using Coord = std::int64_t;

// A rectangle with corners in order and the radii of its corner ellipse.
struct Shape {
    Coord left, top, right, bottom;
    double radiusX, radiusY;
    bool Empty() const { return left >= right || top >= bottom; }
};

// How one covered pixel changes: set to a colour, or inverted.
struct Ink {
    std::uint32_t pixel;
    bool invert;
};

// Orders the corners and clamps the corner ellipse to the rectangle's size.
Shape MakeShape(Coord x1, Coord y1, Coord x2, Coord y2, Coord cornerWidth, Coord cornerHeight) {
    Shape shape{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2), 0, 0};
    shape.radiusX = double(std::min(std::abs(cornerWidth), shape.right - shape.left)) / 2;
    shape.radiusY = double(std::min(std::abs(cornerHeight), shape.bottom - shape.top)) / 2;
    return shape;
}

// The same shape with every side moved inwards by `inset` pixels.
Shape Shrink(const Shape& shape, Coord inset) {
    return {shape.left + inset, shape.top + inset, shape.right - inset, shape.bottom - inset,
            std::max(0.0, shape.radiusX - double(inset)), std::max(0.0, shape.radiusY - double(inset))};
}

// Pixels left out at each end of a row of the shape by its rounded corners;
// the same for a row and its mirror row, so the shape is symmetrical.
Coord RowInset(const Shape& shape, Coord y) {
    Coord fromEdge = std::min(y - shape.top, shape.bottom - 1 - y);
    double above = shape.radiusY - (double(fromEdge) + 0.5);
    if (above <= 0) return 0;
    double half = shape.radiusX * std::sqrt(1 - (above / shape.radiusY) * (above / shape.radiusY));
    return std::max<Coord>(0, Coord(std::ceil(shape.radiusX - half - 0.5)));
}

// Writes the pixels from..to of one bitmap row, clipped to the row.
void PaintSpan(std::uint32_t* row, Coord width, Coord from, Coord to, Ink ink) {
    from = std::max<Coord>(from, 0);
    to = std::min<Coord>(to, width);
    if (from >= to) return;
    if (ink.invert) InvertPixels(row + from, std::size_t(to - from));
    else FillPixels(row + from, std::size_t(to - from), ink.pixel);
}

// Paints one row: the outline's pixels with the pen and, when there is an
// inside, the inside with the brush (unless hollow).
void PaintRow(Bitmap& bitmap, Coord y, const Shape& outer, const Shape& inner, Ink pen,
              const Ink* brush) {
    std::uint32_t* row = bitmap.Row(int(y));
    Coord outerInset = RowInset(outer, y);
    Coord left = outer.left + outerInset, right = outer.right - outerInset;
    if (inner.Empty() || y < inner.top || y >= inner.bottom) {
        PaintSpan(row, bitmap.width, left, right, pen);
        return;
    }
    Coord innerInset = RowInset(inner, y);
    Coord insideLeft = std::max(left, inner.left + innerInset);
    Coord insideRight = std::max(insideLeft, std::min(right, inner.right - innerInset));
    PaintSpan(row, bitmap.width, left, insideLeft, pen);
    if (brush) PaintSpan(row, bitmap.width, insideLeft, insideRight, *brush);
    PaintSpan(row, bitmap.width, insideRight, right, pen);
}

// True when row y of the shape is all outline (no inside) and spans the
// whole width of the bitmap.
bool WholeOutlineRow(const Bitmap& bitmap, Coord y, const Shape& outer, const Shape& inner) {
    if (!inner.Empty() && y >= inner.top && y < inner.bottom) return false;
    Coord inset = RowInset(outer, y);
    return outer.left + inset <= 0 && outer.right - inset >= bitmap.width;
}

// Paints the whole rows first..end-1 in one run; returns end.
Coord PaintWholeRows(Bitmap& bitmap, Coord first, Coord end, Ink ink) {
    Coord pixels = bitmap.width * (end - first);
    PaintSpan(bitmap.Row(int(first)), pixels, 0, pixels, ink);
    return end;
}

// Paints a shape with an outline `penWidth` wide drawn inside its bounds and
// the inside filled with the brush (null: left as it is), clipped to the
// bitmap. Rows that are all outline across the whole bitmap lie end to end in
// memory and are painted as one run.
void PaintShape(Bitmap& bitmap, const Shape& shape, Coord penWidth, Ink pen, const Ink* brush) {
    Shape inner = Shrink(shape, std::max<Coord>(penWidth, 1));
    bool oneInk = brush && brush->invert == pen.invert && (pen.invert || brush->pixel == pen.pixel);
    if (oneInk) inner.right = inner.left;
    Coord y = std::max<Coord>(shape.top, 0), bottom = std::min<Coord>(shape.bottom, bitmap.height);
    while (y < bottom) {
        Coord end = y;
        while (end < bottom && WholeOutlineRow(bitmap, end, shape, inner)) ++end;
        if (end == y) PaintRow(bitmap, y++, shape, inner, pen, brush);
        else y = PaintWholeRows(bitmap, y, end, pen);
    }
}

// Draws a shape with the surface's pen, brush and mix mode.
bool DrawShape(Surface* surface, const Shape& shape) {
    Bitmap* bitmap = DrawTarget(surface);
    if (!bitmap) return false;
    const Pen& pen = *HeldPen(*surface);
    const Brush& brush = *HeldBrush(*surface);
    bool invert = surface->mix == MixMode::Invert;
    Ink penInk{PixelFromColor(pen.color), invert};
    Ink brushInk{PixelFromColor(brush.color), invert};
    PaintShape(*bitmap, shape, pen.width, penInk, brush.hollow ? nullptr : &brushInk);
    NoteDrawn(surface);
    return true;
}

}  // namespace

bool DrawRectangle(Surface* surface, int x1, int y1, int x2, int y2) {
    if (ShouldFail(testing::Call::DrawRectangle)) return false;
    return DrawShape(surface, MakeShape(x1, y1, x2, y2, 0, 0));
}

bool DrawRoundRectangle(Surface* surface, int x1, int y1, int x2, int y2, int cornerWidth,
                        int cornerHeight) {
    if (ShouldFail(testing::Call::DrawRoundRectangle)) return false;
    return DrawShape(surface, MakeShape(x1, y1, x2, y2, cornerWidth, cornerHeight));
}

Region* CreateRoundRectRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight) {
    return new Region{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2),
                      cornerWidth, cornerHeight};
}

bool InvertRegion(Surface* surface, const Region* region) {
    if (ShouldFail(testing::Call::InvertRegion) || !region) return false;
    Bitmap* bitmap = DrawTarget(surface);
    if (!bitmap) return false;
    Shape shape = MakeShape(region->left, region->top, region->right, region->bottom,
                            region->cornerWidth, region->cornerHeight);
    Ink invert{0, true};
    PaintShape(*bitmap, shape, 0, invert, &invert);
    NoteDrawn(surface);
    return true;
}

bool DeleteRegion(Region* region) {
    if (!region) return false;
    delete region;
    return true;
}

}  // namespace plat

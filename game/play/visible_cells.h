// Which cells of one axis of the grid can show in the drawing area, so that a
// frame draws those alone: the pixels are the same as drawing every cell and
// letting the kit clip away those that land outside.
#pragma once

#include <cstdint>

// Cells first to last - 1 of an axis; empty when first >= last.
struct CellSpan {
    int first;
    int last;
};

// Cell i starts at origin + i * step and its picture reaches up to `reach`
// pixels on from there; the drawing area covers 0 to extent - 1. The span
// holds every cell whose picture can touch the area (all `count` cells when
// step is not positive, as then they do not follow one another).
CellSpan VisibleCells(std::int64_t origin, std::int64_t step, int count, std::int64_t reach, std::int64_t extent);

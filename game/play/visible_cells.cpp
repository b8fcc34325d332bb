#include "game/play/visible_cells.h"

#include <algorithm>

namespace {

// The quotient rounded down, for a positive divisor.
std::int64_t FloorDivide(std::int64_t dividend, std::int64_t divisor) {
    const std::int64_t quotient = dividend / divisor;
    return dividend % divisor < 0 ? quotient - 1 : quotient;
}

int Clamped(std::int64_t cell, int count) { return int(std::clamp<std::int64_t>(cell, 0, count)); }

}  // namespace

// Cell i touches the area when origin + i * step + reach > 0 and origin + i * step < extent.
CellSpan VisibleCells(std::int64_t origin, std::int64_t step, int count, std::int64_t reach, std::int64_t extent) {
    if (step <= 0) return {0, count};
    const std::int64_t first = FloorDivide(-reach - origin, step) + 1;
    const std::int64_t last = FloorDivide(extent - origin - 1, step) + 1;
    return {Clamped(first, count), Clamped(last, count)};
}

/*
 * Keeps a level together with a history of steps that can be replayed in either direction.
 * Painting writes to the grid at once and gathers its cell changes in the pending step, which
 * joins the history when the stroke ends; a resize records the whole grid before and after
 * instead. The first `done` steps are the ones applied, so undo and redo move that count and run
 * the step it passes. Resizing, undoing and redoing first end an open stroke, so its changes are
 * in the history before the grid changes under them.
 */
#include "game/editor/level_edits.h"

#include <algorithm>
#include <utility>

#include "game/levels/level_writer.h"

namespace editor {

namespace {

// The grid with one column or row more or less on the side: kept cells move
// with it, new ones hold 0.
std::vector<std::int32_t> Resized(const rules::LevelSource& level, Side side, int columns, int rows) {
    // Growing on the left gives 1, so old column 0 lands in column 1 and the new column 0 looks up
    // column -1 and stays 0. Shrinking there gives -1, so old column 0 has no place and old column
    // 1 becomes column 0. On the right the shift is 0 and only the last column comes or goes.
    const int shiftColumns = side == Side::Left ? columns - level.columns : 0;
    const int shiftRows = side == Side::Top ? rows - level.rows : 0;
    std::vector<std::int32_t> grid(std::size_t(columns) * std::size_t(rows), 0);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const int fromColumn = column - shiftColumns, fromRow = row - shiftRows;
            if (fromColumn >= 0 && fromColumn < level.columns && fromRow >= 0 && fromRow < level.rows)
                grid[std::size_t(row) * columns + column] = level.At(fromColumn, fromRow);
        }
    return grid;
}

}  // namespace

LevelEdits::LevelEdits(rules::LevelSource source) : level(std::move(source)) {
    level.cellPlaces.reset();  // places in a file the edits no longer follow
}

bool LevelEdits::Inside(Cell cell) const {
    return cell.column >= 0 && cell.column < level.columns && cell.row >= 0 && cell.row < level.rows;
}

std::string LevelEdits::Text() const { return rules::LevelText(level); }

void LevelEdits::BeginStroke() {
    // A stroke still open is ended as a step of its own; resetting the pending step without this
    // would leave its painted cells with no undo.
    if (stroke) EndStroke();
    stroke = true;
    pending = Step();
}

bool LevelEdits::PaintCell(Cell cell, std::int32_t index) {
    if (!stroke || !Inside(cell)) return false;
    return Set(std::size_t(cell.row) * level.columns + cell.column, index, pending);
}

void LevelEdits::EndStroke() {
    if (!stroke) return;
    stroke = false;
    if (!pending.cells.empty()) Push(std::move(pending));
    pending = Step();
}

bool LevelEdits::Paint(Cell cell, std::int32_t index) {
    BeginStroke();
    const bool changed = PaintCell(cell, index);
    EndStroke();
    return changed;
}

bool LevelEdits::Fill(Cell a, Cell b, std::int32_t index) {
    // A rectangle wholly outside the grid ends up with its bounds crossed: in 10 columns, corners
    // at 12 and 15 give left 12 and right 9, so nothing is painted.
    const int left = std::max(0, std::min(a.column, b.column));
    const int right = std::min(level.columns - 1, std::max(a.column, b.column));
    const int top = std::max(0, std::min(a.row, b.row));
    const int bottom = std::min(level.rows - 1, std::max(a.row, b.row));
    BeginStroke();
    for (int row = top; row <= bottom; ++row)
        for (int column = left; column <= right; ++column) PaintCell({column, row}, index);
    // Read before the stroke ends, because ending it empties the pending step.
    const bool changed = !pending.cells.empty();
    EndStroke();
    return changed;
}

ResizeResult LevelEdits::Resize(Side side, bool grow, bool joined) {
    EndStroke();
    const bool across = side == Side::Left || side == Side::Right;
    const int change = grow ? 1 : -1;
    const int columns = level.columns + (across ? change : 0);
    const int rows = level.rows + (across ? 0 : change);
    // Each limit is tested only in the direction that can break it. The product is taken in 64
    // bits so that it cannot overflow an int before the comparison.
    if (!grow && (columns < kLeastColumns || rows < kLeastRows)) return ResizeResult::TooSmall;
    if (grow && std::int64_t(columns) * rows > rules::kMaxCells) return ResizeResult::TooLarge;
    Step step;
    step.resize = true;
    step.columnsBefore = level.columns;
    step.rowsBefore = level.rows;
    step.columnsAfter = columns;
    step.rowsAfter = rows;
    step.gridBefore = level.indices;
    step.gridAfter = Resized(level, side, columns, rows);
    step.moved = {side == Side::Left ? change : 0, side == Side::Top ? change : 0};
    // The resize is carried out by the same code that redoes it; painted strokes, in contrast,
    // have already changed the grid when they are pushed.
    Apply(step, true);
    if (!joined || !JoinsLast(step)) Push(std::move(step));
    return ResizeResult::Done;
}

bool LevelEdits::Undo() {
    EndStroke();
    if (!CanUndo()) return false;
    // The count drops first, so that it indexes the last applied step; redo uses it first, as it
    // already indexes the next step to apply.
    Apply(steps[--done], false);
    return true;
}

bool LevelEdits::Redo() {
    EndStroke();
    if (!CanRedo()) return false;
    Apply(steps[done++], true);
    return true;
}

bool LevelEdits::Set(std::size_t at, std::int32_t index, Step& step) {
    const std::int32_t before = level.indices[at];
    if (before == index) return false;
    level.indices[at] = index;
    // The offset holds for the grid's present width. Steps are undone and redone strictly in
    // order, so the grid has that width again whenever this change is replayed.
    step.cells.push_back({at, before, index});
    ++revision;
    return true;
}

// A new step drops the steps undone before it; a saved state among them is gone for good.
void LevelEdits::Push(Step step) {
    steps.resize(done);
    // With a save at 5 and undo back to 3, two new steps would bring the count to 5 again and look
    // saved. The largest value is one the count does not reach, so the level stays modified until
    // the next save.
    if (savedAt > done) savedAt = std::size_t(-1);
    steps.push_back(std::move(step));
    ++done;
}

// The last step, a resize not yet saved, ends where this one does; a step
// that comes back to the grid it started from is dropped.
bool LevelEdits::JoinsLast(const Step& step) {
    if (done == 0 || done != steps.size() || savedAt == done || !steps.back().resize) return false;
    Step& last = steps.back();
    last.columnsAfter = step.columnsAfter;
    last.rowsAfter = step.rowsAfter;
    last.gridAfter = step.gridAfter;
    // Growing the right side and shrinking it again matches the first grid. Shrinking first and
    // then growing matches only if the lost column held 0, since new cells hold 0.
    const bool unchanged = last.columnsAfter == last.columnsBefore && last.rowsAfter == last.rowsBefore &&
                           last.gridAfter == last.gridBefore;
    if (unchanged) {
        steps.pop_back();
        --done;
    }
    return true;
}

// Cell changes are undone last to first, as a cell may change twice in a stroke.
void LevelEdits::Apply(const Step& step, bool forward) {
    ++revision;
    if (step.resize) {
        level.columns = forward ? step.columnsAfter : step.columnsBefore;
        level.rows = forward ? step.rowsAfter : step.rowsBefore;
        level.indices = forward ? step.gridAfter : step.gridBefore;
        const int sign = forward ? 1 : -1;
        origin.column += sign * step.moved.column;
        origin.row += sign * step.moved.row;
        return;
    }
    // If a stroke takes a cell from 0 to 1 and then to 2, going backwards restores 1 and then 0;
    // undoing in forward order would leave 1.
    if (forward)
        for (const CellChange& change : step.cells) level.indices[change.at] = change.after;
    else
        for (auto change = step.cells.rbegin(); change != step.cells.rend(); ++change)
            level.indices[change->at] = change->before;
}

}  // namespace editor

// The level an editor works on and every change made to it: painting a
// cell, strokes of many cells, filled rectangles, growing and shrinking the
// grid on a side, each one undoable step in an unlimited history.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/levels/level_source.h"

namespace editor {

struct Cell {
    int column = 0;
    int row = 0;

    bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
};

enum class Side { Left, Right, Top, Bottom };

// A grid keeps the start cell inside it: at least this many columns and rows.
inline constexpr int kLeastColumns = 2;
inline constexpr int kLeastRows = 9;

enum class ResizeResult { Done, TooSmall, TooLarge };

class LevelEdits {
public:
    // The level's grid must be held (`gridHeld`).
    explicit LevelEdits(rules::LevelSource level);

    const rules::LevelSource& Level() const { return level; }
    int Columns() const { return level.columns; }
    int Rows() const { return level.rows; }
    bool Inside(Cell cell) const;
    std::int32_t At(Cell cell) const { return level.At(cell.column, cell.row); }
    // The level's text as the writer lays it out.
    std::string Text() const;

    // A stroke gathers the cells painted until it ends into one step; a
    // stroke that changed nothing leaves no step.
    void BeginStroke();
    // Paints a cell inside the grid (outside ones are passed over); true when it changed.
    bool PaintCell(Cell cell, std::int32_t index);
    void EndStroke();
    bool InStroke() const { return stroke; }
    // One cell as a stroke of its own.
    bool Paint(Cell cell, std::int32_t index);
    // Every cell of the rectangle with corners a and b (either way round),
    // clipped to the grid, as one step.
    bool Fill(Cell a, Cell b, std::int32_t index);
    // One column or row more or less on the side; new cells hold index 0.
    // Joined, it becomes part of the step before when that one is a resize
    // made since the last save, so a drag of an edge is one step.
    ResizeResult Resize(Side side, bool grow, bool joined = false);

    bool CanUndo() const { return done > 0; }
    bool CanRedo() const { return done < steps.size(); }
    bool Undo();
    bool Redo();

    // Where the first cell of the grid as loaded now lies, moved by every
    // column and row added or taken on the left or top.
    Cell Origin() const { return origin; }

    // Counts every change, undo and redo included.
    std::uint64_t Revision() const { return revision; }
    // Whether the level differs from the one last marked saved (or loaded).
    bool Modified() const { return done != savedAt; }
    void MarkSaved() { savedAt = done; }

private:
    struct CellChange {
        std::size_t at;
        std::int32_t before;
        std::int32_t after;
    };
    // Cell changes, or for a resize the whole grid before and after.
    struct Step {
        std::vector<CellChange> cells;
        bool resize = false;
        int columnsBefore = 0, rowsBefore = 0, columnsAfter = 0, rowsAfter = 0;
        std::vector<std::int32_t> gridBefore, gridAfter;
        Cell moved;  // how far the grid's cells moved
    };

    bool Set(std::size_t at, std::int32_t index, Step& step);
    void Push(Step step);
    bool JoinsLast(const Step& step);
    void Apply(const Step& step, bool forward);

    rules::LevelSource level;
    std::vector<Step> steps;
    std::size_t done = 0;  // steps applied; those after it can be redone
    std::size_t savedAt = 0;
    std::uint64_t revision = 0;
    Cell origin;
    bool stroke = false;
    Step pending;  // the stroke's changes so far
};

}  // namespace editor

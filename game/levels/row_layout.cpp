#include "game/levels/row_layout.h"

#include <algorithm>
#include <string>
#include <vector>

namespace rules {

namespace {

// The numbers on one line of the grid: where the first one and the first
// past the grid's width stand.
struct LineOfNumbers {
    TokenPlace first;
    TokenPlace beyondWidth;
    int count = 0;
};

// The grid's lines after the size, at most `rows` of them, up to the first
// token that is no number; the line holding that token is left out, as the
// reading names that token itself.
std::vector<LineOfNumbers> GridLines(TokenReader& in, int columns, int rows) {
    std::int32_t value = 0;
    std::vector<LineOfNumbers> lines;
    if (!in.ReadNumber(value) || !in.ReadNumber(value)) return lines;
    for (TokenPlace at = in.Place(); in.ReadNumber(value); at = in.Place()) {
        if (lines.empty() || lines.back().first.line != at.line) {
            if (int(lines.size()) == rows) return lines;
            lines.push_back({at, at, 0});
        }
        if (lines.back().count++ == columns) lines.back().beyondWidth = at;
    }
    if (!in.AtEnd() && !lines.empty() && lines.back().first.line == in.Place().line) lines.pop_back();
    return lines;
}

std::string Numbers(int count) { return std::to_string(count) + (count == 1 ? " number" : " numbers"); }

}  // namespace

std::optional<Finding> RaggedRow(TokenReader& file, const LevelSource& source) {
    if (!source.gridHeld || source.columns < 1 || source.rows < 1) return std::nullopt;
    const std::vector<LineOfNumbers> lines = GridLines(file, source.columns, source.rows);
    const auto wide = [&](const LineOfNumbers& line) { return line.count == source.columns; };
    const auto exact = std::count_if(lines.begin(), lines.end(), wide);
    if (int(lines.size()) != source.rows || 2 * exact < source.rows) return std::nullopt;
    const auto ragged = std::find_if_not(lines.begin(), lines.end(), wide);
    if (ragged == lines.end()) return std::nullopt;
    const TokenPlace at = ragged->count > source.columns ? ragged->beyondWidth : ragged->first;
    return Finding{at, Severity::Error,
                   "row " + std::to_string(ragged - lines.begin()) + " has " + Numbers(ragged->count) +
                       ", the grid is " + std::to_string(source.columns) + " wide"};
}

}  // namespace rules

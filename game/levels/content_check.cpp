#include "game/levels/content_check.h"

#include <algorithm>
#include <array>

#include "game/levels/level_solver.h"

using rules::Finding;
using rules::Severity;

bool HasErrors(const std::vector<Finding>& findings) {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

namespace {

bool IndexTaken(std::int32_t value, std::size_t tileCount) {
    return rules::CellIndex(value) == value && rules::CellIndex(value) < tileCount;
}

// What an index the game does not take as it stands is read as.
std::string IndexWarning(std::int32_t value, std::size_t tileCount) {
    const std::uint16_t index = rules::CellIndex(value);
    if (index >= tileCount)
        return std::to_string(value) + ", outside the tile set (0 to " + std::to_string(tileCount - 1) +
               "): drawn as errPic.jpg and passable";
    return std::to_string(value) + ", read as its low 16 bits: " + std::to_string(index);
}

// What one pass over the grid finds: the cells whose index the game does not
// take as it stands, and the tiles (and the fallback) the cells use.
struct GridScan {
    std::vector<std::size_t> oddCells;
    std::vector<char> tileUsed;
    bool fallbackUsed = false;
};

GridScan ScanGrid(const rules::LevelSource& source) {
    GridScan scan;
    const std::size_t tileCount = source.tiles.size();
    scan.tileUsed.assign(tileCount, 0);
    for (std::size_t i = 0; i < source.indices.size(); ++i) {
        const std::int32_t value = source.indices[i];
        const std::size_t index = rules::CellIndex(value);
        if (index < tileCount) scan.tileUsed[index] = 1;
        else scan.fallbackUsed = true;
        if (tileCount > 0 && !IndexTaken(value, tileCount)) scan.oddCells.push_back(i);
    }
    return scan;
}

// Indices whose low 16 bits are outside the set select the fallback tile.
// Only the cells warned about are named and placed.
void CheckIndices(const rules::LevelSource& source, const std::vector<std::size_t>& cells,
                  std::vector<Finding>& findings) {
    if (cells.empty()) return;
    const std::size_t tileCount = source.tiles.size();
    const std::vector<TokenPlace> places =
        source.cellPlaces ? source.cellPlaces->Find(cells) : std::vector<TokenPlace>(cells.size());
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const std::size_t i = cells[k];
        const std::string cell =
            rules::CellName(int(i % std::size_t(source.columns)), int(i / std::size_t(source.columns)));
        findings.push_back({places[k], Severity::Warning,
                            "the tile index of " + cell + " is " + IndexWarning(source.indices[i], tileCount), i});
    }
}

// The start cell must lie inside the grid, or the level is lost at once.
void CheckStart(const rules::LevelSource& source, std::vector<Finding>& findings) {
    if (source.columns > rules::kStartColumn && source.rows > rules::kStartRow) return;
    findings.push_back({source.sizeAt, Severity::Error,
                        "the start cell (1, 8) is outside the " + std::to_string(source.columns) + " by " +
                            std::to_string(source.rows) +
                            " grid, so the level is lost in its first frame; a grid needs at least 2 columns and "
                            "9 rows"});
}

// The letters the grid's cells hold, from the tiles they use: no grid of letters is made.
std::array<bool, 256> LettersHeld(const rules::LevelSource& source, const GridScan& scan) {
    std::array<bool, 256> held{};
    for (std::size_t i = 0; i < scan.tileUsed.size(); ++i)
        if (scan.tileUsed[i]) held[static_cast<unsigned char>(source.tiles[i].letter)] = true;
    if (scan.fallbackUsed) held[static_cast<unsigned char>(rules::kFallback)] = true;
    return held;
}

bool HasBrokenTile(const rules::LevelSource& source) {
    return std::any_of(source.tiles.begin(), source.tiles.end(),
                       [](const rules::TileRecord& tile) { return tile.letter == rules::kBroken; });
}

void CheckLetters(const rules::LevelSource& source, const GridScan& scan, std::vector<Finding>& findings) {
    const std::array<bool, 256> held = LettersHeld(source, scan);
    const auto has = [&](char letter) { return held[static_cast<unsigned char>(letter)]; };
    if (!has(rules::kGoal))
        findings.push_back({source.sizeAt, Severity::Warning, "no cell of the grid holds a goal tile (letter \"G\")"});
    if (has(rules::kBrick) && !HasBrokenTile(source))
        findings.push_back({source.tileCountAt, Severity::Warning,
                            "the grid has bricks (letter \"B\") but the tile set has no \"F\" tile: a broken brick "
                            "shows errPic.jpg"});
}

}  // namespace

void CheckLevelContent(const rules::LevelSource& source, std::vector<Finding>& findings) {
    if (HasErrors(findings)) return;
    const GridScan scan = ScanGrid(source);
    CheckIndices(source, scan.oddCells, findings);
    CheckStart(source, findings);
    if (source.gridHeld && !source.indices.empty()) CheckLetters(source, scan, findings);
}


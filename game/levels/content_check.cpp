#include "game/levels/content_check.h"

#include <algorithm>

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

// Indices whose low 16 bits are outside the set select the fallback tile.
// Only the cells warned about are named and placed.
void CheckIndices(const rules::LevelSource& source, std::vector<Finding>& findings) {
    const std::size_t tileCount = source.tiles.size();
    if (tileCount == 0) return;
    std::vector<std::size_t> cells;
    for (std::size_t i = 0; i < source.indices.size(); ++i)
        if (!IndexTaken(source.indices[i], tileCount)) cells.push_back(i);
    if (cells.empty()) return;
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

void CheckLetters(const rules::LevelSource& source, const rules::LetterGrid& grid, std::vector<Finding>& findings) {
    const auto has = [&](char letter) {
        return std::find(grid.letters.begin(), grid.letters.end(), letter) != grid.letters.end();
    };
    if (!has(rules::kGoal))
        findings.push_back({source.sizeAt, Severity::Warning, "no cell of the grid holds a goal tile (letter \"G\")"});
    if (has(rules::kBrick) && grid.brokenLetter != rules::kBroken)
        findings.push_back({source.tileCountAt, Severity::Warning,
                            "the grid has bricks (letter \"B\") but the tile set has no \"F\" tile: a broken brick "
                            "shows errPic.jpg"});
}

}  // namespace

void CheckLevelContent(const rules::LevelSource& source, std::vector<Finding>& findings) {
    if (HasErrors(findings)) return;
    CheckIndices(source, findings);
    CheckStart(source, findings);
    const rules::LetterGrid grid = rules::LettersOf(source);
    if (!grid.letters.empty()) CheckLetters(source, grid, findings);
}


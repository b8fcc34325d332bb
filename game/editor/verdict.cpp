/*
 * Judges a level in two stages, driven by repeated calls to Advance. The first call checks the
 * level's written text and either ends with an error or sets up the solver; later calls run the
 * solver in slices until it has an answer. A warning does not stop the work: it is held back and
 * added to the solver's answer.
 */
#include "game/editor/verdict.h"

#include <algorithm>
#include <utility>

#include "game/levels/content_check.h"
#include "game/levels/level_writer.h"
#include "game/levels/printable_name.h"

namespace editor {

namespace {

// The cells a finding is about: the cell whose index it names, or the start
// cell for a grid too small to hold it.
std::vector<Cell> CellsOf(const rules::Finding& finding, const rules::LevelSource& read) {
    // The index counts cells row by row: with 40 columns, 85 is column 5 of row 2.
    if (finding.cell)
        return {{int(*finding.cell % std::size_t(read.columns)), int(*finding.cell / std::size_t(read.columns))}};
    // This depends on the finding's wording; a message that no longer says "start cell" would mark
    // no cell.
    if (finding.text.find("start cell") != std::string::npos) return {{rules::kStartColumn, rules::kStartRow}};
    return {};
}

// The first finding of the severity, or null.
const rules::Finding* FirstOf(const std::vector<rules::Finding>& findings, rules::Severity severity) {
    const auto found = std::find_if(findings.begin(), findings.end(),
                                    [&](const rules::Finding& f) { return f.severity == severity; });
    return found == findings.end() ? nullptr : &*found;
}

std::string Said(const rules::Finding& finding, const std::vector<Cell>& cells) {
    const std::string kind = finding.severity == rules::Severity::Error ? "error" : "warning";
    const std::string where = cells.empty() ? "" : " at " + rules::CellName(cells[0].column, cells[0].row);
    return kind + where + ": " + rules::PrintableName(finding.text);
}

}  // namespace

VerdictSearch::VerdictSearch(rules::LevelSource source, std::uint64_t revision) : level(std::move(source)) {
    // Carried into the result so that a verdict can be matched to the level it was made for.
    verdict.revision = revision;
}

VerdictSearch::~VerdictSearch() = default;

bool VerdictSearch::Advance(std::size_t expansions) {
    if (done) return true;
    if (!checked) return Check();
    // The search exists here, because the check either created it or set `done`.
    if (search->Advance(expansions)) return Conclude();
    return false;
}

// The text the writer makes is read again, as the game would read the saved
// file, and checked; an error is the verdict, else the solver starts.
bool VerdictSearch::Check() {
    checked = true;
    std::vector<rules::Finding> findings;
    const rules::LevelSource read = rules::ReadLevelText(rules::LevelText(level), &findings);
    CheckLevelContent(read, findings);
    if (const rules::Finding* error = FirstOf(findings, rules::Severity::Error)) {
        verdict.cells = CellsOf(*error, read);
        verdict.text = Said(*error, verdict.cells);
        verdict.error = true;
        return done = true;
    }
    if (const rules::Finding* first = FirstOf(findings, rules::Severity::Warning)) {
        warningCells = CellsOf(*first, read);
        warning = Said(*first, warningCells);
    }
    // Kept as a member because the winning keys are replayed on the same letters at the end.
    letters = rules::LettersOf(read);
    search = std::make_unique<rules::Search>(letters, kSolverStates, rules::SearchOrder::AnyWin);
    return false;
}

bool VerdictSearch::Conclude() {
    const rules::SolveResult& result = search->Result();
    if (result.kind == rules::SolveResult::Won) {
        verdict.text = "winnable in " + std::to_string(result.keys.size()) + " moves";
        // The solver gives only keys; playing them again yields the positions for the route.
        verdict.route = rules::Play(letters, result.keys).positions;
    } else if (result.kind == rules::SolveResult::NoWin) {
        verdict.text = "error: the level cannot be won";
        verdict.error = true;
    } else {
        // Giving up proves nothing either way, so it is not marked as an error.
        verdict.text = "the solver gave up after " + std::to_string(result.explored) + " positions";
    }
    if (!warning.empty()) {
        // Gives, for example, "winnable in 12 moves; warning: ..." and marks the warning's cells.
        verdict.text += "; " + warning;
        verdict.cells = warningCells;
    }
    // Frees the search only now, as `result` refers into it.
    search.reset();
    return done = true;
}

}  // namespace editor

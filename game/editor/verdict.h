// What the editor says about the level it holds: "winnable in N moves", or
// the first error or warning the checker finds, with the cells it concerns
// and the solver's route. Worked out a slice at a time, so that it can run
// between frames or on a thread of its own and be dropped for a newer level.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/editor/level_edits.h"
#include "game/levels/level_solver.h"

namespace editor {

struct Verdict {
    std::uint64_t revision = 0;        // of the level it is about
    std::string text;                  // for the status line
    bool error = false;                // the level has an error, or cannot be won
    std::vector<Cell> cells;           // the cells its finding is about
    std::vector<rules::Player> route;  // the solver's win, frame by frame
};

class VerdictSearch {
public:
    // The solver gives up after this many positions, as the checker's does.
    static constexpr std::size_t kSolverStates = 300000;

    VerdictSearch(rules::LevelSource level, std::uint64_t revision);
    ~VerdictSearch();
    VerdictSearch(const VerdictSearch&) = delete;
    VerdictSearch& operator=(const VerdictSearch&) = delete;

    // Does up to `expansions` steps of the work; true once the verdict is ready.
    bool Advance(std::size_t expansions);
    const Verdict& Result() const { return verdict; }

private:
    bool Check();
    bool Conclude();

    rules::LevelSource level;
    rules::LetterGrid letters;
    std::string warning;  // the first warning, said after the solver's answer
    std::vector<Cell> warningCells;
    std::unique_ptr<rules::Search> search;
    Verdict verdict;
    bool checked = false;
    bool done = false;
};

}  // namespace editor

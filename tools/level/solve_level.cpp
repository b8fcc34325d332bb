// Proves a level winnable: finds the fewest frames of key presses (at most
// one key read per frame, as the game reads them) that reach a goal tile.
//
//   solve_level LEVEL_FILE            prints the keys, one character a frame
//   solve_level LEVEL_FILE KEYS       plays the given keys and tells the outcome
//   solve_level LEVEL_FILE --script   prints the win as a replay script
//
// The first two frames of a found win read no key: in a replayed game the
// first key can reach the third frame at the earliest.
// Keys: '.' none, 'l' right, 'j' left, 'k' down, '^' jump (the blank).
// Exit status 0 when the level is won, 1 when not, 2 for a bad level file.
#include <cstdio>
#include <string>

#include "game/levels/level_solver.h"
#include "level/replay_script.h"

namespace {

using rules::Outcome;

constexpr std::size_t kMaxStates = 5000000;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: solve_level LEVEL_FILE [KEYS | --script]\n");
        return 2;
    }
    const rules::LevelSource source = rules::ReadLevelFile(argv[1]);
    if (!source.opened) {
        std::fprintf(stderr, "solve_level: %s: cannot be opened\n", argv[1]);
        return 2;
    }
    const rules::LetterGrid grid = rules::LettersOf(source);
    const bool script = argc == 3 && std::string(argv[2]) == "--script";
    if (argc == 3 && !script) {
        const rules::Route route = rules::Play(grid, argv[2]);
        const Outcome outcome = route.outcome;
        const std::size_t frames = route.positions.size();
        const char* said = outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "still playing";
        std::printf("%s after %zu frames\n", said, frames);
        return outcome == Outcome::Won ? 0 : 1;
    }
    const rules::SolveResult result = rules::Solve(grid, kMaxStates);
    if (result.kind != rules::SolveResult::Won) {
        std::printf("%s (%zu states explored)\n", result.kind == rules::SolveResult::GaveUp ? "gave up" : "no win",
                    result.explored);
        return 1;
    }
    std::printf("%s", script ? levels::ReplayScript(argv[1], result.keys).c_str() : (result.keys + "\n").c_str());
    std::fprintf(stderr, "won in %zu frames (%zu states explored)\n", result.keys.size(), result.explored);
    return 0;
}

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
#include <unordered_set>
#include <vector>

#include "level/level_grid.h"
#include "level/replay_script.h"
#include "level/rules_model.h"

namespace {

using levels::Outcome;
using levels::PlayerState;

constexpr char kKeys[] = {'.', 'l', 'j', '^', 'k'};
constexpr std::size_t kMaxStates = 5000000;

// The character the game reads for a key of the notation.
char GameKey(char key) { return key == '^' ? ' ' : key == '.' ? 0 : key; }

struct Visit {
    std::size_t parent;
    char key;
};

// The keys that lead from the first visit to visit `at`.
std::string KeysTo(const std::vector<Visit>& visits, std::size_t at) {
    std::string keys;
    for (; at != 0; at = visits[at].parent) keys.insert(keys.begin(), visits[at].key);
    return keys;
}

// Breadth-first search over player states after two frames without a key;
// returns the keys of a shortest win, or an empty string.
std::string Solve(const levels::RulesModel& model, std::size_t& explored) {
    PlayerState start;
    if (model.Frame(start, 0) != Outcome::Playing || model.Frame(start, 0) != Outcome::Playing) return "";
    std::vector<PlayerState> states{start};
    std::vector<Visit> visits{{0, 0}};
    std::unordered_set<PlayerState, levels::PlayerStateHash> seen{start};
    for (std::size_t i = 0; i < states.size() && states.size() < kMaxStates; ++i) {
        for (char key : kKeys) {
            PlayerState next = states[i];
            Outcome outcome = model.Frame(next, GameKey(key));
            if (outcome == Outcome::Lost || !seen.insert(next).second) continue;
            states.push_back(next);
            visits.push_back({i, key});
            if (outcome != Outcome::Won) continue;
            explored = states.size();
            return ".." + KeysTo(visits, states.size() - 1);
        }
    }
    explored = states.size();
    return "";
}

// Plays the keys frame by frame; the outcome and the frame it came in.
Outcome Play(const levels::RulesModel& model, const std::string& keys, std::size_t& frames) {
    PlayerState state;
    frames = 0;
    for (char key : keys) {
        ++frames;
        Outcome outcome = model.Frame(state, GameKey(key));
        if (outcome != Outcome::Playing) return outcome;
    }
    return Outcome::Playing;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: solve_level LEVEL_FILE [KEYS]\n");
        return 2;
    }
    levels::LevelGrid grid;
    std::string why;
    levels::RulesModel model;
    if (!levels::ReadLevelFile(argv[1], grid, why) || !model.Load(grid)) {
        std::fprintf(stderr, "solve_level: %s: %s\n", argv[1], why.empty() ? "too many bricks" : why.c_str());
        return 2;
    }
    const bool script = argc == 3 && std::string(argv[2]) == "--script";
    if (argc == 3 && !script) {
        std::size_t frames = 0;
        Outcome outcome = Play(model, argv[2], frames);
        const char* said = outcome == Outcome::Won ? "won" : outcome == Outcome::Lost ? "lost" : "still playing";
        std::printf("%s after %zu frames\n", said, frames);
        return outcome == Outcome::Won ? 0 : 1;
    }
    std::size_t explored = 0;
    std::string keys = Solve(model, explored);
    if (keys.empty()) {
        std::printf("no win (%zu states explored)\n", explored);
        return 1;
    }
    std::printf("%s", script ? levels::ReplayScript(argv[1], keys).c_str() : (keys + "\n").c_str());
    std::fprintf(stderr, "won in %zu frames (%zu states explored)\n", keys.size(), explored);
    return 0;
}

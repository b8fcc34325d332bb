// Searching a level for a win over the game's own rules (level_rules.h), and
// playing given keys on it, without a window.
//
// Keys are written one character a frame: '.' none, 'l' right, 'j' left,
// 'k' down, '^' jump (the blank).
#pragma once

#include <bitset>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "game/levels/level_rules.h"
#include "game/levels/level_source.h"

namespace rules {

// The most bricks a search can tell apart as broken or whole.
inline constexpr int kMaxBricks = 256;

// A level reduced to what the rules need: each cell's type letter, and what
// a broken brick becomes.
struct LetterGrid {
    int columns = 0;
    int rows = 0;
    std::vector<char> letters;  // cell (c, r) at r * columns + c
    char brokenLetter = kFallback;

    char At(int column, int row) const { return letters[std::size_t(row) * columns + column]; }
};

// The letters the game gives the cells of a level file: an index outside
// the tile set selects the fallback tile.
LetterGrid LettersOf(const LevelSource& source);

// The player and the bricks broken so far, by their number in cell order.
struct SearchState {
    Player player;
    std::bitset<kMaxBricks> broken;

    bool operator==(const SearchState& other) const {
        return player == other.player && broken == other.broken;
    }
};

// A LetterGrid played by the rules, its bricks numbered.
class RulesModel {
public:
    // False when the grid has more bricks than a state can tell apart.
    bool Load(const LetterGrid& grid);
    // One frame with the key of the notation.
    Outcome Frame(SearchState& state, char key) const;

private:
    friend class ModelField;
    LetterGrid grid;
    std::vector<int> brickNumber;  // per cell, -1 for cells that are no brick
};

struct SolveResult {
    enum Kind { Won, NoWin, GaveUp } kind = NoWin;
    std::string keys;          // of a shortest win, the first two frames without a key
    std::size_t explored = 0;  // states looked at
};

// Shortest finds a win with the fewest frames (breadth-first); AnyWin heads
// for the nearest goal first, which proves a level winnable much sooner.
enum class SearchOrder { Shortest, AnyWin };

// Searches the states after two frames without a key (a replayed game reads
// its first key in the third frame); gives up beyond maxStates states, or
// for a grid with more than kMaxBricks bricks.
SolveResult Solve(const LetterGrid& grid, std::size_t maxStates, SearchOrder order = SearchOrder::Shortest);

// The same search, a slice at a time: a caller that must stay responsive
// advances it in small steps and may drop it between them.
class Search {
public:
    Search(const LetterGrid& grid, std::size_t maxStates, SearchOrder order = SearchOrder::Shortest);
    ~Search();
    Search(const Search&) = delete;
    Search& operator=(const Search&) = delete;

    // Expands up to `expansions` more states; true once the search has ended.
    bool Advance(std::size_t expansions);
    // The outcome, once Advance has returned true.
    const SolveResult& Result() const { return result; }

private:
    struct Work;
    bool Finish(SolveResult::Kind kind);

    std::unique_ptr<Work> work;  // null once ended
    SolveResult result;
    std::size_t maxStates;
};

// The keys played frame by frame: the player after each frame, up to the
// frame that ends the level, and the outcome.
struct Route {
    std::vector<Player> positions;
    Outcome outcome = Outcome::Playing;
};
Route Play(const LetterGrid& grid, const std::string& keys);

}  // namespace rules

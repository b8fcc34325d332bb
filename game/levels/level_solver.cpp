/*
 * Searches the positions a player can reach by playing real frames with the game's rules. A state
 * is the player plus a bit for each broken brick, and RulesModel::Frame turns one state and a key
 * into the next. Search takes a state from the frontier, tries each key and keeps the results not
 * seen before, with a link to the state they came from. On a win those links are followed back to
 * give the keys. The lists of states and visits grow together, so one index serves both.
 */
#include "game/levels/level_solver.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <queue>
#include <unordered_set>
#include <utility>

namespace rules {

// The model's grid as the rules see it in one state.
class ModelField final : public Field {
public:
    // The field refers to the state's own bits, so a brick broken during a frame is recorded
    // directly in that state.
    ModelField(const RulesModel& model, std::bitset<kMaxBricks>& broken) : model(model), broken(broken) {}

    int Columns() const override { return model.grid.columns; }
    int Rows() const override { return model.grid.rows; }
    char LetterAt(int column, int row) const override {
        const int brick = BrickAt(column, row);
        return brick >= 0 && broken[std::size_t(brick)] ? model.grid.brokenLetter : model.grid.At(column, row);
    }
    // Bricks beyond the numbered ones never break in the model.
    void BreakBrick(int column, int row) override {
        const int brick = BrickAt(column, row);
        if (brick >= 0) broken.set(std::size_t(brick));
    }

private:
    int BrickAt(int column, int row) const {
        // The answer is -1 for cells that are not bricks and for bricks beyond the limit, so both
        // keep the grid's letter.
        return model.brickNumber[std::size_t(row) * model.grid.columns + column];
    }

    const RulesModel& model;
    std::bitset<kMaxBricks>& broken;
};

namespace {

// The order matters when two keys lead to the same new state: the earlier one is recorded and the
// later one is dropped as seen.
constexpr char kKeys[] = {'.', 'l', 'j', '^', 'k'};

// The character the game reads for a key of the notation.
char GameKey(char key) { return key == '^' ? ' ' : key == '.' ? 0 : key; }

struct StateHash {
    std::size_t operator()(const SearchState& s) const {
        // The hash covers the broken bricks as well as the player, because the same position with
        // other bricks broken is another state.
        std::size_t h = std::hash<std::bitset<kMaxBricks>>()(s.broken);
        for (int part : {s.player.offsetX, s.player.offsetY, int(s.player.jump)})
            h = h * 1000003u ^ std::size_t(unsigned(part));
        return h;
    }
};

struct Visit {
    std::size_t parent;
    char key;
};

// The keys that lead from the first visit to visit `at`.
std::string KeysTo(const std::vector<Visit>& visits, std::size_t at) {
    std::string keys;
    // The walk runs from the last key to the first, so each key goes in at the front. Visit 0 is
    // the start and adds none.
    for (; at != 0; at = visits[at].parent) keys.insert(keys.begin(), visits[at].key);
    return keys;
}

}  // namespace

LetterGrid LettersOf(const LevelSource& source) {
    LetterGrid grid;
    if (!source.gridHeld) return grid;
    grid.columns = source.columns;
    grid.rows = source.rows;
    grid.letters.reserve(source.indices.size());
    for (std::int32_t value : source.indices) {
        const std::size_t index = CellIndex(value);
        grid.letters.push_back(index < source.tiles.size() ? source.tiles[index].letter : kFallback);
    }
    // A single tile with the broken letter is enough; without one the grid keeps its default for
    // broken bricks.
    for (const TileRecord& tile : source.tiles)
        if (tile.letter == kBroken) {
            grid.brokenLetter = kBroken;
            break;
        }
    return grid;
}

bool RulesModel::Load(const LetterGrid& level) {
    grid = level;
    brickNumber.assign(grid.letters.size(), -1);
    int next = 0;
    // Bricks are numbered from 0 in grid order. The count goes on past the limit, so one brick too
    // many keeps -1 and makes Load return false.
    for (std::size_t i = 0; i < grid.letters.size(); ++i)
        if (grid.letters[i] == kBrick && next++ < kMaxBricks) brickNumber[i] = next - 1;
    return next <= kMaxBricks;
}

// The model itself does not change, so one model serves all states; the frame is played with the
// default Settings.
Outcome RulesModel::Frame(SearchState& state, char key) const {
    ModelField field(*this, state.broken);
    return Step(state.player, GameKey(key), field);
}

// The search's frontier: a queue for the shortest win, or states ordered by
// their distance in cells to the nearest goal.
class Frontier {
public:
    Frontier(const LetterGrid& grid, SearchOrder order) : order(order) {
        for (int r = 0; r < grid.rows; ++r)
            for (int c = 0; c < grid.columns; ++c)
                if (grid.At(c, r) == kGoal) goals.push_back({c, r});
    }

    // The queue is not shortened when read: next marks the first unread entry, and the queue is
    // empty once it reaches the end.
    bool Empty() const { return order == SearchOrder::Shortest ? next == fifo.size() : ranked.empty(); }
    void Push(std::size_t state, const Player& player) {
        if (order == SearchOrder::Shortest) fifo.push_back(state);
        else ranked.push({Distance(player), state});
    }
    std::size_t Pop() {
        if (order == SearchOrder::Shortest) return fifo[next++];
        const std::size_t state = ranked.top().second;
        ranked.pop();
        return state;
    }

private:
    int Distance(const Player& player) const {
        // These must be the settings Frame plays with, or the distance would be measured from
        // another cell.
        const Settings settings;
        const int column = PlayerColumn(player, settings), row = PlayerRow(player, settings);
        // With no goal in the grid all states get this same distance, and the earlier state goes
        // first.
        int best = 1 << 30;
        // Columns and rows are added: from cell (1, 8) to a goal at (5, 3) it is 4 + 5 = 9.
        for (const auto& goal : goals)
            best = std::min(best, std::abs(goal.first - column) + std::abs(goal.second - row));
        return best;
    }

    SearchOrder order;
    std::vector<std::pair<int, int>> goals;
    std::vector<std::size_t> fifo;
    std::size_t next = 0;
    using Ranked = std::pair<int, std::size_t>;  // distance, then the earlier state first
    std::priority_queue<Ranked, std::vector<Ranked>, std::greater<Ranked>> ranked;
};

struct Search::Work {
    Work(const LetterGrid& grid, SearchOrder order) : frontier(grid, order) {}

    RulesModel model;
    std::vector<SearchState> states;
    // The first entry stands for the start state, which keeps visits[i] and states[i] about the
    // same state.
    std::vector<Visit> visits{{0, 0}};
    std::unordered_set<SearchState, StateHash> seen;
    Frontier frontier;
};

Search::Search(const LetterGrid& grid, std::size_t most, SearchOrder order)
    : work(std::make_unique<Work>(grid, order)), maxStates(most) {
    if (!work->model.Load(grid)) {
        Finish(SolveResult::GaveUp);
        return;
    }
    SearchState start;
    const RulesModel& model = work->model;
    // Two frames without a key are played before the first state is stored; the ".." that Advance
    // puts before the keys stands for them.
    if (model.Frame(start, '.') != Outcome::Playing || model.Frame(start, '.') != Outcome::Playing) {
        Finish(SolveResult::NoWin);
        return;
    }
    work->states.push_back(start);
    work->seen.insert(start);
    work->frontier.Push(0, start.player);
}

Search::~Search() = default;

bool Search::Finish(SolveResult::Kind kind) {
    result.kind = kind;
    // The count is taken before the work is freed. A null work then marks the search as over, and
    // later calls to Advance return true at once.
    if (work) result.explored = work->states.size();
    work.reset();
    return true;
}

bool Search::Advance(std::size_t expansions) {
    if (!work) return true;
    Work& w = *work;
    // An expansion takes one state and tries all five keys on it. A caller can therefore spread a
    // search over several calls; false means there is more to do.
    for (std::size_t done = 0; done < expansions; ++done) {
        if (w.frontier.Empty()) return Finish(SolveResult::NoWin);
        const std::size_t i = w.frontier.Pop();
        for (char key : kKeys) {
            // Each key starts from a fresh copy, which also stays valid when push_back below moves
            // the vector.
            SearchState next = w.states[i];
            const Outcome outcome = w.model.Frame(next, key);
            // Losing states are dropped before the insert, so they are neither stored nor counted.
            if (outcome == Outcome::Lost || !w.seen.insert(next).second) continue;
            w.states.push_back(next);
            w.visits.push_back({i, key});
            w.frontier.Push(w.states.size() - 1, next.player);
            // In the Shortest order states are taken by number of frames, so the first win found
            // is a shortest one; AnyWin gives no such promise.
            if (outcome != Outcome::Won) continue;
            result.keys = ".." + KeysTo(w.visits, w.states.size() - 1);
            return Finish(SolveResult::Won);
        }
        // The limit is tested after all keys of a state, so a win among them still counts and the
        // total can pass the limit by up to four.
        if (w.states.size() >= maxStates) return Finish(SolveResult::GaveUp);
    }
    return false;
}

SolveResult Solve(const LetterGrid& grid, std::size_t maxStates, SearchOrder order) {
    Search search(grid, maxStates, order);
    // The largest std::size_t serves as no limit, so the search runs until it wins, runs out of
    // states or gives up.
    while (!search.Advance(std::size_t(-1))) {
    }
    return search.Result();
}

// In a grid with more than kMaxBricks bricks, the later ones never break.
Route Play(const LetterGrid& grid, const std::string& keys) {
    RulesModel model;
    model.Load(grid);
    Route route;
    // Play begins before the two opening frames, so the keys of a SolveResult, with their leading
    // "..", can be replayed as they are.
    SearchState state;
    for (char key : keys) {
        route.outcome = model.Frame(state, key);
        // The position is kept before the outcome is tested, so the winning or losing frame is
        // part of the route.
        route.positions.push_back(state.player);
        if (route.outcome != Outcome::Playing) break;
    }
    return route;
}

}  // namespace rules

// The level editor: the frame after a paint (the edit, the drawing level
// updated, the level handed to the verdict, the whole window drawn) and the
// verdict's time, on the demo levels and on a 1000 by 100 level. Headless;
// run in the demo's folder for its pictures.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "game/editor/editor_screen.h"
#include "game/editor/verdict_runner.h"

namespace {

const std::string kDemo = std::string(LUMEN_SOURCE_DIR) + "/demo";

// 1000 by 100 with the demo's tiles: stone round it, a floor under row 8 all
// the way and the goal at its far end, so the solver walks the whole width.
rules::LevelSource WideLevel() {
    const int columns = 1000, rows = 100;
    std::string text = std::to_string(columns) + " " + std::to_string(rows) + "\n";
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const bool edge = row == 0 || column == 0 || row == rows - 1 || column == columns - 1;
            const int index = edge || row == 9 ? 3 : row == 8 && column == columns - 2 ? 6 : 0;
            text += std::to_string(index) + (column + 1 < columns ? " " : "\n");
        }
    const rules::LevelSource demo = rules::ReadLevelFile(kDemo + "/levels/1-walk.txt");
    text += std::to_string(demo.tiles.size()) + "\n";
    for (const rules::TileRecord& tile : demo.tiles) text += tile.picture + " " + tile.letter + "\n";
    return rules::ReadLevelText(text);
}

rules::LevelSource LevelNamed(int which) {
    const char* const names[] = {"1-walk", "2-jump", "3-spikes", "4-bricks", "5-journey"};
    return which < 5 ? rules::ReadLevelFile(kDemo + "/levels/" + names[which] + ".txt") : WideLevel();
}

// The one window; never destroyed, as that ends the program.
window& EditorWindow() {
    static window* w = [] {
        if (chdir(kDemo.c_str()) != 0) std::perror("chdir");
        return new window(editor::kScreenWidth, editor::kScreenHeight, window::DEFAULT_POSITION, 0);
    }();
    return *w;
}

// One paint at the cursor, alternating two tiles, and the frame that shows it.
void PaintFrame(benchmark::State& state) {
    window& win = EditorWindow();
    editor::EditorSession session("level.txt", LevelNamed(int(state.range(0))));
    editor::EditorScreen screen(win);
    screen.Rebuild(session);
    editor::VerdictRunner verdicts;
    win.SetBuffering(true);
    int tile = 0;
    for (auto _ : state) {
        session.Do(editor::Command::SelectTile, 1 + (tile++ & 1));
        session.Do(editor::Command::Paint);
        screen.Update(session);
        verdicts.Submit(session.Edits().Level(), session.Edits().Revision());
        screen.Draw(session);
    }
    state.SetLabel(state.range(0) < 5 ? "demo level " + std::to_string(state.range(0) + 1) : "1000 by 100");
}

// The whole verdict: the level written, read again and checked, then solved.
void Verdict(benchmark::State& state) {
    const rules::LevelSource level = LevelNamed(int(state.range(0)));
    std::string text;
    for (auto _ : state) {
        editor::VerdictSearch search(level, 1);
        while (!search.Advance(editor::VerdictRunner::kSlice)) {
        }
        text = search.Result().text;
    }
    state.SetLabel((state.range(0) < 5 ? "demo level " + std::to_string(state.range(0) + 1) : "1000 by 100") +
                   ": " + text);
}

BENCHMARK(PaintFrame)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(Verdict)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

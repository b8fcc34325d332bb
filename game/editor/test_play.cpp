#include "game/editor/test_play.h"

#include "game/play/level.h"
#include "game/play/level_run.h"
#include "game/play/message_screen.h"

namespace editor {

namespace {

constexpr int kTileSize = 24;
constexpr char kEscape = 27;

}  // namespace

void TestPlay(window& win, const rules::LevelSource& level, std::optional<Cell> from) {
    // Play repeats held keys on the game's schedule; the editor puts the desktop's back after.
    win.SetKeyRepeat(true);
    Level play(level, "data/guy.jpg", "Game", win, kTileSize, kTileSize, StartMessage::Skip);
    if (from) play.StartAt(from->column, from->row);
    play.LoadBackground("data/bkgd.jpg");
    if (ShowStartMessage(win, "", EscapeKey::Dismisses) == kEscape) return;
    if (PlayFrames(play) != RunEnd::Ended) return;
    ShowMessage(win, play.State() == WON ? "You Won!" : "You Lost!", {"press a key to go back to the editor"},
                EscapeKey::Dismisses);
}

}  // namespace editor

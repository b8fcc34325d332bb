#include "game/editor/editor.h"

#include <cstdio>
#include <memory>

#include "game/editor/editor_keys.h"
#include "game/editor/editor_mouse.h"
#include "game/editor/editor_screen.h"
#include "game/editor/open_level.h"
#include "game/editor/page_hooks.h"
#include "game/editor/test_play.h"
#include "game/editor/verdict_runner.h"
#include "game/levels/printable_name.h"
#include "game/play/game_window.h"

namespace editor {

namespace {

// Without a thread for the verdict, it gets this much of each frame.
constexpr int kVerdictMilliseconds = 8;

// One window, one session; the loop reads input, hands changed levels to
// the verdict and draws a frame.
class Editor {
public:
    Editor(window& win, const std::string& path, rules::LevelSource level, std::optional<maps::MapDocument> map)
        : win(win), session(path, std::move(level), std::move(map)), screen(win) {}

    void Run();

private:
    bool TakeKeys();
    void TakePointer();
    bool Act(const KeyCommand& command);
    void Play(std::optional<Cell> from);
    void FollowChanges();
    void Prepare();
    void ShowTitle();
    void TakeVerdict();

    window& win;
    EditorSession session;
    EditorScreen screen;
    EditorMouse mouse;
    VerdictRunner verdicts;
    std::uint64_t seenRevision = std::uint64_t(-1);  // none yet: the level as opened counts as a change
    int seenColumns = 0;
    int seenRows = 0;
    std::string shownTitle;
};

void Editor::Run() {
    Prepare();
    screen.Rebuild(session);
    seenColumns = session.Edits().Columns();
    seenRows = session.Edits().Rows();
    for (;;) {
        if (!TakeKeys()) return;
        TakePointer();
        FollowChanges();
        verdicts.Work(kVerdictMilliseconds);
        TakeVerdict();
        ShowTitle();
        screen.Draw(session, mouse.FillFrom());
    }
}

// The window as the editor wants it, again after a test play.
void Editor::Prepare() {
    shownTitle.clear();
    ShowTitle();
    // The desktop's repeat, with its long first delay: a slow tap acts once.
    win.SetKeyRepeat(false);
    win.SetClickToClose(false);
    win.SetCloseAsEscape(true);
    win.SetPointerEvents(true);
}

// A verdict on the level as it is now is told to the page too.
void Editor::TakeVerdict() {
    std::optional<Verdict> verdict = verdicts.TakeFinished();
    if (!verdict) return;
    session.TakeVerdict(std::move(*verdict));
    if (session.VerdictCurrent()) TellVerdict(session.LatestVerdict());
}

void Editor::ShowTitle() {
    const std::string title = session.Title();
    if (title == shownTitle) return;
    win.SetCaption(title);
    shownTitle = title;
}

// Every key waiting; false when the editor is to quit.
bool Editor::TakeKeys() {
    char key;
    int modifiers;
    KeyKind kind;
    while ((kind = win.PollKey(key, modifiers)) != KEY_NONE)
        if (!Act(CommandForKey(kind, key, modifiers))) return false;
    return true;
}

bool Editor::Act(const KeyCommand& command) {
    const Request request = session.Do(command.command, command.value);
    if (command.command == Command::Save && !session.SavedText().empty())
        OfferDownload(session.Path().substr(session.Path().find_last_of('/') + 1), session.SavedText());
    if (request == Request::Quit) return false;
    if (request == Request::Play) Play(std::nullopt);
    if (request == Request::PlayFromCursor) Play(session.Cursor());
    session.FollowCursor(kScreenWidth, kViewHeight);
    return true;
}

void Editor::TakePointer() {
    PointerEvent event;
    while (win.PollPointer(event)) mouse.Take(event, session, screen);
}

// Pointer events during play are not the editor's; keys still held from
// play count only once released. The close button stays Escape, so it ends
// the play, never the editor with its unsaved edits.
void Editor::Play(std::optional<Cell> from) {
    win.SetPointerEvents(false);
    TestPlay(win, session.Edits().Level(), from);
    win.DiscardKeys();
    Prepare();
}

// A changed level is drawn afresh, judged again and told to the page.
void Editor::FollowChanges() {
    const LevelEdits& edits = session.Edits();
    if (edits.Revision() == seenRevision) return;
    seenRevision = edits.Revision();
    if (edits.Columns() != seenColumns || edits.Rows() != seenRows) {
        seenColumns = edits.Columns();
        seenRows = edits.Rows();
        screen.Rebuild(session);
    } else {
        screen.Update(session);
    }
    verdicts.Submit(edits.Level(), edits.Revision());
    TellLevelChanged(edits);
}

}  // namespace

}  // namespace editor

int RunEditor(const std::string& path) {
    rules::LevelSource level;
    std::optional<maps::MapDocument> map;
    std::string why;
    if (!editor::OpenLevel(path, level, map, why)) {
        std::fprintf(stderr, "platformer: cannot edit \"%s\": %s\n", path.c_str(), rules::PrintableName(why).c_str());
        return 1;
    }
    GameWindow win(editor::kScreenWidth, editor::kScreenHeight);
    editor::Editor(win, path, std::move(level), std::move(map)).Run();
    return 0;
}

#include "game/play/message_screen.h"

#include <cstdlib>
#include <optional>

#include "game/play/game_sounds.h"
#include "game/play/key_aliases.h"
#include "game/play/text_wrap.h"

namespace {

constexpr int kMessageFontSize = 48;
constexpr int kNoteFontSize = 14;
constexpr int kNoteGap = 24;          // from the message's cell down to the first note
constexpr int kNoteLineHeight = 20;   // from one note's top to the next one's
constexpr int kPauseBandMargin = 16;  // black above the message and below the note on a pause
constexpr int kWrapMargin = 16;       // left and right of a wrapped message's lines
// A wrapped message's letters, from the message's own down to the notes':
// the largest whose lines and notes fit the window's height.
constexpr int kWrappedFontSizes[] = {kMessageFontSize, 36, 28, 22, 18, kNoteFontSize};
const char* const kKeysLine =
    "walk: j l or arrows   jump: space   step down: k   slower/faster: - =   pause: p   mute: m   quit: Esc";

void FillBlack(window& win, int top, int bottom) {
    win.SetPen(BLACK, 1);
    win.SetBrush(BLACK);
    win.DrawRectangle(0, top, win.ClientWidth(), bottom, FILLED, 0, 0);
}

// Writes text centred across the window: vertically centred too, or with its top at `top`.
void DrawCentred(window& win, const std::string& text, std::optional<int> top = std::nullopt) {
    int width = 0;
    int height = 0;
    win.GetStringSize(width, height, text);
    win.DrawString((win.ClientWidth() - width) / 2, top.value_or((win.ClientHeight() - height) / 2), text);
}

// Leaves the pen green, the brush black and the font the message font.
void DrawMessage(window& win, const std::string& text) {
    win.SetFont(kMessageFontSize, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    win.SetPen(GREEN, 1);
    DrawCentred(win, text);
}

int MessageTop(window& win) { return (win.ClientHeight() - kMessageFontSize) / 2; }

// The top of the note that follows `count` notes below the centred message.
int NoteTop(window& win, std::size_t count) {
    const int messageBottom = (win.ClientHeight() + kMessageFontSize) / 2;
    return messageBottom + kNoteGap + static_cast<int>(count) * kNoteLineHeight;
}

// The notes one under the other, the first with its top at `top`.
void DrawNotes(window& win, const std::vector<std::string>& notes, int top) {
    win.SetFont(kNoteFontSize, STYLE_PLAIN, FAMILY_SANS, nullptr);
    win.SetPen(GRAY, 1);
    for (std::size_t line = 0; line < notes.size(); ++line)
        DrawCentred(win, notes[line], top + static_cast<int>(line) * kNoteLineHeight);
}

// From a message's bottom to the last note's: none without notes.
int NotesHeight(std::size_t count) {
    return count ? kNoteGap + static_cast<int>(count) * kNoteLineHeight : 0;
}

// The notes are drawn first, so every screen leaves the state the message leaves.
void DrawScreen(window& win, const std::string& text, const std::vector<std::string>& notes) {
    FillBlack(win, 0, win.ClientHeight());
    DrawNotes(win, notes, NoteTop(win, 0));
    DrawMessage(win, text);
}

// Shows the frame; keys held now count only once they are released.
void ShowAfreshKeys(window& win) {
    win.UpdateBuffer();
    win.DiscardKeys();
}

// Shows the frame, then waits for a fresh key, which ticks; Escape ends the game when told to.
char AwaitDismissal(window& win, EscapeKey escape) {
    ShowAfreshKeys(win);
    char key;
    if (win.AwaitKey(key) != KEY_ESCAPE) {
        PlayGameSound(GameSound::Tick);
        return key;
    }
    if (escape == EscapeKey::Ends) std::exit(0);
    win.DiscardKeys();  // the Escape character that follows
    return 27;
}

// Other keys do nothing; Escape ends the game.
void AwaitPauseKey(window& win) {
    for (;;) {
        char key;
        const KeyKind kind = win.AwaitKey(key);
        if (kind == KEY_ESCAPE) std::exit(0);
        if (AliasedKey(kind, key) == kPauseKey) return;
    }
}

// The message's lines at the font size, wrapped to the window's width less the margins.
std::vector<std::string> WrapMessage(window& win, const std::string& text, int size) {
    win.SetFont(size, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    return WrapText(text, win.ClientWidth() - 2 * kWrapMargin, [&win](const std::string& line) {
        int width = 0;
        int height = 0;
        win.GetStringSize(width, height, line);
        return width;
    });
}

// The lines at the largest size whose block, the gap and the notes fit the
// window's height (the smallest size when none does); `size` is set to it.
std::vector<std::string> FitMessage(window& win, const std::string& text, std::size_t noteCount, int& size) {
    std::vector<std::string> lines;
    for (const int candidate : kWrappedFontSizes) {
        size = candidate;
        lines = WrapMessage(win, text, size);
        if (static_cast<int>(lines.size()) * size + NotesHeight(noteCount) <= win.ClientHeight()) break;
    }
    return lines;
}

}  // namespace

// The lines are centred as one block, the notes below it as below a message.
void ShowWrappedMessage(window& win, const std::string& text, const std::vector<std::string>& notes) {
    FillBlack(win, 0, win.ClientHeight());
    int size = kMessageFontSize;
    const std::vector<std::string> lines = FitMessage(win, text, notes.size(), size);
    const int blockHeight = static_cast<int>(lines.size()) * size;
    const int top = (win.ClientHeight() - blockHeight - NotesHeight(notes.size())) / 2;
    DrawNotes(win, notes, top + blockHeight + kNoteGap);
    win.SetFont(size, STYLE_PLAIN, FAMILY_SERIF, nullptr);
    win.SetPen(GREEN, 1);
    for (std::size_t line = 0; line < lines.size(); ++line)
        DrawCentred(win, lines[line], top + static_cast<int>(line) * size);
    ShowAfreshKeys(win);
}

char ShowMessage(window& win, const std::string& text, const std::vector<std::string>& notes, EscapeKey escape) {
    DrawScreen(win, text, notes);
    return AwaitDismissal(win, escape);
}

char ShowStartMessage(window& win, const std::string& offer, EscapeKey escape) {
    std::vector<std::string> notes{kKeysLine};
    if (!offer.empty()) notes.push_back(offer);
    return ShowMessage(win, "Press any key to begin", notes, escape);
}

// Keys held when the pause began, or when it ended, count only once released.
void ShowPause(window& win) {
    const std::vector<std::string> notes{"press p or Start to go on   quit: Esc"};
    FillBlack(win, MessageTop(win) - kPauseBandMargin, NoteTop(win, notes.size()) + kPauseBandMargin);
    DrawNotes(win, notes, NoteTop(win, 0));
    DrawMessage(win, "Paused");
    ShowAfreshKeys(win);
    AwaitPauseKey(win);
    win.DiscardKeys();
}

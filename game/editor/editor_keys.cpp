/*
 * Turns one key press into one KeyCommand by table lookups and a few special cases, keeping no
 * state between calls. CommandForKey chooses the lookup by the kind of key, and a key that no
 * lookup knows comes back as the default KeyCommand, whose command is None.
 */
#include "game/editor/editor_keys.h"

namespace editor {

namespace {

// With Ctrl held a letter arrives as its place in the alphabet: S is the 19th letter, so Ctrl+S
// reads as 19.
constexpr char kCtrlS = 19, kCtrlY = 25, kCtrlZ = 26;
constexpr char kBackspace = 8, kDelete = 127;

struct Arrow {
    char code;  // the keypad digit the kit gives it
    Command move;
    Side side;
};

constexpr Arrow kArrows[] = {
    {4, Command::CursorLeft, Side::Left},
    {6, Command::CursorRight, Side::Right},
    {8, Command::CursorUp, Side::Top},
    {2, Command::CursorDown, Side::Bottom},
};

// Alone the cursor moves; with Ctrl (or Alt) the grid grows on that side,
// with Shift as well it shrinks. Ctrl is there as desktops take Alt+Shift+arrow.
KeyCommand ArrowCommand(char code, int modifiers) {
    for (const Arrow& arrow : kArrows) {
        if (arrow.code != code) continue;
        if (!(modifiers & (MODIFIER_CTRL | MODIFIER_ALT))) return {arrow.move, 0};
        // The Side travels as an int, which EditorSession::Do casts back. Code 4 with Ctrl and
        // Shift gives Shrink with Side::Left.
        return {(modifiers & MODIFIER_SHIFT) ? Command::Shrink : Command::Grow, int(arrow.side)};
    }
    return {};
}

struct CharacterCommand {
    char key;
    Command command;
};

constexpr CharacterCommand kCharacters[] = {
    {' ', Command::Paint},        {kDelete, Command::Erase}, {kBackspace, Command::Erase},
    {'[', Command::PreviousTile}, {']', Command::NextTile},  {kCtrlY, Command::Redo},
    {kCtrlS, Command::Save},      {'r', Command::ToggleRoute}, {'R', Command::ToggleRoute},
};

KeyCommand CharacterCommandOf(char key, int modifiers) {
    if (key >= '0' && key <= '9') return {Command::SelectTile, key - '0'};
    // Z and P come before the table because Shift changes their meaning; table entries ignore the
    // modifiers.
    if (key == kCtrlZ) return {(modifiers & MODIFIER_SHIFT) ? Command::Redo : Command::Undo, 0};
    if (key == 'p' || key == 'P') return {(modifiers & MODIFIER_SHIFT) ? Command::PlayFromCursor : Command::Play, 0};
    for (const CharacterCommand& entry : kCharacters)
        if (entry.key == key) return {entry.command, 0};
    return {};
}

}  // namespace

KeyCommand CommandForKey(KeyKind kind, char key, int modifiers) {
    switch (kind) {
        case KEY_ESCAPE: return {Command::Quit, 0};
        case KEY_NAVIGATION: return ArrowCommand(key, modifiers);
        case KEY_CHARACTER: return CharacterCommandOf(key, modifiers);
        default: return {};
    }
}

}  // namespace editor

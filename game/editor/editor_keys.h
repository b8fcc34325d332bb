// The editor's keys: every command has one, so the editor works without a
// mouse and can be driven by a script.
#pragma once

#include "game/editor/editor_session.h"
#include "kit/window.h"

namespace editor {

struct KeyCommand {
    Command command = Command::None;
    int value = 0;  // the tile index or the Side, for commands that take one
};

// The command of a key as the kit's window reads it, with its modifier bits.
KeyCommand CommandForKey(KeyKind kind, char key, int modifiers);

}  // namespace editor

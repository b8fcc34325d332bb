// The per-process message queue as the other platform files feed it.
#pragma once

#include "kit/platform/platform.h"

namespace plat {

// A message from the desktop: recorded when recording; input is dropped while
// a replay supplies the input instead.
void EnterDesktopMessage(const Message& message);
// A message entering the queue from the desktop or a script, recorded when recording.
void EnterInputMessage(const Message& message);
// Removes the oldest message of the window into out; false when it has none.
bool TakeMessageOf(WindowHandle window, Message& out);
// Drops every pending message of the window, and forgets its held keys.
void RemoveMessagesOf(WindowHandle window);
// A key-down or character of the window is still queued.
bool KeyMessagesPending(WindowHandle window);

}  // namespace plat

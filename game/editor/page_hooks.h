// What the editor tells the page it runs in, in the browser: a saved level to
// offer as a download, and the level's text after each change. Elsewhere
// these do nothing.
#pragma once

#include <string>

#include "game/editor/level_edits.h"

namespace editor {

void OfferDownload(const std::string& name, const std::string& text);
void TellLevelChanged(const LevelEdits& edits);

}  // namespace editor

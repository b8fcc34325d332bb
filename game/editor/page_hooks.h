// What the editor tells the page it runs in, in the browser: a saved level to
// offer as a download, the level's text after each change, and the verdict
// on it once it is known. Elsewhere these do nothing.
#pragma once

#include <string>

#include "game/editor/level_edits.h"
#include "game/editor/verdict.h"

namespace editor {

void OfferDownload(const std::string& name, const std::string& text);
void TellLevelChanged(const LevelEdits& edits);
void TellVerdict(const Verdict& verdict);

}  // namespace editor

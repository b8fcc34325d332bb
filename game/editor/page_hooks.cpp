/*
 * Passes editor events to JavaScript functions of the page in Emscripten builds, and compiles to
 * empty functions elsewhere, so callers need no conditions of their own.
 */
#include "game/editor/page_hooks.h"

#ifdef __EMSCRIPTEN__
extern "C" {
// In kit/platform/web/page_library.js.
void lumen_page_download(const char* name, const char* text, int length);
void lumen_page_level_changed(const char* text, int length);
void lumen_page_verdict(const char* text, int length, int error);
}
#endif

namespace editor {

#ifdef __EMSCRIPTEN__
void OfferDownload(const std::string& name, const std::string& text) {
    lumen_page_download(name.c_str(), text.data(), int(text.size()));
}

void TellLevelChanged(const LevelEdits& edits) {
    // This string lives only until the function returns, so the page must copy the text during the
    // call.
    const std::string text = edits.Text();
    lumen_page_level_changed(text.data(), int(text.size()));
}

void TellVerdict(const Verdict& verdict) {
    lumen_page_verdict(verdict.text.data(), int(verdict.text.size()), verdict.error ? 1 : 0);
}
#else
void OfferDownload(const std::string&, const std::string&) {}
void TellLevelChanged(const LevelEdits&) {}
void TellVerdict(const Verdict&) {}
#endif

}  // namespace editor

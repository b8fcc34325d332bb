// What the page calls before the program starts: the page opens a level link
// by asking the program, so decoding and checking a link happen only here.
#include <emscripten/emscripten.h>

#include <fstream>
#include <new>
#include <string>

#include "game/levels/link_opening.h"

// Writes the link's level to `path`; returns "" or why the link cannot be
// opened (the text stays until the next call). A refused level its author
// can mend in the editor is written to `mendPath`.
extern "C" EMSCRIPTEN_KEEPALIVE const char* lumen_open_level_link(const char* link, const char* path,
                                                                  const char* mendPath) {
    static std::string refusal;
    try {
        std::string levelToMend;
        refusal = OpenLevelLink(link, path, &levelToMend);
        if (!levelToMend.empty()) std::ofstream(mendPath, std::ios::binary) << levelToMend;
    } catch (const std::bad_alloc&) {
        refusal = "there is not enough memory to open it";
    }
    return refusal.c_str();
}

// Fuzzes the replay-script reader: any text reads without fault, and every
// event it reads is written back as a line that reads as the same event.
#include <cstdlib>
#include <string>
#include <vector>

#include "kit/platform/input_script.h"

namespace {

bool SameEvent(const plat::script::ScriptEvent& a, const plat::script::ScriptEvent& b) {
    return a.show == b.show && a.peek == b.peek && a.message.kind == b.message.kind &&
           a.message.code == b.message.code && a.message.position == b.message.position &&
           a.message.character == b.message.character;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const plat::script::ScriptEvent& event : plat::script::ParseScript(text)) {
        std::vector<plat::script::ScriptEvent> again;
        plat::script::ParseScriptLine(plat::script::FormatScriptEvent(event), again);
        if (again.size() != 1 || !SameEvent(again.front(), event)) std::abort();
    }
    return 0;
}

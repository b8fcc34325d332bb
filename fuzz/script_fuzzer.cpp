// Fuzzes the replay-script reader on streamed input: any text reads without
// fault, events come in order of their points, and every event it reads is
// written back as a line that reads as the same event.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "kit/platform/script_reader.h"

namespace {

// Reading each line and writing each event back.
constexpr fuzz::WorkAllowance kAllowance{1.0, 10e-6};

using plat::script::ScriptEvent;

bool SameEvent(const ScriptEvent& a, const ScriptEvent& b) {
    return a.show == b.show && a.peek == b.peek && a.message.kind == b.message.kind &&
           a.message.code == b.message.code && a.message.position == b.message.position &&
           a.message.character == b.message.character;
}

bool Before(const ScriptEvent& a, const ScriptEvent& b) {
    return a.show != b.show ? a.show < b.show : a.peek < b.peek;
}

void CheckWrittenBack(const ScriptEvent& event) {
    std::vector<ScriptEvent> again;
    const char* problem = plat::script::ParseScriptLine(plat::script::FormatScriptEvent(event), again);
    if (problem || again.size() != 1 || !SameEvent(again.front(), event)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::WorkGuard guard("script", size, kAllowance);
    std::string text(reinterpret_cast<const char*>(data), size);
    std::FILE* stream = fmemopen(text.data(), text.size(), "rb");
    if (!stream) return 0;
    plat::script::ScriptReader reader(stream);
    ScriptEvent event, previous;
    while (reader.Next(event)) {
        if (Before(event, previous)) std::abort();
        CheckWrittenBack(event);
        previous = event;
    }
    return 0;
}

// Recording and replaying input scripts: LUMEN_RECORD=file writes every input
// message as it enters the queue, at the program's frame clock; LUMEN_REPLAY=file
// enters a script's messages at exactly those points instead of the desktop's
// input (a close request from the desktop still counts).
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "kit/platform/pump_timing.h"
#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/settings.h"

namespace plat::script {

namespace {

bool started = false;
bool replaying = false;
std::FILE* recording = nullptr;
// Never destroyed: a replay may go on while static destructors run.
std::vector<ScriptEvent>& Replay() {
    static auto* events = new std::vector<ScriptEvent>;
    return *events;
}
std::size_t nextEvent = 0;

[[noreturn]] void Unusable(const char* setting, const char* path) {
    std::fprintf(stderr, "Lumenkit: %s: cannot use the file \"%s\"\n", setting, path);
    std::exit(1);
}

void StartReplay(const char* path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) Unusable("LUMEN_REPLAY", path);
    std::ostringstream text;
    text << file.rdbuf();
    Replay() = ParseScript(text.str());
    replaying = true;
    timing.replayPending = !Replay().empty();
}

void StartRecording(const char* path) {
    recording = std::fopen(path, "w");
    if (!recording) Unusable("LUMEN_RECORD", path);
    std::fputs(kScriptHeader, recording);
    std::fflush(recording);
}

bool Due(const ScriptEvent& event) {
    return event.show < timing.shows || (event.show == timing.shows && event.peek <= timing.peeksSinceShow);
}

}  // namespace

void Start() {
    if (started) return;
    started = true;
    if (const char* path = Setting("LUMEN_REPLAY")) StartReplay(path);
    if (const char* path = Setting("LUMEN_RECORD")) StartRecording(path);
    if (const char* setting = Setting("LUMEN_SNAPSHOTS")) StartSnapshots(setting);
}

bool Replaying() { return replaying; }

bool ReplayFinished() { return replaying && !timing.replayPending; }

std::uint64_t NextScriptedShow() {
    const auto& events = Replay();
    return nextEvent < events.size() ? events[nextEvent].show : timing.shows;
}

// Scripted messages go to the oldest live window.
void DeliverDue() {
    auto& events = Replay();
    while (nextEvent < events.size() && Due(events[nextEvent])) {
        Message message = events[nextEvent++].message;
        message.window = LiveWindows().empty() ? nullptr : LiveWindows().front();
        if (message.window) EnterInputMessage(message);
    }
    timing.replayPending = nextEvent < events.size();
}

// A message entering outside a peek is taken by the next one, and is keyed so.
void Record(const Message& message) {
    if (!recording) return;
    std::uint64_t peek = timing.peeksSinceShow + (timing.betweenPeeks ? 1 : 0);
    std::string line = FormatScriptEvent(ScriptEvent{timing.shows, peek, message});
    if (line.empty()) return;
    std::fprintf(recording, "%s\n", line.c_str());
    std::fflush(recording);
}

}  // namespace plat::script

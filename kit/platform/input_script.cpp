// Recording and replaying input scripts: LUMEN_RECORD=file writes every input
// message as it enters the queue, at the program's frame clock; LUMEN_REPLAY=file
// enters a script's messages at exactly those points instead of the desktop's
// input (a close request from the desktop still counts). Here the settings are
// read, the files opened and the recording written; replay.cpp plays a replay
// and frame_sums.cpp checks its pictures.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "kit/platform/input_script.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/settings.h"

namespace plat::script {

namespace {

bool started = false;
std::FILE* recording = nullptr;

[[noreturn]] void Unusable(const char* setting, const char* path, const char* reason) {
    std::fprintf(stderr, "Lumenkit: %s: cannot use the file \"%s\": %s\n", setting, path, reason);
    std::exit(1);
}

// Opens a file for reading only if it is a regular file: opened without
// blocking (a FIFO would wait for a writer), then checked.
std::FILE* OpenRegularFile(const char* path, const char*& reason) {
    int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) reason = std::strerror(errno);
    else if (!S_ISREG(status.st_mode)) reason = "not a regular file";
    std::FILE* file = reason ? nullptr : fdopen(descriptor, "rb");
    if (!file && !reason) reason = std::strerror(errno);
    if (!file) close(descriptor);
    return file;
}

std::FILE* OpenScript(const char* path) {
    const char* reason = nullptr;
    std::FILE* script = OpenRegularFile(path, reason);
    if (!script) Unusable("LUMEN_REPLAY", path, reason);
    return script;
}

// The script is read twice, each at its own pace: once for its events, once
// for its checksums (unless LUMEN_REPLAY_CHECK=0).
void OpenReplay(const char* path) {
    StartReplay(OpenScript(path));
    const char* check = Setting("LUMEN_REPLAY_CHECK");
    if (!check || std::strcmp(check, "0") != 0) StartSumChecks(OpenScript(path));
}

void StartRecording(const char* path) {
    recording = std::fopen(path, "w");
    if (!recording) Unusable("LUMEN_RECORD", path, std::strerror(errno));
    std::fputs(kScriptHeader, recording);
    std::fflush(recording);
}

void WriteRecorded(const std::string& line) {
    std::fprintf(recording, "%s\n", line.c_str());
    std::fflush(recording);
}

}  // namespace

void Start() {
    if (started) return;
    started = true;
    if (const char* path = Setting("LUMEN_REPLAY")) OpenReplay(path);
    if (const char* path = Setting("LUMEN_RECORD")) StartRecording(path);
    if (const char* setting = Setting("LUMEN_SNAPSHOTS")) StartSnapshots(setting);
}

// A message entering outside a peek is taken by the next one, and is keyed so.
void Record(const Message& message) {
    if (!recording) return;
    std::uint64_t peek = timing.peeksSinceShow + (timing.betweenPeeks ? 1 : 0);
    std::string line = FormatScriptEvent(ScriptEvent{timing.shows, peek, message});
    if (line.empty()) return;
    WriteRecorded(line);
}

bool Recording() { return recording != nullptr; }

void RecordSum(const FrameSum& sum) {
    if (recording) WriteRecorded(FormatSumLine(sum));
}

}  // namespace plat::script

// Scripted input: recording the desktop's input keyed to the program's own
// frames, replaying it at exactly those points, and screen snapshots after
// chosen shows. Switched on by LUMEN_RECORD, LUMEN_REPLAY and LUMEN_SNAPSHOTS.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/platform/window_record.h"

namespace plat::script {

// One scripted message and the point it enters the queue: after `show` shows,
// at the `peek`-th peek since the last of them (the first peek is 1).
struct ScriptEvent {
    std::uint64_t show = 0;
    std::uint64_t peek = 0;
    Message message;
};

// Reads one line: appends its events (none for a comment or a blank line) and
// returns null, or returns why the line does not read.
const char* ParseScriptLine(const std::string& line, std::vector<ScriptEvent>& out);
// The line that records one event.
std::string FormatScriptEvent(const ScriptEvent& event);
// The comment that opens a recorded file and describes the format.
extern const char* const kScriptHeader;

// A picture's checksum as a script records it: "sum <show> <16 hex digits>",
// the hash of the screen shown by that show.
struct FrameSum {
    std::uint64_t show = 0;
    std::uint64_t sum = 0;
};
// True when the line is a checksum line that reads, which it then gives.
bool ReadSumLine(const std::string& line, FrameSum& out);
std::string FormatSumLine(const FrameSum& sum);
// 64-bit FNV-1a over the red, green and blue bytes of each pixel, rows top first.
std::uint64_t PictureSum(const Bitmap& picture);

// Reads the environment once; later calls do nothing.
void Start();
// Replays the script read from the stream (see replay.cpp).
void StartReplay(std::FILE* script);
// True when a replay supplies the input.
bool Replaying();
// True when a replay has delivered its last message.
bool ReplayFinished();
// The show the next scripted message is keyed to (the current one when none is left).
std::uint64_t NextScriptedShow();
// At every peek of a replay: enters the scripted messages due, and ends a
// replay that has gone on too long without input.
void AttendReplay();
// Writes a message entering the queue to the recording, if there is one.
void Record(const Message& message);
// True while LUMEN_RECORD writes a recording.
bool Recording();
// Writes a checksum line to the recording.
void RecordSum(const FrameSum& sum);

// Checks the checksum lines of the script read from the stream as the
// program shows its frames (see frame_sums.cpp).
void StartSumChecks(std::FILE* script);
// After each show: records the screen's checksum, and checks it against the
// replay's, ending the program with status 4 at the first difference.
void SumAfterShow(Window* window);

// Reads a LUMEN_SNAPSHOTS setting: "dir:5,12,40".
void StartSnapshots(const char* setting);
// Writes the window's screen if this show was asked for.
void SnapshotAfterShow(Window* window);
// Writes the oldest window's screen the first time the program waits, if asked for.
void SnapshotAtFirstWait();

}  // namespace plat::script

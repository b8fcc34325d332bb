// Replaying an input script: its messages enter the queue at their points,
// read from the script one line ahead, and the replay ends (status 3, with the
// reason on standard error) at a line that does not read, or when it has gone
// on too long without input. The program's waits end it too (pump_decisions.cpp).
#include <algorithm>
#include <cstdlib>

#include "kit/platform/input_script.h"
#include "kit/platform/message_queue.h"
#include "kit/platform/pump_timing.h"
#include "kit/platform/script_reader.h"

namespace plat::script {

namespace {

// How long a replay may go on without input: once every event was delivered,
// this many shows or peeks; while one is still due, this many peeks in a frame.
constexpr std::uint64_t kShowsWithoutInput = 600;
constexpr std::uint64_t kPeeksWithoutInput = 2000000;

bool replaying = false;
// Never destroyed: a replay may go on while static destructors run.
ScriptReader* reader = nullptr;
// The next event to deliver, when pending.
ScriptEvent upcoming;
bool pending = false;
std::uint64_t lastInputShow = 0;
std::uint64_t peeksWithoutInput = 0;

[[noreturn]] void EndReplay(const std::string& why) {
    std::fprintf(stderr, "Lumenkit: replay %s\n", why.c_str());
    std::exit(3);
}

void ReadUpcoming() {
    pending = reader->Next(upcoming);
    if (!pending && !reader->Failure().empty()) EndReplay(reader->Failure());
}

bool Due(const ScriptEvent& event) {
    return event.show < timing.shows || (event.show == timing.shows && event.peek <= timing.peeksSinceShow);
}

// Scripted messages go to the oldest live window.
void Deliver(Message message) {
    message.window = LiveWindows().empty() ? nullptr : LiveWindows().front();
    if (message.window) EnterInputMessage(message);
    lastInputShow = timing.shows;
    peeksWithoutInput = 0;
}

// An event still due, and the program peeks on in one frame without reaching it.
void EndWhenStuckInAFrame() {
    if (std::min(peeksWithoutInput, timing.peeksSinceShow) < kPeeksWithoutInput) return;
    EndReplay("out of step: the program peeked " + std::to_string(kPeeksWithoutInput) +
              " times in frame " + std::to_string(timing.shows) +
              " without input, and the next scripted event is keyed to frame " +
              std::to_string(upcoming.show) + ", peek " + std::to_string(upcoming.peek));
}

// Every event delivered, and the program goes on (drawing, say) without input.
void EndWhenGoneOnTooLong() {
    if (timing.shows - lastInputShow >= kShowsWithoutInput)
        EndReplay("finished: the program showed " + std::to_string(kShowsWithoutInput) +
                  " frames after the last event");
    if (peeksWithoutInput >= kPeeksWithoutInput)
        EndReplay("finished: the program peeked " + std::to_string(kPeeksWithoutInput) +
                  " times after the last event");
}

}  // namespace

void StartReplay(std::FILE* script) {
    reader = new ScriptReader(script);
    replaying = true;
    timing.replayRunning = true;
    ReadUpcoming();
}

bool Replaying() { return replaying; }

bool ReplayFinished() { return replaying && !pending; }

std::uint64_t NextScriptedShow() { return pending ? upcoming.show : timing.shows; }

void AttendReplay() {
    ++peeksWithoutInput;
    for (; pending && Due(upcoming); ReadUpcoming()) Deliver(upcoming.message);
    if (pending) EndWhenStuckInAFrame();
    else EndWhenGoneOnTooLong();
}

}  // namespace plat::script

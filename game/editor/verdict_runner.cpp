/*
 * Hands levels to a search and collects its verdicts through fields guarded by one mutex. Submit
 * fills a queue of one, AdvanceNewest moves it into work, and a finished verdict waits until it is
 * taken. The thread and the sliced Work share that same step.
 */
#include "game/editor/verdict_runner.h"

#include <chrono>

namespace editor {

namespace {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreaded = false;
#else
constexpr bool kThreaded = true;
#endif

}  // namespace

VerdictRunner::VerdictRunner() {
    if (kThreaded) worker = std::thread([this] { Run(); });
}

VerdictRunner::~VerdictRunner() {
    {
        // Setting the flag under the lock keeps the worker from missing it between testing its
        // condition and going to sleep.
        std::lock_guard<std::mutex> hold(mutex);
        stopping = true;
    }
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

void VerdictRunner::Submit(const rules::LevelSource& level, std::uint64_t revision) {
    // Built before locking, so the lock is held only for the handover.
    auto search = std::make_unique<VerdictSearch>(level, revision);
    {
        std::lock_guard<std::mutex> hold(mutex);
        queued = std::move(search);
        newest = revision;
    }
    wake.notify_all();
}

std::optional<Verdict> VerdictRunner::TakeFinished() {
    std::lock_guard<std::mutex> hold(mutex);
    std::optional<Verdict> taken = std::move(finished);
    // Moving from an optional leaves it engaged, so it must be emptied or the verdict would be
    // taken twice.
    finished.reset();
    return taken;
}

// One slice of the newest search, the lock released while it runs; false
// when there is nothing to do.
bool VerdictRunner::AdvanceNewest(std::unique_lock<std::mutex>& lock) {
    if (queued) current = std::move(queued);
    if (!current) return false;
    VerdictSearch& search = *current;
    // The search stays valid without the lock, since Submit replaces only `queued`, not `current`.
    lock.unlock();
    const bool ready = search.Advance(kSlice);
    lock.lock();
    // A level queued during the slice makes this result outdated, so it is dropped.
    if (ready && !queued && search.Result().revision == newest) finished = search.Result();
    if (ready || queued) current.reset();
    return true;
}

void VerdictRunner::Work(int milliseconds) {
    if (kThreaded) return;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    std::unique_lock<std::mutex> lock(mutex);
    while (std::chrono::steady_clock::now() < end && AdvanceNewest(lock)) {
    }
}

void VerdictRunner::Run() {
    std::unique_lock<std::mutex> lock(mutex);
    while (!stopping) {
        if (!AdvanceNewest(lock)) wake.wait(lock, [this] { return stopping || queued; });
    }
}

}  // namespace editor

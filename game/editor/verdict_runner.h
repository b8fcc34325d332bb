// Works out verdicts off the drawing path: on a thread of its own where the
// build has threads, else in slices between frames. A newer level handed in
// drops the search for an older one.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "game/editor/verdict.h"

namespace editor {

class VerdictRunner {
public:
    // Expansions of the search between looks for a newer level.
    static constexpr std::size_t kSlice = 2000;

    VerdictRunner();
    // Drops the search in hand and waits for the thread to end.
    ~VerdictRunner();
    VerdictRunner(const VerdictRunner&) = delete;
    VerdictRunner& operator=(const VerdictRunner&) = delete;

    // The level to judge next, in place of any older one.
    void Submit(const rules::LevelSource& level, std::uint64_t revision);
    // Without a thread, works on the verdict for about the milliseconds;
    // with one, does nothing.
    void Work(int milliseconds);
    // The newest verdict finished since the last call, if any.
    std::optional<Verdict> TakeFinished();

private:
    void Run();
    bool AdvanceNewest(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable wake;
    std::unique_ptr<VerdictSearch> queued;  // handed in, not yet started
    std::optional<Verdict> finished;
    std::uint64_t newest = 0;  // the revision of the latest level handed in
    bool stopping = false;
    std::unique_ptr<VerdictSearch> current;  // the one being worked on
    std::thread worker;
};

}  // namespace editor

// The decoded samples every loaded sound holds together, kept within a limit:
// a sound is refused rather than let past it. Safe from any thread.
#pragma once

#include <atomic>
#include <cstdint>

class SoundBudget {
public:
    // Bytes taken from a budget, given back when the claim goes.
    class Claim {
    public:
        Claim() = default;
        Claim(Claim&& other) noexcept;
        Claim& operator=(Claim&& other) noexcept;
        ~Claim();
        bool Granted() const { return budget != nullptr; }

    private:
        friend class SoundBudget;
        Claim(SoundBudget* from, std::uint64_t taken) : budget(from), bytes(taken) {}
        void GiveBack();

        SoundBudget* budget = nullptr;  // null: nothing taken
        std::uint64_t bytes = 0;
    };

    // Constant: a program's budget is never destroyed before its last claim.
    constexpr explicit SoundBudget(std::uint64_t limit) : limit(limit) {}
    SoundBudget(const SoundBudget&) = delete;
    SoundBudget& operator=(const SoundBudget&) = delete;

    // The bytes, or a claim not granted when they would take the budget past its limit.
    Claim Take(std::uint64_t bytes);
    std::uint64_t Held() const { return held.load(); }

private:
    const std::uint64_t limit;
    std::atomic<std::uint64_t> held{0};
};

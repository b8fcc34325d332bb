/*
 * Counts bytes in one atomic total: Take adds them, and the claim it returns subtracts them once,
 * however often it is moved.
 */
#include "kit/audio/sound_budget.h"

#include <utility>

SoundBudget::Claim::Claim(Claim&& other) noexcept
    : budget(std::exchange(other.budget, nullptr)), bytes(std::exchange(other.bytes, 0)) {}

SoundBudget::Claim& SoundBudget::Claim::operator=(Claim&& other) noexcept {
    if (this != &other) {
        GiveBack();
        budget = std::exchange(other.budget, nullptr);
        bytes = std::exchange(other.bytes, 0);
    }
    return *this;
}

SoundBudget::Claim::~Claim() { GiveBack(); }

void SoundBudget::Claim::GiveBack() {
    if (budget) budget->held -= bytes;
    budget = nullptr;
    bytes = 0;
}

SoundBudget::Claim SoundBudget::Take(std::uint64_t bytes) {
    std::uint64_t before = held.load();
    do {
        // Subtracting cannot wrap, as held stays within limit, while before + bytes could. A
        // failed exchange reloads before, so the test runs again.
        if (bytes > limit - before) return Claim();
    } while (!held.compare_exchange_weak(before, before + bytes));
    return Claim(this, bytes);
}

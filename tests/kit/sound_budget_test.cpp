// The budget of all loaded sounds' samples: claims within its limit are
// granted, one past it is refused whole, and every claim gives back exactly
// what it took, once, however it is moved.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "kit/audio/sound_budget.h"

namespace {

TEST(SoundBudgetTest, ClaimsAreGrantedUpToTheLimit) {
    const struct {
        const char* what;
        std::vector<std::uint64_t> earlier;  // claims granted before
        std::uint64_t asked;
        bool granted;
    } cases[] = {
        {"nothing held", {}, 100, true},
        {"exactly the limit", {60}, 40, true},
        {"a byte past it", {60}, 41, false},
        {"more than the limit alone", {}, 101, false},
        {"nothing asked of a full budget", {100}, 0, true},
        {"a huge claim does not wrap around", {1}, ~std::uint64_t(0), false},
    };
    for (const auto& c : cases) {
        SoundBudget budget(100);
        std::vector<SoundBudget::Claim> held;
        for (std::uint64_t bytes : c.earlier) held.push_back(budget.Take(bytes));
        const std::uint64_t before = budget.Held();
        const SoundBudget::Claim claim = budget.Take(c.asked);
        EXPECT_EQ(claim.Granted(), c.granted) << c.what;
        EXPECT_EQ(budget.Held(), before + (c.granted ? c.asked : 0)) << c.what;
    }
}

TEST(SoundBudgetTest, EachClaimGivesBackWhatItTookOnce) {
    SoundBudget budget(100);
    SoundBudget::Claim kept = budget.Take(30);
    {
        SoundBudget::Claim first = budget.Take(50);
        SoundBudget::Claim moved(std::move(first));
        EXPECT_EQ(budget.Held(), 80u);
        kept = std::move(moved);  // kept's 30 go back, moved's 50 stay with kept
        EXPECT_EQ(budget.Held(), 50u);
    }
    EXPECT_EQ(budget.Held(), 50u);
    EXPECT_TRUE(budget.Take(50).Granted());
    kept = SoundBudget::Claim();
    EXPECT_EQ(budget.Held(), 0u);
}

}  // namespace

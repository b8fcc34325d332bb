// The kit's own key-repeat schedule on a made-up clock: the delay, the rate,
// held keys side by side, no repeat while the last is unread, and the speed scale.
#include <gtest/gtest.h>

#include <vector>

#include "kit/platform/key_repeat.h"

namespace {

using plat::KeyRepeater;

constexpr std::int64_t kMillisecond = 1000000;
// Two distinct numbers with no window behind them; they serve only to tell one window's keys from
// another's.
plat::WindowHandle const kWindow = reinterpret_cast<plat::WindowHandle>(0x1000);
plat::WindowHandle const kOther = reinterpret_cast<plat::WindowHandle>(0x2000);

plat::Message KeyDown(std::uint32_t key, int character, plat::WindowHandle window = kWindow) {
    plat::Message message;
    message.window = window;
    message.kind = plat::MessageKind::KeyDown;
    message.code = key;
    message.character = character;
    return message;
}

// The keys repeated from `from` to `to`, one look a millisecond, every
// repeat read at once; each entry is the key and the millisecond it came.
struct Repeat {
    std::uint32_t key;
    std::int64_t at;
};
// Both ends are included. Read follows every look, since an unread key-down holds back the next
// repeat; only kWindow is read, so a key pressed for another window would not go on repeating
// here.
std::vector<Repeat> RunFor(KeyRepeater& repeater, std::int64_t from, std::int64_t to) {
    std::vector<Repeat> repeats;
    for (std::int64_t ms = from; ms <= to; ++ms) {
        for (const plat::Message& m : repeater.Due(ms * kMillisecond)) repeats.push_back({m.code, ms});
        repeater.Read(kWindow);
    }
    return repeats;
}

// Times are in nanoseconds, and Press, Due and Read are all driven by hand, so no real time
// passes.
TEST(KeyRepeatSchedule, FirstRepeatWithin150MsThenAtLeast30ASecond) {
    EXPECT_LE(KeyRepeater::kDelay, 150 * kMillisecond);
    EXPECT_LE(KeyRepeater::kInterval, 1000 * kMillisecond / 30);
    KeyRepeater repeater;
    repeater.Press(KeyDown('L', 'l'), 0);
    repeater.Read(kWindow);
    std::vector<Repeat> repeats = RunFor(repeater, 0, 1000);
    ASSERT_GE(repeats.size(), 2u);
    // Looks fall on whole milliseconds, so the first repeat shows at the delay rounded up: a delay
    // of 120.5 ms would be seen at 121.
    EXPECT_EQ(repeats[0].at * kMillisecond, (KeyRepeater::kDelay + kMillisecond - 1) / kMillisecond * kMillisecond);
    // The count covers only the time left after the first repeat: if that came at 150 ms, 30 * 850
    // / 1000 asks for at least 25.
    EXPECT_GE(repeats.size(), std::size_t(30 * (1000 - repeats[0].at) / 1000));
    // Gaps may be one millisecond longer than the truncated interval, because of the
    // whole-millisecond looks: an interval of 33.3 ms shows as gaps of 33 or 34.
    for (std::size_t i = 1; i < repeats.size(); ++i)
        EXPECT_LE(repeats[i].at - repeats[i - 1].at, KeyRepeater::kInterval / kMillisecond + 1);
}

TEST(KeyRepeatSchedule, ARepeatIsTheFreshKeyDownWithItsCharacter) {
    KeyRepeater repeater;
    repeater.Press(KeyDown(' ', ' '), 0);
    repeater.Read(kWindow);
    // A repeat is due at the very instant the delay ends, not only after it.
    std::vector<plat::Message> due = repeater.Due(KeyRepeater::kDelay);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].kind, plat::MessageKind::KeyDown);
    EXPECT_EQ(due[0].code, std::uint32_t(' '));
    EXPECT_EQ(due[0].character, ' ');
    EXPECT_EQ(due[0].window, kWindow);
}

TEST(KeyRepeatSchedule, TwoHeldKeysBothRepeatInterleaved) {
    KeyRepeater repeater;
    repeater.Press(KeyDown('L', 'l'), 0);
    repeater.Press(KeyDown(' ', ' '), 10 * kMillisecond);
    repeater.Read(kWindow);
    std::vector<Repeat> repeats = RunFor(repeater, 0, 600);
    std::string order;
    for (const Repeat& r : repeats) order += char(r.key);
    // The string holds one letter per repeat, so "L L L" is L, space, L, space, L. The two checks
    // after it rule out either key coming twice running.
    EXPECT_NE(order.find("L L L"), std::string::npos) << order;
    EXPECT_EQ(order.find("LL"), std::string::npos) << order;
    EXPECT_EQ(order.find("  "), std::string::npos) << order;
}

TEST(KeyRepeatSchedule, NoRepeatWhileTheLastOneIsUnreadThenOneAtOnce) {
    KeyRepeater repeater;
    repeater.Press(KeyDown('L', 'l'), 0);
    // A press counts as unread until Read is called for its window, so nothing is due even though
    // the delay has passed.
    EXPECT_TRUE(repeater.Due(KeyRepeater::kDelay).empty()) << "the press itself is unread";
    repeater.Read(kWindow);
    EXPECT_EQ(repeater.Due(KeyRepeater::kDelay + kMillisecond).size(), 1u);
    // The repeat given just above stays unread, so the looks from 200 to 1990 ms yield nothing.
    for (std::int64_t ms = 200; ms < 2000; ms += 10) EXPECT_TRUE(repeater.Due(ms * kMillisecond).empty());
    repeater.Read(kWindow);
    // Repeats missed while one was unread are not made up: one comes, however many intervals have
    // passed.
    EXPECT_EQ(repeater.Due(2000 * kMillisecond).size(), 1u);
    EXPECT_TRUE(repeater.Due(2000 * kMillisecond + KeyRepeater::kInterval - kMillisecond).size() == 0u);
}

TEST(KeyRepeatSchedule, ReadingOneWindowLeavesAnotherUnread) {
    KeyRepeater repeater;
    repeater.Press(KeyDown('L', 'l', kOther), 0);
    repeater.Read(kWindow);
    EXPECT_TRUE(repeater.Due(KeyRepeater::kDelay).empty());
}

// All three keys are read first, so an unread press cannot be why a key is silent. Release stops
// one key of one window, Forget stops what the window holds, and J must be left alone by both.
TEST(KeyRepeatSchedule, ReleasedOrForgottenKeysStop) {
    KeyRepeater repeater;
    repeater.Press(KeyDown('L', 'l'), 0);
    repeater.Press(KeyDown('J', 'j'), 0);
    repeater.Press(KeyDown('K', 'k', kOther), 0);
    repeater.Read(kWindow);
    repeater.Read(kOther);
    repeater.Release(kWindow, 'L');
    repeater.Forget(kOther);
    std::vector<plat::Message> due = repeater.Due(KeyRepeater::kDelay);
    ASSERT_EQ(due.size(), 1u);
    EXPECT_EQ(due[0].code, std::uint32_t('J'));
}

TEST(KeyRepeatSchedule, ScaleStretchesDelayAndInterval) {
    KeyRepeater repeater;
    repeater.Scale(1.5625);
    repeater.Press(KeyDown('L', 'l'), 0);
    repeater.Read(kWindow);
    // The product is cut to whole nanoseconds, and one nanosecond earlier nothing may be due. A
    // delay of 100 ms would become 156.25 ms.
    const std::int64_t delay = std::int64_t(KeyRepeater::kDelay * 1.5625);
    EXPECT_TRUE(repeater.Due(delay - 1).empty());
    EXPECT_EQ(repeater.Due(delay).size(), 1u);
    repeater.Read(kWindow);
    // The interval is counted from the first repeat, which was taken exactly at the end of the
    // delay and then read, so the second is due at delay + interval.
    const std::int64_t interval = std::int64_t(KeyRepeater::kInterval * 1.5625);
    EXPECT_TRUE(repeater.Due(delay + interval - 1).empty());
    EXPECT_EQ(repeater.Due(delay + interval).size(), 1u);
}

}  // namespace

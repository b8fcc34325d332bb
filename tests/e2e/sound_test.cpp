// The game's sounds, recorded in program time (LUMEN_AUDIO_RECORD) while a
// demo level's solution replays: the jump is heard within a frame period of
// the frame that jumped, the win after the winning frame, nothing when muted,
// and two runs record the same bytes.
#include <cstdlib>
#include <string>
#include <vector>

#include "e2e_support.h"
#include "wav_bytes.h"

namespace {

namespace fs = std::filesystem;

const fs::path kDemo = fs::path(LUMEN_SOURCE_DIR) / "demo";
const fs::path kSolutions = fs::path(LUMEN_SOURCE_DIR) / "tests/e2e/solutions";
// Frames of sound in a frame period: headless frames are 1/60 s.
constexpr long kFramePeriod = 48000 / 60;

// The show of the script's first event with this key code, or -1.
long FirstShowOfKey(const std::string& script, int code) {
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        long show = 0;
        int peek = 0;
        std::string what;
        int keyCode = 0;
        if (fields >> show >> peek >> what >> keyCode && what == "key" && keyCode == code) return show;
    }
    return -1;
}

long WonMessageShow(const std::string& script) {
    const std::string tag = "# won-message-show: ";
    const std::size_t at = script.find(tag);
    return at == std::string::npos ? -1 : std::stol(script.substr(at + tag.size()));
}

// The mean square of each tenth of `frames` frames from `first` (every
// `channels`-th sample, so one side of a stereo recording).
std::vector<double> TenthsEnergy(const std::vector<std::int16_t>& samples, long first, long frames, int channels) {
    std::vector<double> tenths;
    for (long tenth = 0; tenth < 10; ++tenth) {
        const long from = first + tenth * frames / 10;
        const long to = first + (tenth + 1) * frames / 10;
        double sum = 0;
        for (long frame = from; frame < to; ++frame) {
            const std::size_t at = std::size_t(frame * channels);
            const double sample = at < samples.size() ? samples[at] : 0;
            sum += sample * sample;
        }
        tenths.push_back(sum / double(std::max(to - from, 1L)));
    }
    return tenths;
}

// The frame of the first sample that is not silence, or -1.
long FirstSoundFrame(const std::vector<std::int16_t>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i)
        if (samples[i] != 0) return long(i / 2);
    return -1;
}

class SoundRun : public e2e::GameRun {
protected:
    void TearDown() override {
        unsetenv("LUMEN_AUDIO_RECORD");
        unsetenv("LUMEN_MUTE");
        e2e::GameRun::TearDown();
    }

    // The demo with one level; of its sounds only those named are kept (all when none is).
    void DemoWith(const std::string& level, const std::vector<std::string>& keptSounds = {}) {
        fs::copy(kDemo, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        File("levels.txt", "1\nlevels/" + level + ".txt\n");
        if (keptSounds.empty()) return;
        for (const auto& entry : fs::directory_iterator(folder / "sounds")) {
            const std::string name = entry.path().stem().string();
            if (std::find(keptSounds.begin(), keptSounds.end(), name) == keptSounds.end()) fs::remove(entry.path());
        }
    }

    // Replays the level's solution, recording into `name`; the recording's samples.
    std::vector<std::int16_t> Record(const std::string& level, const std::string& name) {
        setenv("LUMEN_AUDIO_RECORD", (folder / name).c_str(), 1);
        const e2e::RunResult result = Run(e2e::ReadText(kSolutions / (level + ".script")));
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        return wavbytes::RecordedSamples(e2e::ReadText(folder / name));
    }
};

// A key keyed to show N enters at the first look after it, and its character
// at the next, in the following frame: the frame that jumps is shown as
// N + 2, and the period of sound it shows with starts at N + 1 periods.
TEST_F(SoundRun, TheJumpIsHeardWithinAFramePeriodOfTheJump) {
    DemoWith("2-jump", {"jump"});
    const long jumpShow = FirstShowOfKey(e2e::ReadText(kSolutions / "2-jump.script"), 32);
    ASSERT_GT(jumpShow, 0);
    const long heard = FirstSoundFrame(Record("2-jump", "jump.wav"));
    EXPECT_NEAR(heard, (jumpShow + 1) * kFramePeriod, kFramePeriod);
}

// The win is played after the last frame of play, before its message is shown.
TEST_F(SoundRun, TheWinIsHeardAfterTheWinningFrame) {
    DemoWith("1-walk", {"win"});
    const long wonShow = WonMessageShow(e2e::ReadText(kSolutions / "1-walk.script"));
    ASSERT_GT(wonShow, 1);
    const std::vector<std::int16_t> samples = Record("1-walk", "win.wav");
    const long heard = FirstSoundFrame(samples);
    EXPECT_GE(heard, (wonShow - 1) * kFramePeriod);
    EXPECT_LT(heard, wonShow * kFramePeriod);
}

// The program shows no frames while it waits on the won message, and ends
// there; the win is still recorded whole, each tenth of it as loud as in its
// file (22050 Hz mono, 16 bits), to its end.
TEST_F(SoundRun, TheWholeWinIsRecorded) {
    DemoWith("1-walk", {"win"});
    const std::vector<std::int16_t> file = wavbytes::RecordedSamples(e2e::ReadText(kDemo / "sounds/win.wav"));
    const long frames = long(file.size()) * 48000 / 22050;
    const std::vector<std::int16_t> recorded = Record("1-walk", "win.wav");
    const long heard = FirstSoundFrame(recorded);
    ASSERT_GE(heard, 0);
    EXPECT_GE(long(recorded.size() / 2), heard + frames);
    const std::vector<double> expected = TenthsEnergy(file, 0, long(file.size()), 1);
    const std::vector<double> got = TenthsEnergy(recorded, heard, frames, 2);
    for (int tenth = 0; tenth < 10; ++tenth) EXPECT_NEAR(got[tenth], expected[tenth], 0.1 * expected[tenth]) << tenth;
}

TEST_F(SoundRun, MutedNothingIsHeardForAsLong) {
    DemoWith("4-bricks");
    const std::vector<std::int16_t> heard = Record("4-bricks", "heard.wav");
    setenv("LUMEN_MUTE", "1", 1);
    const std::vector<std::int16_t> muted = Record("4-bricks", "muted.wav");
    EXPECT_NE(FirstSoundFrame(heard), -1);
    EXPECT_EQ(muted.size(), heard.size());
    EXPECT_EQ(FirstSoundFrame(muted), -1);
}

TEST_F(SoundRun, TwoRunsRecordTheSameBytes) {
    DemoWith("4-bricks");
    Record("4-bricks", "first.wav");
    Record("4-bricks", "second.wav");
    const std::string first = e2e::ReadText(folder / "first.wav");
    EXPECT_GT(first.size(), 44u + 4u * 48000u);
    EXPECT_TRUE(first == e2e::ReadText(folder / "second.wav"));
}

}  // namespace

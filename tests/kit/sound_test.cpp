// The public sound: loading and its reports, voices started and stopped,
// files shared between sounds and the budget of all their samples, and the
// audio output, which only a program's first sound starts.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>

#include "image_test_support.h"
#include "kit/platform/platform.h"
#include "kit/sound.h"
#include "kit/window.h"
#include "wav_bytes.h"

namespace {

using namespace wavbytes;

class SoundTest : public imagetest::ScratchDirectoryTest {
protected:
    // A sound of the given seconds of silence at 8 kHz.
    static void MakeSilence(const std::string& name, int seconds) {
        WriteFile(name, Wav(1, 1, 8000, 8, std::string(8000 * seconds, '\x80')));
    }

    // A file of 2.7 MB whose 8-bit mono at 8 kHz becomes 24 times as many
    // bytes at the mix's format: 16 bytes short of the 64 MiB a sound holds.
    static void MakeLongest(const std::string& name) {
        WriteFile(name, Wav(1, 1, 8000, 8, std::string((64u << 20) / 24, '\x80')));
    }

    // A tenth of a second rising from -2400, written as ramp.wav; its samples as the mix gives them.
    static std::vector<std::int16_t> WriteRamp() {
        std::vector<int> ramp;
        for (int i = 0; i < 4800; ++i) ramp.push_back(i - 2400);
        WriteFile("ramp.wav", Wav(1, 1, 48000, 16, Samples16(ramp)));
        std::vector<std::int16_t> stereo;
        for (int sample : ramp) stereo.insert(stereo.end(), 2, std::int16_t(sample));
        return stereo;
    }

    // What a fresh process recording its mix records when it runs `play`,
    // which ends it with status 7. The child runs the test again in a folder
    // of its own: it keeps the parent's recording.
    std::vector<std::int16_t> RecordedBy(const std::function<void()>& play) {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        const std::string recording = (scratch / "end.wav").string();
        setenv("LUMEN_AUDIO_RECORD", recording.c_str(), 0);
        EXPECT_EXIT(play(), ::testing::ExitedWithCode(7), "");
        unsetenv("LUMEN_AUDIO_RECORD");
        std::ifstream file(recording, std::ios::binary);
        return RecordedSamples(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    }
};

TEST_F(SoundTest, FilesThatCannotBeLoadedAreOneReportEach) {
    mkdir("folder.wav", 0700);
    WriteFile("text.wav", "hello, this is no sound");
    WriteFile("adpcm.wav", Wav(2, 1, 8000, 4, "ab"));
    const struct {
        const char* name;
        std::string line;
    } cases[] = {
        {"none.wav", "FILE NOT FOUND: The specified sound file, none.wav, could not be found!"},
        {"folder.wav", "FILE NOT FOUND: The specified sound file, folder.wav, could not be found!"},
        {"text.wav", "USER: text.wav is not a WAV file in sound Open!"},
        {"adpcm.wav",
         "USER: adpcm.wav holds a WAV format sound Open does not read (format tag 2, 4 bits, 1 channels, 8000 Hz)!"},
        {nullptr, "FILE NOT FOUND: NULL, filename passed to sound Open!"},
    };
    for (const auto& c : cases) {
        std::remove(kErrorLogFile);
        sound noise;
        noise.Open(c.name);
        EXPECT_FALSE(noise.IsLoaded());
        EXPECT_EQ(noise.Frames(), 0u);
        EXPECT_EQ(noise.Play(), 0u);
        EXPECT_EQ(LogLines(), std::vector<std::string>{c.line});
    }
}

TEST_F(SoundTest, ALoadedSoundHasTheMixesRate) {
    WriteFile("two.wav", Wav(1, 2, 24000, 16, Samples16({1, 2, 3, 4})));
    sound two("two.wav");
    EXPECT_TRUE(two.IsLoaded());
    EXPECT_EQ(two.Frames(), 4u);
    two.Open("missing.wav");
    EXPECT_FALSE(two.IsLoaded());
}

TEST_F(SoundTest, VoicesPlayUntilStopped) {
    MakeSilence("long.wav", 30);
    sound longSound("long.wav");
    const voice first = longSound.Play(0.5, -0.5);
    const voice second = longSound.Play();
    EXPECT_NE(first, 0u);
    EXPECT_NE(second, first);
    EXPECT_TRUE(IsPlaying(first));
    EXPECT_TRUE(StopVoice(first));
    EXPECT_FALSE(IsPlaying(first));
    EXPECT_FALSE(StopVoice(first));
    EXPECT_TRUE(IsPlaying(second));
}

TEST_F(SoundTest, ASoundGoneOrReplacedStopsItsVoices) {
    MakeSilence("long.wav", 30);
    voice playing = 0;
    {
        sound longSound("long.wav");
        playing = longSound.Play();
    }
    EXPECT_FALSE(IsPlaying(playing));
    sound again("long.wav");
    playing = again.Play();
    again.Open("long.wav");
    EXPECT_FALSE(IsPlaying(playing));
}

TEST_F(SoundTest, MasterVolumeAndMuteReturnTheirPreviousValues) {
    EXPECT_EQ(SetMasterVolume(0.5), 1.0);
    EXPECT_EQ(SetMasterVolume(1.0), 0.5);
    EXPECT_FALSE(SetMute(true));
    EXPECT_TRUE(SetMute(false));
}

// In a fresh process, so that no earlier test's sound has started the output.
TEST_F(SoundTest, OnlyTheFirstSoundStartsTheAudioOutput) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    MakeSilence("one.wav", 1);
    EXPECT_EXIT(
        {
            window win(64, 48, 0, 0);
            win.SetClickToClose(false);
            win.SetBuffering(true);
            win.UpdateBuffer();
            const bool quietBefore =
                plat::AudioOutput() == plat::AudioOutputKind::NotStarted && SDL_WasInit(SDL_INIT_AUDIO) == 0;
            sound one("one.wav");
            std::_Exit(quietBefore && plat::AudioOutput() != plat::AudioOutputKind::NotStarted ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
}

// In a fresh process that shows no frame: the end of the program plays the
// voices still playing out into the recording, sample for sample.
TEST_F(SoundTest, TheEndOfTheProgramRecordsTheVoicesStillPlaying) {
    const std::vector<std::int16_t> ramp = WriteRamp();
    const std::vector<std::int16_t> recorded = RecordedBy([] {
        sound ramped("ramp.wav");
        ramped.Play();
        std::exit(ramped.IsLoaded() && plat::AudioOutput() == plat::AudioOutputKind::Recording ? 7 : 1);
    });
    EXPECT_EQ(recorded, ramp);
}

// Two sounds of one file share its samples: the one dropped stops its own
// voice, and the other's plays on, whole, from the samples they shared.
TEST_F(SoundTest, ASoundPlaysOnWhenAnotherOfItsFileGoes) {
    const std::vector<std::int16_t> ramp = WriteRamp();
    const std::vector<std::int16_t> recorded = RecordedBy([] {
        sound kept("ramp.wav");
        {
            sound dropped("ramp.wav");
            dropped.Play();
            kept.Play();
        }
        std::exit(kept.IsLoaded() ? 7 : 1);
    });
    EXPECT_EQ(recorded, ramp);
}

TEST_F(SoundTest, AFileChangedSinceItWasLoadedIsReadAgain) {
    WriteFile("changing.wav", Wav(1, 1, 48000, 16, Samples16({1, 2})));
    sound before("changing.wav");
    WriteFile("changing.wav", Wav(1, 1, 48000, 16, Samples16({1, 2, 3})));
    sound after("changing.wav");
    EXPECT_EQ(before.Frames(), 2u);
    EXPECT_EQ(after.Frames(), 3u);
}

// Five small files that each become 64 MiB of samples: four fill the budget
// and the fifth is refused; a sound of a file already loaded takes nothing
// more, and a sound let go makes room.
TEST_F(SoundTest, TheSamplesOfAllSoundsStayWithinTheBudget) {
    const char* names[] = {"1.wav", "2.wav", "3.wav", "4.wav", "5.wav"};
    for (const char* name : names) MakeLongest(name);
    std::remove(kErrorLogFile);
    sound longest[5];
    for (int i = 0; i < 4; ++i) {
        longest[i].Open(names[i]);
        EXPECT_TRUE(longest[i].IsLoaded()) << names[i];
    }
    longest[4].Open(names[4]);
    EXPECT_FALSE(longest[4].IsLoaded());
    EXPECT_EQ(longest[4].Play(), 0u);
    EXPECT_EQ(LogLines(),
              std::vector<std::string>{"USER: 5.wav would take the sounds loaded past 256 MiB of samples in sound Open!"});
    sound again(names[0]);
    EXPECT_TRUE(again.IsLoaded());
    EXPECT_EQ(again.Frames(), longest[0].Frames());
    longest[1].Open(names[0]);
    longest[4].Open(names[4]);
    EXPECT_TRUE(longest[4].IsLoaded());
    EXPECT_EQ(LogLines().size(), 1u);
}

}  // namespace

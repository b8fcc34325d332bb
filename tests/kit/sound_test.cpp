// The public sound: loading and its reports, voices started and stopped, and
// the audio output, which only a program's first sound starts.
#include <SDL.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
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
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::vector<int> ramp;
    for (int i = 0; i < 4800; ++i) ramp.push_back(i - 2400);
    WriteFile("ramp.wav", Wav(1, 1, 48000, 16, Samples16(ramp)));
    // The child runs this test again in a folder of its own: it keeps the parent's recording.
    const std::string recording = (scratch / "end.wav").string();
    setenv("LUMEN_AUDIO_RECORD", recording.c_str(), 0);
    EXPECT_EXIT(
        {
            sound ramped("ramp.wav");
            ramped.Play();
            std::exit(ramped.IsLoaded() && plat::AudioOutput() == plat::AudioOutputKind::Recording ? 7 : 1);
        },
        ::testing::ExitedWithCode(7), "");
    unsetenv("LUMEN_AUDIO_RECORD");
    std::ifstream file(recording, std::ios::binary);
    const std::vector<std::int16_t> recorded =
        RecordedSamples(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    std::vector<std::int16_t> expected;
    for (int sample : ramp) expected.insert(expected.end(), 2, std::int16_t(sample));
    EXPECT_EQ(recorded, expected);
}

}  // namespace

// The WAV reader: the formats it reads, sample for sample, and the files it
// refuses, each with its exact report.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "kit/error.h"
#include "kit/audio/wav_reader.h"
#include "wav_bytes.h"

namespace {

using namespace wavbytes;
using Samples = std::vector<std::int16_t>;

// The same length is given twice, as the bytes at hand and as the whole file's size, so these
// readings are never of a file cut short.
WavReading Read(const std::string& bytes) {
    return ReadWav(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), bytes.size(), "a.wav");
}

// Copying the bytes keeps the float's exact bit pattern, which a conversion to an integer would
// lose: 0.5 becomes 0x3F000000, not 0.
std::string Float32(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, 4);
    return Little(bits, 4);
}

// An extensible format chunk whose sub-format is PCM.
std::string ExtensiblePcm16Stereo() {
    // The 40 bytes hold tag 0xFFFE, 2 channels, 48000 Hz, 48000 * 4 = 192000 bytes a second, 4
    // bytes a frame and 16 bits, then 22 more bytes: the valid bits, the speaker mask and the
    // sub-format. The sub-format's first two bytes hold 1 for PCM; the 14 filler letters after
    // them do not stop the reader from accepting it.
    return Little(0xFFFE, 2) + Little(2, 2) + Little(48000, 4) + Little(192000, 4) + Little(4, 2) +
           Little(16, 2) + Little(22, 2) + Little(16, 2) + Little(3, 4) + Little(1, 2) + std::string(14, 'g');
}

TEST(WavReaderTest, ReadsEachFormatAsSixteenBitStereo) {
    const struct {
        const char* what;
        // Byte strings that hold a zero are built with an explicit length, as they would otherwise
        // end at it. The three-byte LIST chunk needs its padding byte, or the next chunk's header
        // would be looked for one byte early.
        std::string file;
        std::uint32_t rate;
        // Mono samples appear twice, once for each side. An 8-bit 0xFF becomes (255 - 128) * 256 =
        // 32512. A 24-bit sample loses its low byte without rounding: 0x80FFFF becomes 0x80FF,
        // which is -32513. Floats are scaled by 32767 and held within range, so 0.5 gives 16384
        // and 2.0 gives 32767.
        Samples expected;
    } cases[] = {
        {"8-bit mono", Wav(1, 1, 8000, 8, std::string("\x80\xff\x00", 3)), 8000, {0, 0, 32512, 32512, -32768, -32768}},
        {"16-bit stereo", Wav(1, 2, 44100, 16, Samples16({1, -2, 32767, -32768})), 44100, {1, -2, 32767, -32768}},
        {"24-bit mono", Wav(1, 1, 96000, 24, std::string("\x11\x34\x12\xff\xff\x80", 6)), 96000,
         {0x1234, 0x1234, -32513, -32513}},
        {"float stereo", Wav(3, 2, 22050, 32, Float32(0.5f) + Float32(-1.0f) + Float32(2.0f) + Float32(0.0f)), 22050,
         {16384, -32767, 32767, 0}},
        {"extensible PCM", Riff(Chunk("fmt ", ExtensiblePcm16Stereo()) + Chunk("data", Samples16({5, 6}))), 48000,
         {5, 6}},
        {"other chunks passed over, odd ones padded",
         Riff(Chunk("LIST", "odd") + Chunk("fmt ", Format(1, 1, 48000, 16)) + Chunk("junk", "xy") +
              Chunk("data", Samples16({-7}))),
         48000, {-7, -7}},
        {"a partial last frame is dropped", Wav(1, 2, 8000, 16, Samples16({1, 2, 3})), 8000, {1, 2}},
        {"no samples", Wav(1, 1, 8000, 16, ""), 8000, {}},
    };
    for (const auto& c : cases) {
        const WavReading reading = Read(c.file);
        // A refusal ends the test here, so samples are never asked of a reading that was refused.
        ASSERT_FALSE(reading.Refused()) << c.what << ": " << reading.refusal;
        EXPECT_EQ(reading.format.rate, c.rate) << c.what;
        EXPECT_EQ(StereoSamples(reading), c.expected) << c.what;
    }
}

TEST(WavReaderTest, RefusesBrokenAndUnreadFilesWithTheirReports) {
    // With a good format chunk in place, the cases that use it are refused for their data chunk
    // alone: missing, ahead of the format, too large or cut short.
    const std::string pcm = Chunk("fmt ", Format(1, 1, 8000, 16));
    const struct {
        const char* what;
        std::string file;
        // Only the file that claims more than it holds is a SYSTEM report. The one claiming over
        // 64 MiB also holds just two bytes, yet gets the size report, so the limit has to be
        // tested before the bytes present. The rates 7999 and 96001 lie one outside the range,
        // whose ends 8000 and 96000 are read in the test above.
        int kind;
        std::string report;
    } cases[] = {
        {"empty", "", USER, "a.wav is not a WAV file in sound Open!"},
        {"not RIFF", "RIFX" + Little(4, 4) + "WAVE", USER, "a.wav is not a WAV file in sound Open!"},
        {"not WAVE", "RIFF" + Little(4, 4) + "AVI ", USER, "a.wav is not a WAV file in sound Open!"},
        {"no chunks", Riff(""), USER, "a.wav is not a WAV file in sound Open!"},
        {"data before the format", Riff(Chunk("data", "ab") + pcm), USER, "a.wav is not a WAV file in sound Open!"},
        {"short format", Riff(Chunk("fmt ", "0123456789") + Chunk("data", "ab")), USER,
         "a.wav is not a WAV file in sound Open!"},
        {"format past the end", Riff("fmt " + Little(16, 4) + "0123"), USER, "a.wav is not a WAV file in sound Open!"},
        {"no data", Riff(pcm), USER, "a.wav is not a WAV file in sound Open!"},
        {"ADPCM", Wav(2, 1, 8000, 4, "ab"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 2, 4 bits, 1 channels, 8000 Hz)!"},
        {"three channels", Wav(1, 3, 8000, 16, "abcdef"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 1, 16 bits, 3 channels, 8000 Hz)!"},
        {"too slow", Wav(1, 1, 7999, 16, "ab"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 1, 16 bits, 1 channels, 7999 Hz)!"},
        {"too fast", Wav(1, 1, 96001, 16, "ab"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 1, 16 bits, 1 channels, 96001 Hz)!"},
        {"12 bits", Wav(1, 1, 8000, 12, "ab"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 1, 12 bits, 1 channels, 8000 Hz)!"},
        {"64-bit float", Wav(3, 1, 8000, 64, "abcdefgh"), USER,
         "a.wav holds a WAV format sound Open does not read (format tag 3, 64 bits, 1 channels, 8000 Hz)!"},
        {"over 64 MiB claimed", Riff(pcm + "data" + Little((64u << 20) + 2, 4) + "ab"), USER,
         "a.wav holds more than 64 MiB of samples in sound Open!"},
        {"more claimed than held", Riff(pcm + "data" + Little(100, 4) + "ab"), SYSTEM,
         "a.wav claims more samples than it holds in sound Open!"},
    };
    // Failures here do not stop the loop, so one run names each case whose kind or report is
    // wrong.
    for (const auto& c : cases) {
        const WavReading reading = Read(c.file);
        EXPECT_EQ(reading.refusalKind, c.kind) << c.what;
        EXPECT_EQ(reading.refusal, c.report) << c.what;
    }
}

// 12 MiB of 8 kHz 8-bit mono becomes 6 times the frames at 4 bytes each.
TEST(WavReaderTest, RefusesSamplesOver64MiBOnceConverted) {
    // The 12 MiB in the file are well under the limit, so only the converted size, 12 * 6 * 4 =
    // 288 MiB, can cause the refusal.
    const std::string file = Wav(1, 1, 8000, 8, std::string(12u << 20, '\x80'));
    EXPECT_EQ(Read(file).refusal, "a.wav holds more than 64 MiB of samples in sound Open!");
}

// Only the start of a large file is read: chunks beyond it are too far.
TEST(WavReaderTest, AFileLongerThanWhatWasReadIsTooLong) {
    // The bytes end after the format chunk, as in the "no data" case above. There the file's size
    // equals the bytes read and it is no WAV file; here the size is 100 MiB more, so the data may
    // lie further on and the report is about length.
    const std::string start = Riff(Chunk("fmt ", Format(1, 1, 8000, 16)));
    const WavReading reading = ReadWav(reinterpret_cast<const std::uint8_t*>(start.data()), start.size(),
                                       start.size() + (100u << 20), "big.wav");
    EXPECT_EQ(reading.refusal, "big.wav holds more than 64 MiB of samples in sound Open!");
}

}  // namespace

// Each file decoded once: a second sound of an unchanged file shares the
// first one's samples, any change to the file's identity decodes it anew,
// and samples no sound holds any more are let go and decoded again.
#include <gtest/gtest.h>

#include <functional>

#include "kit/audio/sound_cache.h"

namespace {

// Two calls give equal identities and so stand for one unchanged file; altering a single field of
// one stands for a file that has changed.
SoundFileIdentity AFile() {
    SoundFileIdentity file;
    file.path = "sounds/jump.wav";
    file.device = 2049;
    file.inode = 131;
    file.size = 7100;
    file.modifiedSeconds = 1700000000;
    file.modifiedNanoseconds = 5;
    return file;
}

// Decodings of sounds of `frames` frames, counted.
struct CountingDecode {
    int decoded = 0;
    // The closure keeps a pointer to this object, so the counter must outlive it, and closures
    // made with different frame counts add to the same count. Two samples go to a frame: 3 frames
    // give 6 zeros.
    SoundCache::Decode Of(std::size_t frames = 2) {
        return [this, frames] {
            ++decoded;
            return std::make_shared<const SoundSamples>(SoundSamples{std::vector<std::int16_t>(2 * frames), {}});
        };
    }
};

TEST(SoundCacheTest, AnUnchangedFileIsDecodedOnceWhileItsSamplesAreHeld) {
    SoundCache cache;
    CountingDecode decode;
    // The two decodings differ in length, so the 6 samples found below can only come from the
    // first, of 3 frames; the second would have given 10.
    const SharedSamples first = cache.Shared(AFile(), decode.Of(3));
    const SharedSamples second = cache.Shared(AFile(), decode.Of(5));
    EXPECT_EQ(decode.decoded, 1);
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->stereo.size(), 6u);
}

TEST(SoundCacheTest, AnyChangeToTheFilesIdentityDecodesItAnew) {
    const struct {
        const char* what;
        std::function<void(SoundFileIdentity&)> change;
    } cases[] = {
        {"another path", [](SoundFileIdentity& f) { f.path = "sounds/land.wav"; }},
        {"another device", [](SoundFileIdentity& f) { ++f.device; }},
        {"another inode", [](SoundFileIdentity& f) { ++f.inode; }},
        {"another size", [](SoundFileIdentity& f) { ++f.size; }},
        {"modified a second later", [](SoundFileIdentity& f) { ++f.modifiedSeconds; }},
        {"modified a nanosecond later", [](SoundFileIdentity& f) { ++f.modifiedNanoseconds; }},
    };
    // A new cache and counter for each case keep one case's decodings out of the next one's count.
    for (const auto& c : cases) {
        SoundCache cache;
        CountingDecode decode;
        SoundFileIdentity changed = AFile();
        c.change(changed);
        // Holding these samples through the second request means the second decoding is due to the
        // changed field, not to samples already let go.
        const SharedSamples before = cache.Shared(AFile(), decode.Of());
        const SharedSamples after = cache.Shared(changed, decode.Of());
        EXPECT_EQ(decode.decoded, 2) << c.what;
        EXPECT_NE(before, after) << c.what;
    }
}

TEST(SoundCacheTest, SamplesNoSoundHoldsAreLetGoAndDecodedAgain) {
    SoundCache cache;
    CountingDecode decode;
    // The returned pointer dies at the end of this statement and a weak pointer keeps nothing
    // alive, so expiry shows that the cache holds no owning pointer either.
    std::weak_ptr<const SoundSamples> gone = cache.Shared(AFile(), decode.Of());
    EXPECT_TRUE(gone.expired());
    EXPECT_NE(cache.Shared(AFile(), decode.Of()), nullptr);
    EXPECT_EQ(decode.decoded, 2);
}

TEST(SoundCacheTest, AFileThatCouldNotBeDecodedIsTriedAgain) {
    SoundCache cache;
    int tries = 0;
    // A null result must not be remembered as the file's samples: both requests have to reach this
    // function, which makes two tries.
    const SoundCache::Decode refused = [&] {
        ++tries;
        return SharedSamples();
    };
    EXPECT_EQ(cache.Shared(AFile(), refused), nullptr);
    EXPECT_EQ(cache.Shared(AFile(), refused), nullptr);
    EXPECT_EQ(tries, 2);
}

}  // namespace

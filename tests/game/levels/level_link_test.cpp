// Level links: the demo's levels go there and back in short links, and
// every kind of broken link is refused with its own words.
#include <gtest/gtest.h>

#include "files.h"
#include "game/levels/base64url.h"
#include "game/levels/level_link.h"

namespace {

// Must stay above kData, which is built from it during static initialization in order of
// definition.
const std::string kLevel = "2 9\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n1 1\n2\na.png S\nb.png W\n";

// EncodeLevelLink returns bare base64url without kLinkPrefix, so decoding it once gives the raw
// zlib bytes.
std::string Packed(const std::string& text) { return rules::Base64UrlDecode(rules::EncodeLevelLink(text)).bytes; }

// The link of the level's zlib stream changed by `change`.
template <class Change>
std::string Altered(Change change) {
    // The change is made beneath the base64url layer and encoded again, so the link's characters
    // stay valid and the decoder gets as far as the zlib stream before it fails.
    std::string packed = Packed(kLevel);
    change(packed);
    return rules::Base64UrlEncode(packed);
}

TEST(LevelLink, EachDemoLevelComesBackFromALinkUnder2000Characters) {
    for (const char* name : {"1-walk", "2-jump", "3-spikes", "4-bricks", "5-journey"}) {
        const std::string text = ReadFile(std::string(LUMEN_SOURCE_DIR) + "/demo/levels/" + name + ".txt");
        const std::string link = rules::kLinkPrefix + rules::EncodeLevelLink(text);
        // The limit covers the whole fragment, prefix included.
        EXPECT_LT(link.size(), 2000u) << name;
        const rules::LinkDecoding decoding = rules::DecodeLevelLink(rules::LinkData(link));
        EXPECT_EQ(decoding.error, "") << name;
        EXPECT_EQ(decoding.levelText, text) << name;
    }
}

TEST(LevelLink, TheLargestLevelALinkHoldsComesBack) {
    // Exactly at the size limit; "one byte over" below is the other side of it. A run of sevens is
    // no readable level, so this also shows that decoding does not parse the text.
    const std::string text(rules::kMaxLinkedLevel, '7');
    EXPECT_EQ(rules::DecodeLevelLink(rules::EncodeLevelLink(text)).levelText, text);
}

// `what` holds spaces, so it is just printed with a failure and is not used as a test name.
struct GoodCase {
    const char* what;
    std::string link;
};

void PrintTo(const GoodCase& c, std::ostream* out) { *out << c.what; }

class GoodLink : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodLink, GivesTheLevel) {
    const rules::LinkDecoding decoding = rules::DecodeLevelLink(rules::LinkData(GetParam().link));
    EXPECT_EQ(decoding.error, "");
    EXPECT_EQ(decoding.levelText, kLevel);
}

// The padding below fills the data to a multiple of four: a remainder of 2 adds two "=", 3 adds
// one, 0 adds none.
const std::string kData = rules::EncodeLevelLink(kLevel);
// The data with the padding a padded encoder would write.
const std::string kPadded = kData + std::string((4 - kData.size() % 4) % 4, '=');

INSTANTIATE_TEST_SUITE_P(Forms, GoodLink,
                         ::testing::Values(GoodCase{"bare data", kData}, GoodCase{"padded data", kPadded},
                                           GoodCase{"fragment", "#level=" + kData},
                                           GoodCase{"fragment without #", "level=" + kPadded},
                                           GoodCase{"address", "https://example.org/play/index.html#level=" + kData}));

struct BrokenCase {
    const char* what;
    std::string link;
    std::string error;
};

void PrintTo(const BrokenCase& c, std::ostream* out) { *out << c.what; }

class BrokenLink : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenLink, IsRefusedWithItsReason) {
    // The link goes in without LinkData, so the positions in the errors count from 1 at the first
    // data character.
    const rules::LinkDecoding decoding = rules::DecodeLevelLink(GetParam().link);
    EXPECT_EQ(decoding.error, GetParam().error);
    // A refusal leaves no partial level behind, even when the stream fails at its very end.
    EXPECT_EQ(decoding.levelText, "");
}

// "eNpLA" leaves one character after a group of four, and its 6 bits cannot make a byte. "eB"
// carries 12 bits: one byte and four spare bits, which B sets to 0001 instead of zero. The last
// byte of a zlib stream belongs to its four-byte Adler-32 checksum, so flipping a bit there fails
// the data check, and dropping four bytes removes just the checksum. The "bomb" packs 1048576
// zeros into a link short enough to pass the length check, so the limit on the unpacked size has
// to stop it.
INSTANTIATE_TEST_SUITE_P(
    Damage, BrokenLink,
    ::testing::Values(
        BrokenCase{"empty", "", "the link holds no level"},
        BrokenCase{"too long", std::string(rules::kMaxLinkLength + 1, 'A'),
                   "the link is longer than 90112 characters"},
        BrokenCase{"plus sign", "eNp+", "the link has a character outside base64url at position 4"},
        BrokenCase{"escaped character", "eN%2F", "the link has a character outside base64url at position 3"},
        BrokenCase{"padding inside", "eN=pAB", "the link has a character outside base64url at position 3"},
        BrokenCase{"three pads", "eN===", "the link's base64url padding is misplaced"},
        BrokenCase{"pads short of a group", "eN=", "the link's base64url padding is misplaced"},
        BrokenCase{"a length no encoding has", "eNpLA", "the link's base64url is cut short"},
        BrokenCase{"stray bits", "eB", "the link's last character has stray bits"},
        BrokenCase{"not zlib", rules::Base64UrlEncode("hello, level"),
                   "the link's zlib stream is damaged: incorrect header check"},
        BrokenCase{"damaged checksum", Altered([](std::string& p) { p.back() ^= 1; }),
                   "the link's zlib stream is damaged: incorrect data check"},
        BrokenCase{"truncated", Altered([](std::string& p) { p.resize(p.size() - 4); }),
                   "the link's zlib stream is cut short"},
        BrokenCase{"only a header", Altered([](std::string& p) { p.resize(2); }),
                   "the link's zlib stream is cut short"},
        BrokenCase{"trailing junk", Altered([](std::string& p) { p += "junk"; }),
                   "the link has data after its zlib stream"},
        BrokenCase{"bomb", rules::EncodeLevelLink(std::string(1 << 20, '0')),
                   "the link's level is larger than 65536 bytes"},
        BrokenCase{"one byte over", rules::EncodeLevelLink(std::string(rules::kMaxLinkedLevel + 1, '0')),
                   "the link's level is larger than 65536 bytes"}));

TEST(Base64Url, EncodesWithoutPaddingInTheUrlAlphabet) {
    EXPECT_EQ(rules::Base64UrlEncode(""), "");
    EXPECT_EQ(rules::Base64UrlEncode("f"), "Zg");
    EXPECT_EQ(rules::Base64UrlEncode("fo"), "Zm8");
    EXPECT_EQ(rules::Base64UrlEncode("foo"), "Zm9v");
    // These bytes split into the 6-bit values 62, 63, 62, 63, the two places where base64url has
    // "-" and "_" instead of "+" and "/".
    EXPECT_EQ(rules::Base64UrlEncode("\xfb\xff\xbf"), "-_-_");
    EXPECT_EQ(rules::Base64UrlDecode("-_-_").bytes, "\xfb\xff\xbf");
    EXPECT_EQ(rules::Base64UrlDecode("Zm8=").bytes, "fo");
}

}  // namespace

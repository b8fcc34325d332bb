// The picture kind chosen by the last three characters of a file name.
#include <gtest/gtest.h>

#include <string>

#include "game/play/level.h"

namespace {

// An expected UNKNOWN_IMAGE means that the name's ending chose no kind.
struct KindCase {
    std::string name;
    ImageKind expected;
};

// Names the case in test listings.
void PrintTo(const KindCase& c, std::ostream* out) { *out << '"' << c.name << '"'; }

class KindFromName : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindFromName, UsesTheLastThreeCharacters) {
    // Quotes around the name make the trailing space of "a.jpg " and the empty name visible in a
    // failure.
    EXPECT_EQ(KindFromFileName(GetParam().name), GetParam().expected) << "name: \"" << GetParam().name << "\"";
}

// An ending counts in lower case, in capitals or with just its first letter capital; other mixes
// do not. No dot is needed, so "jpg" alone is JPEG, while "a.jpeg" ends in "peg" and gives
// UNKNOWN_IMAGE, as do names shorter than three characters.
INSTANTIATE_TEST_SUITE_P(
    Endings, KindFromName,
    ::testing::Values(KindCase{"data/guy.jpg", JPEG}, KindCase{"A.JPG", JPEG}, KindCase{"a.Jpg", JPEG},
                      KindCase{"tile.png", PNG}, KindCase{"TILE.PNG", PNG}, KindCase{"t.Png", PNG},
                      KindCase{"jpg", JPEG}, KindCase{"png", PNG}, KindCase{"nodotjpg", JPEG},
                      KindCase{"a.jPg", UNKNOWN_IMAGE}, KindCase{"a.JPg", UNKNOWN_IMAGE},
                      KindCase{"a.jpG", UNKNOWN_IMAGE}, KindCase{"a.pNg", UNKNOWN_IMAGE},
                      KindCase{"a.PNg", UNKNOWN_IMAGE}, KindCase{"a.jpeg", UNKNOWN_IMAGE},
                      KindCase{"a.JPEG", UNKNOWN_IMAGE}, KindCase{"a.jpg ", UNKNOWN_IMAGE},
                      KindCase{"a.gif", UNKNOWN_IMAGE}, KindCase{"pg", UNKNOWN_IMAGE},
                      KindCase{"g", UNKNOWN_IMAGE}, KindCase{"", UNKNOWN_IMAGE}));

}  // namespace

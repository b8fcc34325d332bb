// Fonts and text: matching by family and face name, cell height, advances,
// where the glyphs land and in which colour, background modes, underline.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "kit/platform/fonts.h"
#include "raster_canvas.h"

using namespace plat;

namespace {

// Checks text by selecting a font, measuring strings with GetTextExtent, drawing them with TextOut
// on a 640 x 480 canvas and scanning the pixels. The Text fixture owns that canvas and the fonts
// put into it: UseFont comes before measuring or drawing, Draw sets colour and transparent mode,
// and Changed returns the box of whatever no longer matches the background. InstalledFamily asks
// fontconfig directly which family a name resolves to, so expectations can follow the fonts
// present. Two tests that need a particular DejaVu face skip themselves where it is not installed.
constexpr int kSerif = 16, kSans = 32, kMonospace = 48, kCursive = 64;
constexpr ColorRef kGreenColor = 0x00FF00;
// Green is the middle byte, so the same number serves as ColorRef and as pixel whichever end red
// is stored at.
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;

// The family fontconfig gives for a name, as the platform asks for it.
std::string InstalledFamily(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // Both substitutions must come before FcFontMatch: the first applies the configuration's rules
    // and aliases, the second fills in what the pattern leaves unset.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* font = FcFontMatch(nullptr, pattern, &result);
    FcChar8* family = nullptr;
    // The family string belongs to the font pattern, so it is copied into found before that
    // pattern is destroyed. No match gives an empty string.
    std::string found = font && FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch
                            ? reinterpret_cast<const char*>(family) : "";
    FcPatternDestroy(pattern);
    if (font) FcPatternDestroy(font);
    return found;
}

// The pixels that differ from a background: their bounding box.
struct Box {
    // The limits start inside out, so the first differing pixel sets all four through min and max.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // right, bottom exclusive
    // An untouched box has INT_MAX on the left and INT_MIN on the right. After one pixel at x,
    // left is at most x and right at least x + 1.
    bool Empty() const { return left > right; }
};

Object* MakeFont(int height, int family, int weight = 400, bool italic = false, bool underline = false,
                 const char* face = "") {
    FontDescription description;
    description.height = height;
    description.family = family;
    description.weight = weight;
    description.italic = italic;
    description.underline = underline;
    // Cuts a name that is too long and still ends it with a zero. An empty face leaves the choice
    // to the family code.
    std::snprintf(description.faceName, sizeof description.faceName, "%s", face);
    return CreateFont(description);
}

class Text : public ::testing::Test {
protected:
    ~Text() override {
        // Puts back the font the surface came with, so that the test's last font is no longer held
        // and can be deleted. If UseFont was never called, systemFont is null, the selection
        // returns null as well, and nothing is deleted. The canvas is a member and so outlives
        // this body.
        Object* last = SelectObject(canvas.surface, systemFont);
        if (last != systemFont) {
            EXPECT_TRUE(DeleteObject(last));
        }
    }

    // Puts a new font into the canvas, deleting the one it displaces.
    void UseFont(int height, int family, int weight = 400, bool italic = false, bool underline = false,
                 const char* face = "") {
        Object* displaced = SelectObject(canvas.surface, MakeFont(height, family, weight, italic, underline, face));
        // The first font displaced is the surface's own and is kept for the destructor. Later ones
        // came from MakeFont, are released by this selection and must be deleted here.
        if (!systemFont) {
            systemFont = displaced;
            return;
        }
        EXPECT_TRUE(DeleteObject(displaced));
    }

    int Width(const std::string& text) {
        int width = -1, height = -1;
        EXPECT_TRUE(GetTextExtent(canvas.surface, text.data(), int(text.size()), width, height));
        return width;
    }
    int Height(const std::string& text) {
        int width = -1, height = -1;
        EXPECT_TRUE(GetTextExtent(canvas.surface, text.data(), int(text.size()), width, height));
        return height;
    }

    // Draws green text with a transparent background.
    void Draw(int x, int y, const std::string& text) {
        // Colour and mode stay set on the surface after the call. The ASSERT below leaves only
        // this helper, not the test that called it.
        SetTextColor(canvas.surface, kGreenColor);
        SetBackgroundMode(canvas.surface, BackgroundMode::Transparent);
        ASSERT_TRUE(TextOut(canvas.surface, x, y, text.data(), int(text.size())));
    }

    // Any difference counts, so partly covered edge pixels widen the box too. It is right only if
    // the canvas was filled with exactly this colour before drawing.
    Box Changed(std::uint32_t background) const {
        Box box;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width(); ++x)
                if (canvas.At(x, y) != background) {
                    box.left = std::min(box.left, x);
                    box.right = std::max(box.right, x + 1);
                    box.top = std::min(box.top, y);
                    box.bottom = std::max(box.bottom, y + 1);
                }
        return box;
    }

    Canvas canvas{640, 480};
    // Null until the first UseFont, which is how UseFont and the destructor tell whether a font
    // was replaced.
    Object* systemFont = nullptr;
};

TEST_F(Text, CellHeightIsTheSizeAskedInEveryFamily) {
    for (int family : {0, kSerif, kSans, kMonospace, kCursive})
        for (int height : {10, 24, 48}) {
            UseFont(height, family);
            EXPECT_EQ(Height("Hg"), height) << "family " << family;
            // Empty text has the full height too: the height belongs to the font's cell, not to
            // the glyphs measured.
            EXPECT_EQ(Height(""), height) << "family " << family;
            UseFont(height, family, 700, true);
            EXPECT_EQ(Height("Hg"), height) << "bold italic family " << family;
        }
}

TEST_F(Text, DejaVuSerifAt48HasAscent38AndDescent10) {
    if (InstalledFamily("DejaVu Serif") != "DejaVu Serif") GTEST_SKIP() << "DejaVu Serif not installed";
    FontDescription description;
    description.height = 48;
    std::snprintf(description.faceName, sizeof description.faceName, "DejaVu Serif");
    // FaceOf needs only the description, so this font is a local object that is never selected or
    // deleted.
    Font font;
    font.description = description;
    FontFace* face = FaceOf(font);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(CellOf(*face).ascent, 38);
    // Ascent and descent must add up to the height asked for: 38 + 10 = 48.
    EXPECT_EQ(CellOf(*face).height - CellOf(*face).ascent, 10);
}

// Families resolve to different faces exactly where the machine has different ones.
TEST_F(Text, FamiliesResolveToTheirInstalledFaces) {
    struct Family { int code; const char* name; };
    const Family families[] = {{kSerif, "serif"}, {kSans, "sans-serif"}, {kMonospace, "monospace"},
                               {kCursive, "cursive"}};
    std::vector<std::vector<int>> widths;
    for (const Family& family : families) {
        UseFont(24, family.code);
        // Four widths act as a fingerprint of the face; one string alone could measure the same in
        // two different faces.
        widths.push_back({Width("Hamburgefonstiv"), Width("iiiii"), Width("WWWWW"), Width("Quixotic")});
    }
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            // Works both ways: families that resolve to one face must measure alike, and different
            // faces must not. With the table in TestFonts, sans-serif and cursive share DejaVu
            // Sans and must match, while serif must differ from both.
            bool sameFace = InstalledFamily(families[a].name) == InstalledFamily(families[b].name);
            EXPECT_EQ(widths[a] == widths[b], sameFace) << families[a].name << " and " << families[b].name;
        }
    // Makes sure at least one pair really differs; if every name gave one face, the loop would
    // pass without telling any apart.
    EXPECT_NE(InstalledFamily("serif"), InstalledFamily("sans-serif"));
}

// The tests' own font configuration (tests/fonts) holds, however many more
// fonts the machine has: each family is the DejaVu face of the shipped table.
TEST(TestFonts, FamiliesAreTheDejaVuFacesWhateverElseIsInstalled) {
    const struct { const char* family; const char* face; } cases[] = {
        {"", "DejaVu Sans"},
        {"serif", "DejaVu Serif"},
        {"sans-serif", "DejaVu Sans"},
        {"monospace", "DejaVu Sans Mono"},
        {"cursive", "DejaVu Sans"},
        {"fantasy", "DejaVu Sans"},
        {"Courier New", "DejaVu Sans"},
    };
    for (const auto& c : cases) EXPECT_EQ(InstalledFamily(c.family), c.face) << "family \"" << c.family << '"';
}

TEST_F(Text, DefaultFamilyIsTheDesktopDefault) {
    UseFont(24, 0);
    int byDefault = Width("Hamburgefonstiv");
    // Asks by name for the face that fontconfig gives when no family is named. The temporary
    // string lives until the call ends, after MakeFont has copied it.
    UseFont(24, 0, 400, false, false, InstalledFamily("").c_str());
    EXPECT_EQ(Width("Hamburgefonstiv"), byDefault);
}

TEST_F(Text, FaceNameComesBeforeTheFamily) {
    if (InstalledFamily("DejaVu Sans Mono") != "DejaVu Sans Mono") GTEST_SKIP() << "no DejaVu Sans Mono";
    UseFont(20, kSerif, 400, false, false, "DejaVu Sans Mono");
    // Only a fixed-pitch face gives i and M the same width, so the name has won over the serif
    // family passed with it. The check for more than 0 rules out two equal empty widths.
    EXPECT_EQ(Width("iiii"), Width("MMMM"));
    EXPECT_GT(Width("iiii"), 0);
    UseFont(20, kSerif);
    EXPECT_LT(Width("iiii"), Width("MMMM"));
}

TEST_F(Text, BoldIsWiderThanPlainEvenWhereMadeUp) {
    // Monospace is not in the list: a bold fixed-pitch face can keep the advances of the plain
    // one, and the width would then not grow.
    for (int family : {kSerif, kSans, kCursive}) {
        UseFont(24, family);
        int plain = Width("Press any key to begin");
        UseFont(24, family, 700);
        EXPECT_GT(Width("Press any key to begin"), plain) << "family " << family;
    }
}

// Where the face has no italic (here the monospace one) it is slanted by FreeType.
TEST_F(Text, ItalicLeansToTheRight) {
    auto lean = [&](int family, bool italic) {
        UseFont(48, family, 400, italic);
        canvas.Fill(0);
        Draw(100, 100, "I");
        Box painted = Changed(0);
        auto leftmostIn = [&](int y) {
            for (int x = 0; x < 640; ++x)
                if (canvas.At(x, y) != 0) return x;
            return -1;
        };
        // The box's bottom is exclusive, so the last painted row is one above it.
        return leftmostIn(painted.top) - leftmostIn(painted.bottom - 1);
    };
    for (int family : {kSans, kMonospace}) {
        EXPECT_EQ(lean(family, false), 0) << "family " << family;
        EXPECT_GT(lean(family, true), 3) << "family " << family;
    }
}

TEST_F(Text, WidthIsTheSumOfTheAdvances) {
    UseFont(24, kSerif);
    // The pieces add up only if each advance is a whole number of pixels and nothing is adjusted
    // between neighbouring letters. CurrentPositionPlacesTheTextAndAdvances relies on the same
    // rule.
    EXPECT_EQ(Width("Press any key"), Width("Press") + Width(" any") + Width(" key"));
    EXPECT_EQ(Width(""), 0);
}

TEST_F(Text, GlyphsLieInsideTheMeasuredBoxInTheTextColour) {
    UseFont(48, kSerif);
    const std::string message = "Press any key to begin";
    int width = Width(message), height = Height(message);
    int x = (640 - width) / 2, y = (480 - height) / 2;
    Draw(x, y, message);
    Box painted = Changed(0);
    ASSERT_FALSE(painted.Empty());
    EXPECT_GE(painted.left, x);
    EXPECT_GE(painted.top, y);
    EXPECT_LE(painted.right, x + width);
    EXPECT_LE(painted.bottom, y + height);
    // A lower bound, so that text drawn too narrow or cut short fails as well; the tenth leaves
    // room for the blank margins at both ends.
    EXPECT_GT(painted.right - painted.left, width * 9 / 10);
    long solid = 0;
    for (std::uint32_t pixel : canvas.Pixels()) {
        ASSERT_EQ(pixel & 0xFF00FFu, 0u);  // green blended over black: no red, no blue
        // Counts pixels of exactly the text colour. Blended edges do not count, so text drawn too
        // faintly would fall short.
        solid += pixel == kGreen;
    }
    EXPECT_GT(solid, 500);
}

TEST_F(Text, TransparentBackgroundLeavesTheCellsAsTheyWere) {
    UseFont(24, kSans);
    canvas.Fill(0xFF0000);
    Draw(10, 10, "Hi");
    Box painted = Changed(0xFF0000);
    ASSERT_FALSE(painted.Empty());
    for (std::uint32_t pixel : canvas.Pixels()) EXPECT_NE(pixel, kWhite);
    EXPECT_EQ(canvas.At(10, 10), 0xFF0000u);  // the top-left of the cell is above the glyph
}

TEST_F(Text, OpaqueBackgroundFillsTheCellsWhiteFirst) {
    UseFont(24, kSans);
    canvas.Fill(0xFF0000);
    SetTextColor(canvas.surface, kGreenColor);
    // No mode is set, so this also relies on a new surface starting out opaque.
    ASSERT_TRUE(TextOut(canvas.surface, 10, 20, "Hi", 2));
    int width = Width("Hi");
    Box painted = Changed(0xFF0000);
    EXPECT_EQ(painted.left, 10);
    EXPECT_EQ(painted.top, 20);
    EXPECT_EQ(painted.right, 10 + width);
    // The box must be the cell exactly, not the glyphs: 24 rows from 20, so 44 is the first row
    // left alone.
    EXPECT_EQ(painted.bottom, 20 + 24);
    for (int y = 20; y < 44; ++y)
        for (int x = 10; x < 10 + width; ++x) {
            std::uint32_t pixel = canvas.At(x, y);
            ASSERT_EQ(pixel & 0xFF00u, 0xFF00u) << x << "," << y;  // green over white
            // Blending green over white leaves green at 255 and lowers red and blue together, so
            // those two must stay equal: half coverage gives about 0x80FF80.
            ASSERT_EQ(pixel >> 16, pixel & 0xFFu) << x << "," << y;
        }
}

TEST_F(Text, CurrentPositionPlacesTheTextAndAdvances) {
    UseFont(24, kSerif);
    // The reference picture: the same four letters drawn by one call at a given position.
    Canvas whole(640, 480);
    Object* wholeFont = SelectObject(whole.surface, MakeFont(24, kSerif));
    SetTextColor(whole.surface, kGreenColor);
    SetBackgroundMode(whole.surface, BackgroundMode::Transparent);
    ASSERT_TRUE(TextOut(whole.surface, 30, 40, "abcd", 4));
    EXPECT_TRUE(DeleteObject(SelectObject(whole.surface, wholeFont)));

    SetTextAlign(canvas.surface, kAlignUpdateCurrentPosition);
    MoveTo(canvas.surface, 30, 40);
    Draw(500, 400, "ab");  // the position given is not used
    EXPECT_EQ(canvas.surface->currentX, 30 + Width("ab"));
    Draw(0, 0, "cd");
    EXPECT_EQ(canvas.surface->currentX, 30 + Width("abcd"));
    EXPECT_EQ(canvas.surface->currentY, 40);
    // Equal pixels mean that splitting the text over two calls shifts no glyph, not even by one
    // pixel.
    EXPECT_EQ(canvas.Pixels(), whole.Pixels());
}

TEST_F(Text, EmptyTextDrawsNothing) {
    UseFont(24, kSans);
    for (auto mode : {BackgroundMode::Opaque, BackgroundMode::Transparent}) {
        SetBackgroundMode(canvas.surface, mode);
        EXPECT_TRUE(TextOut(canvas.surface, 5, 5, "", 0));
        // A null pointer is accepted when the length is 0; UnreadableTextIsRefused covers null
        // with a length.
        EXPECT_TRUE(TextOut(canvas.surface, 5, 5, nullptr, 0));
    }
    EXPECT_TRUE(Changed(0).Empty());
}

TEST_F(Text, UnreadableTextIsRefused) {
    int width = 7, height = 7;
    // No font is chosen in this test, so it runs with the surface's own and leaves systemFont
    // null.
    EXPECT_FALSE(TextOut(canvas.surface, 0, 0, nullptr, 3));
    EXPECT_FALSE(TextOut(canvas.surface, 0, 0, "abc", -1));
    EXPECT_FALSE(GetTextExtent(canvas.surface, nullptr, 3, width, height));
    EXPECT_FALSE(GetTextExtent(canvas.surface, "abc", -2, width, height));
    EXPECT_TRUE(Changed(0).Empty());
}

TEST_F(Text, OversizedFontFailsWithoutDrawing) {
    UseFont(100000, kSans);
    int width = 0, height = 0;
    // The failure is expected on use: UseFont selects the font, then measuring and drawing both
    // refuse it.
    EXPECT_FALSE(GetTextExtent(canvas.surface, "a", 1, width, height));
    EXPECT_FALSE(TextOut(canvas.surface, 0, 0, "a", 1));
    EXPECT_TRUE(Changed(0).Empty());
}

TEST_F(Text, UnderlineIsAFullRowBelowTheBaseline) {
    // Counts the rows that are pure green across the whole width of the text. The space in "a b"
    // keeps the letters from filling a row, so only an underline can.
    auto fullRows = [&] {
        int rows = 0;
        for (int y = 0; y < 480; ++y) {
            int run = 0;
            for (int x = 20; x < 20 + Width("a b"); ++x) run += canvas.At(x, y) == kGreen;
            rows += run == Width("a b");
        }
        return rows;
    };
    UseFont(30, kSans);
    Draw(20, 20, "a b");
    EXPECT_EQ(fullRows(), 0);
    UseFont(30, kSans, 400, false, true);
    canvas.Fill(0);
    Draw(20, 20, "a b");
    EXPECT_GE(fullRows(), 1);
    Box painted = Changed(0);
    EXPECT_LE(painted.bottom, 20 + 30);
    // The bottom is exclusive, so passing 20 + ascent takes a painted row under the baseline.
    // Neither a nor b has a descender, which leaves the underline.
    EXPECT_GT(painted.bottom, 20 + CellOf(*FaceOf(*canvas.surface->font)).ascent);
}

TEST_F(Text, BytesAreLatin1Characters) {
    UseFont(24, kSans);
    // A lone E9 byte is not valid UTF-8, so a visible width and accent show that each byte is
    // taken as one character.
    EXPECT_GT(Width("\xE9"), 0);
    Draw(10, 10, "e");
    int plainTop = Changed(0).top;
    canvas.Fill(0);
    Draw(10, 10, "\xE9");
    EXPECT_LT(Changed(0).top, plainTop - 2);  // the accent rises above the e
}

TEST_F(Text, TextIsClippedToTheBitmap) {
    UseFont(48, kSerif);
    // The first two positions cut the text at opposite corners. INT_MIN and INT_MAX would overflow
    // an int as soon as an offset took them outside its range, and Draw still expects success.
    for (auto at : {std::pair{-30, -20}, std::pair{600, 450}, std::pair{INT_MIN, 5}, std::pair{5, INT_MAX}})
        Draw(at.first, at.second, "Wg");
    SetTextAlign(canvas.surface, kAlignUpdateCurrentPosition);
    MoveTo(canvas.surface, INT_MAX - 5, 0);
    Draw(0, 0, "WW");
    // Two W's at this size are wider than the 5 pixels left, so the position must stop at INT_MAX
    // instead of wrapping to a negative number.
    EXPECT_EQ(canvas.surface->currentX, INT_MAX);
}

}  // namespace

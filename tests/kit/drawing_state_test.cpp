// Pens, brushes and fonts: results of the setters, the text colour, and the
// font the platform is asked for.
#include <cstring>

#include "drawing_fixture.h"

namespace {

using DrawingStateTest = DrawingTest;

// Each expectation reads the colour stored by the call before it, so the order of the calls
// matters. The first pen and brush calls show that a new window starts with WHITE for both. Both
// forms of each setter, a colour or its separate parts, must return the old value.
TEST_F(DrawingStateTest, SettersReturnThePreviousColour) {
    EXPECT_EQ(ToRgb(w->SetPen(RED, 2)), ToRgb(WHITE));
    EXPECT_EQ(ToRgb(w->SetPen(1, 2, 3, 0)), ToRgb(RED));
    EXPECT_EQ(ToRgb(w->SetPen(BLACK, 0)), ToRgb(color(1, 2, 3)));
    EXPECT_EQ(ToRgb(w->SetBrush(GREEN)), ToRgb(WHITE));
    EXPECT_EQ(ToRgb(w->SetBrush(4, 5, 6)), ToRgb(GREEN));
    EXPECT_EQ(ToRgb(w->SetBrush(GREEN)), ToRgb(color(4, 5, 6)));
    // The width comes from the last SetPen, which replaced 2 by 0; the brush setters after it must
    // leave it alone.
    EXPECT_EQ(WindowTestAccess(*w).PenWidth(), 0);
    EXPECT_TRUE(LogLines().empty());
}

TEST_F(DrawingStateTest, SetPenSetsTheActiveSurfacesTextColour) {
    w->SetPen(MAROON, 1);
    // The platform's setter returns the colour it replaces, so setting MAROON again reads the
    // current text colour without changing it.
    EXPECT_EQ(plat::SetTextColor(screen, PackColor(MAROON)), PackColor(MAROON));
}

// The four arguments of one SetFont call and the description they must lead to. A null face means
// that the family alone picks the font.
struct FontCase {
    const char* name;
    int size;
    int style;
    int family;
    const char* face;
    plat::FontDescription expected;
};

// The description the platform should get; the rest stays at its defaults.
plat::FontDescription Described(int height, int weight, bool italic, bool underline, int family,
                                const char* face = "") {
    plat::FontDescription d;
    d.height = height;
    d.weight = weight;
    d.italic = italic;
    d.underline = underline;
    d.family = family;
    // The copy adds no terminator and stops one character short of the array, so the end of the
    // name rests on the default contents of faceName. A longer name is cut here just as SetFont is
    // expected to cut it.
    std::string(face).copy(d.faceName, sizeof d.faceName - 1);
    return d;
}

// Lets GoogleTest show a failing case by its name instead of by its bytes.
std::ostream& operator<<(std::ostream& out, const FontCase& c) { return out << c.name; }

class FontTest : public DrawingTest, public ::testing::WithParamInterface<FontCase> {};

// The window's text must look exactly like the platform's own text in the
// font that the arguments describe.
TEST_P(FontTest, AsksThePlatformForTheDescribedFont) {
    const FontCase& c = GetParam();
    const char* sample = "Lumenkit Wg 123";
    Paint(BLACK);
    // This has to follow Paint, which leaves the pen in the background colour; text drawn with
    // that pen would be black on black.
    w->SetPen(GREEN, 0);
    w->SetFont(c.size, c.style, c.family, c.face);
    w->DrawString(10, 20, sample);
    int width = 0;
    int height = 0;
    w->GetStringSize(width, height, sample);

    Canvas canvas(640, 480);  // black, like the painted window
    plat::Object* font = plat::CreateFont(c.expected);
    // The displaced font is kept so that it can go back before the new one is deleted, since a
    // font still held by a surface cannot be deleted.
    plat::Object* oldFont = plat::SelectObject(canvas.surface, font);
    plat::SetTextColor(canvas.surface, PackColor(GREEN));
    plat::SetBackgroundMode(canvas.surface, plat::BackgroundMode::Transparent);
    plat::TextOut(canvas.surface, 10, 20, sample, int(std::strlen(sample)));
    int expectedWidth = 0;
    int expectedHeight = 0;
    plat::GetTextExtent(canvas.surface, sample, int(std::strlen(sample)), expectedWidth, expectedHeight);
    plat::SelectObject(canvas.surface, oldFont);
    plat::DeleteObject(font);

    EXPECT_EQ(width, expectedWidth);
    EXPECT_EQ(height, expectedHeight);
    // The size given to SetFont is the height of the measured text, so a font of size 48 must
    // measure 48.
    EXPECT_EQ(height, c.size);
    EXPECT_TRUE(ScreenOf(*w) == PictureOf(canvas));
    EXPECT_TRUE(LogLines().empty());
}

// Passed both to SetFont and to Described, so the expected name is cut from the same text.
const char* const kLongFace = "A face name that is far longer than thirty-one characters";

// Styles combine as bits: 7 gives weight 700, italic and underline together. Family 4 must give
// 32, as FAMILY_SANS does, while 5 and -1 match no family and must fall back to 0, as
// FAMILY_DEFAULT does.
INSTANTIATE_TEST_SUITE_P(
    Fonts, FontTest,
    ::testing::Values(
        FontCase{"SerifPlain48", 48, STYLE_PLAIN, FAMILY_SERIF, nullptr, Described(48, 400, false, false, 16)},
        FontCase{"Monospace", 24, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr, Described(24, 400, false, false, 48)},
        FontCase{"Handwriting", 24, STYLE_PLAIN, FAMILY_HANDWRITING, nullptr, Described(24, 400, false, false, 64)},
        FontCase{"Sans", 24, STYLE_PLAIN, FAMILY_SANS, nullptr, Described(24, 400, false, false, 32)},
        FontCase{"Default", 24, STYLE_PLAIN, FAMILY_DEFAULT, nullptr, Described(24, 400, false, false, 0)},
        FontCase{"FamilyFiveIsAny", 24, STYLE_PLAIN, 5, nullptr, Described(24, 400, false, false, 0)},
        FontCase{"FamilyMinusOneIsAny", 24, STYLE_PLAIN, -1, nullptr, Described(24, 400, false, false, 0)},
        FontCase{"BoldItalicUnderlineSans", 10, 7, 4, nullptr, Described(10, 700, true, true, 32)},
        FontCase{"Bold", 24, STYLE_BOLD, FAMILY_SERIF, nullptr, Described(24, 700, false, false, 16)},
        FontCase{"Italic", 24, STYLE_ITALIC, FAMILY_SERIF, nullptr, Described(24, 400, true, false, 16)},
        FontCase{"Underline", 24, STYLE_UNDERLINE, FAMILY_SERIF, nullptr, Described(24, 400, false, true, 16)},
        FontCase{"FaceName", 24, STYLE_PLAIN, FAMILY_DEFAULT, "DejaVu Sans Mono",
                 Described(24, 400, false, false, 0, "DejaVu Sans Mono")},
        FontCase{"LongFaceNameIsCut", 24, STYLE_PLAIN, FAMILY_SERIF, kLongFace,
                 Described(24, 400, false, false, 16, kLongFace)}),
    [](const ::testing::TestParamInfo<FontCase>& info) { return std::string(info.param.name); });

}  // namespace

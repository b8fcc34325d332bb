// The pen, brush and font, and putting them into the active surface for one draw.
#include <cstring>

#include "kit/error.h"
#include "kit/window/owned_objects.h"
#include "kit/window/registry.h"

namespace {

// The platform's family byte for a FontFamily code; unknown codes ask for any.
int FamilyByte(int family) {
    switch (family) {
    case FAMILY_MONOSPACE: return 48;
    case FAMILY_SERIF: return 16;
    case FAMILY_HANDWRITING: return 64;
    case FAMILY_SANS: return 32;
    default: return 0;
    }
}

// The font the platform should make for the window's SetFont arguments.
plat::FontDescription DescribeFont(int size, int style, int family, const char* face) {
    plat::FontDescription description;
    description.height = size;
    description.weight = (style & STYLE_BOLD) ? 700 : 400;
    description.italic = (style & STYLE_ITALIC) != 0;
    description.underline = (style & STYLE_UNDERLINE) != 0;
    description.family = FamilyByte(family);
    // A longer face name is cut to the 31 characters the field holds.
    if (face) std::strncpy(description.faceName, face, sizeof description.faceName - 1);
    return description;
}

}  // namespace

// Deletes a drawing object of the window, reporting a refusal; clears the field.
void DeleteOwnedObject(plat::Object*& object, const char* failure) {
    if (object && !plat::DeleteObject(object)) error(SYSTEM, failure);
    object = nullptr;
}

// The colour forms pass the components on.
color window::SetPen(color c, int width) { return SetPen(c.red, c.green, c.blue, width); }

// Makes a new inside-frame pen, which also sets the active surface's text colour.
color window::SetPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width) {
    PumpOneMessage();
    color previous = penColor;
    DeleteOwnedObject(penObject, "Failed to delete penObject in SetPen!");
    penColor = color(red, green, blue);
    penWidth = width;
    plat::SetTextColor(dcActive, PackColor(penColor));
    penObject = plat::CreatePen(width, PackColor(penColor));
    return previous;
}

// The colour form passes the components on.
color window::SetBrush(color c) { return SetBrush(c.red, c.green, c.blue); }

// Makes a new solid brush.
color window::SetBrush(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    PumpOneMessage();
    color previous = brshColor;
    DeleteOwnedObject(brshObject, "Failed to delete brshObject in SetBrush!");
    brshColor = color(red, green, blue);
    brshObject = plat::CreateSolidBrush(PackColor(brshColor));
    return previous;
}

// Makes a new font of a cell height of size pixels; it goes into no surface here.
void window::SetFont(int size, int style, int family, const char* face) {
    PumpOneMessage();
    DeleteOwnedObject(fontObject, "Failed to delete fontObject in SetFont!");
    fontObject = plat::CreateFont(DescribeFont(size, style, family, face));
}

// Puts the style's pen and brush into the active surface and sets its mix mode.
void window::SelectDrawStyle(int style) {
    plat::Object* pen = penObject;
    plat::Object* brush = brshObject;
    plat::MixMode mode = plat::MixMode::Copy;
    if (style == FRAME) brush = plat::GetStockObject(plat::Stock::HollowBrush);
    if (style == INVERTED) {
        pen = plat::GetStockObject(plat::Stock::BlackPen);
        brush = plat::GetStockObject(plat::Stock::BlackBrush);
        mode = plat::MixMode::Invert;
    }
    penSaved = plat::SelectObject(dcActive, pen);
    brshSaved = plat::SelectObject(dcActive, brush);
    plat::SetMixMode(dcActive, mode);
}

// Puts back the pen and brush that SelectDrawStyle displaced.
void window::RestoreDrawStyle() {
    plat::SelectObject(dcActive, penSaved);
    plat::SelectObject(dcActive, brshSaved);
}

// Puts the window's font into the active surface.
void window::SelectFont() { fontSaved = plat::SelectObject(dcActive, fontObject); }

// Puts back the font that SelectFont displaced.
void window::RestoreFont() { plat::SelectObject(dcActive, fontSaved); }

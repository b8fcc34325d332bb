// Drawing and measuring a line of text in the window's font.
#include <cstring>

#include "kit/error.h"
#include "kit/window/registry.h"

// Draws the text's cells with their top-left corner at (x, y), glyphs only.
void window::DrawString(int x, int y, const char* text) {
    if (!text) {
        error(USER, "Tried passing NULL string to DrawString!");
        return;
    }
    PumpOneMessage();
    SelectFont();
    // Reports name the desktop calls these steps once were. Intended: kept on purpose.
    if (!plat::SetBackgroundMode(dcActive, plat::BackgroundMode::Transparent))
        error(SYSTEM, "Failed to SetBkMode in DrawString!");
    if (plat::SetTextAlign(dcActive, plat::kAlignUpdateCurrentPosition) == plat::kAlignError)
        error(SYSTEM, "Failed to SetTextAlign in DrawString!");
    if (!plat::MoveTo(dcActive, x, y)) error(SYSTEM, "Failed to MoveToEx in DrawString!");
    if (!plat::TextOut(dcActive, x, y, text, int(std::strlen(text))))
        error(SYSTEM, "Failed to TextOut in DrawString!");
    RestoreFont();
}

// The string form never passes a null text.
void window::DrawString(int x, int y, std::string text) { DrawString(x, y, text.c_str()); }

// Stores the text's width and cell height in the window's font; a null text
// measures as empty. A failed measurement stores 0 and 0.
void window::GetStringSize(int& width, int& height, const char* text) {
    PumpOneMessage();
    SelectFont();
    const char* measured = text ? text : "";
    int extentWidth = 0;
    int extentHeight = 0;
    // The report names the desktop call this step once was. Intended: kept on purpose.
    if (!plat::GetTextExtent(dcActive, measured, int(std::strlen(measured)), extentWidth, extentHeight))
        error(SYSTEM, "Failed to GetTextExtentPoint32 in GetStringSize!");
    RestoreFont();
    width = extentWidth;
    height = extentHeight;
}

// The string form measures the string's characters.
void window::GetStringSize(int& width, int& height, std::string text) {
    GetStringSize(width, height, text.c_str());
}

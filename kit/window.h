/// @file
/// The kit's window: one desktop window with a fixed-size drawing area, its
/// key and click queues, its pen, brush and font, and an optional off-screen
/// buffer. Every operation handles at most one pending desktop message first,
/// so a program keeps its window alive just by using it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "kit/colors.h"
#include "kit/export.h"

class image;

/// @cond PRIVATE
// The platform's window, surface and object types, opaque here: only the
// window's private part (kit/window/) sees the platform interface.
namespace plat {
struct Window;
struct Surface;
struct Object;
struct WindowClass;
using WindowHandle = Window*;
}  // namespace plat
/// @endcond

/// What a key press was, with the key's code beside it.
enum KeyKind : int {
    KEY_NONE = 0,        ///< No key was waiting.
    KEY_CHARACTER = 1,   ///< A character: the code is the character (Enter 13, Escape 27).
    KEY_NAVIGATION = 2,  ///< An arrow or page key: the code is its keypad digit (4 left, 8 up, 7 Home, 9 Page Up, ...).
    KEY_FUNCTION = 3,    ///< F1 to F12: the code is 1 to 12.
    KEY_ESCAPE = 4,      ///< Escape: the code is 1; the character 27 follows.
};

/// Modifier keys held with a key press or a pointer event: bits that combine by adding.
enum KeyModifier : int {
    MODIFIER_NONE = 0,   ///< No modifier key.
    MODIFIER_SHIFT = 1,  ///< Shift.
    MODIFIER_CTRL = 2,   ///< Ctrl.
    MODIFIER_ALT = 4,    ///< Alt.
};

/// One key press in the window's key queue.
struct KeyEvent {
    KeyKind kind;   ///< What was pressed.
    char key;       ///< Its code, as KeyKind tells.
    int modifiers;  ///< The KeyModifier bits held as the key went down.
};

/// What a pointer event was.
enum PointerKind : int {
    POINTER_MOVE = 1,     ///< The pointer moved.
    POINTER_PRESS = 2,    ///< A button went down.
    POINTER_RELEASE = 3,  ///< A button went up.
    POINTER_WHEEL = 4,    ///< The wheel turned.
};

/// Which button a pointer press or release was.
enum PointerButton : int {
    BUTTON_NONE = 0,    ///< No button: a move or the wheel.
    BUTTON_LEFT = 1,    ///< The left button.
    BUTTON_RIGHT = 2,   ///< The right button.
    BUTTON_MIDDLE = 3,  ///< The middle button.
};

/// One event in the window's pointer queue (see window::SetPointerEvents).
struct PointerEvent {
    PointerKind kind;      ///< What happened.
    PointerButton button;  ///< The button of a press or release.
    int x;                 ///< Where, from the drawing area's left edge.
    int y;                 ///< Where, from the drawing area's top edge.
    int modifiers;         ///< The KeyModifier bits held.
    int steps;             ///< For the wheel: its steps, away from the user positive.
};

/// Which mouse button a click was.
enum ClickKind : int {
    CLICK_LEFT = 1,   ///< The left button.
    CLICK_RIGHT = 2,  ///< The right button.
};

/// One click in the window's click queue.
struct ClickEvent {
    ClickKind kind;  ///< Which button.
    int x;           ///< Where, from the drawing area's left edge.
    int y;           ///< Where, from the drawing area's top edge.
};

/// How window::DrawRectangle draws.
enum DrawStyle : int {
    FILLED = 1,    ///< The brush fills the shape and the pen draws its outline.
    FRAME = 2,     ///< The pen draws the outline only.
    INVERTED = 3,  ///< The colours inside the shape are inverted.
};

/// Bits that combine by adding.
enum FontStyle : int {
    STYLE_PLAIN = 0,      ///< Regular upright text.
    STYLE_BOLD = 1,       ///< Bold.
    STYLE_ITALIC = 2,     ///< Italic.
    STYLE_UNDERLINE = 4,  ///< Underlined.
};

/// The kind of typeface window::SetFont chooses when no face is named.
enum FontFamily : int {
    FAMILY_DEFAULT = 0,      ///< The desktop's usual face.
    FAMILY_MONOSPACE = 1,    ///< Letters all of one width.
    FAMILY_SERIF = 2,        ///< Serif.
    FAMILY_HANDWRITING = 3,  ///< A cursive face.
    FAMILY_SANS = 4,         ///< Sans serif.
};

/// A window on the desktop and everything drawn into it.
class LUMENKIT_API window {
public:
    /// As x: the desktop places the window.
    static constexpr int DEFAULT_POSITION = -2147483647 - 1;

    /// A drawing area of width by height at (x, y); DEFAULT_POSITION as x lets
    /// the desktop place it.
    window(int width, int height, int x, int y);
    /// Destroying a live window ends the program with status 0; the last one
    /// first waits for a click when click-to-close is on.
    ~window();
    window(const window&) = delete;
    window& operator=(const window&) = delete;

    /// Sets the title bar's text.
    void SetCaption(const char* text);
    /// As SetCaption(const char*).
    void SetCaption(std::string text);
    /// The drawing area's width in pixels.
    int ClientWidth();
    /// The drawing area's height in pixels.
    int ClientHeight();

    /// Handles at most one pending desktop message of this window.
    void PumpOneMessage();

    /// Takes the oldest key press without waiting: its kind, with its code in
    /// key; KEY_NONE when none is waiting.
    KeyKind PollKey(char& key);
    /// As PollKey(char&), with the KeyModifier bits held as the key went
    /// down in modifiers (0 when none is waiting).
    KeyKind PollKey(char& key, int& modifiers);
    /// Takes the oldest key press, waiting for one.
    KeyKind AwaitKey(char& key);
    /// Pointer events (moves, presses and releases of the left, right and
    /// middle buttons, the wheel) are queued for PollPointer while on; off at
    /// first, so a program that never reads them keeps no queue. Clicks are
    /// queued either way. Returns the previous setting; does not pump.
    bool SetPointerEvents(bool on);
    /// Pumps once, then takes the oldest pointer event; false when none is waiting.
    bool PollPointer(PointerEvent& event);
    /// While on, the window's close button queues an Escape key press (KEY_ESCAPE,
    /// then the character 27) instead of closing the window, so a program can
    /// ask first; off at first. Returns the previous setting; does not pump.
    bool SetCloseAsEscape(bool on);
    /// Takes the oldest click, waiting for one: its button, with where in x and y.
    ClickKind AwaitClick(int& x, int& y);
    /// Forgets the key presses waiting.
    void DiscardKeys();
    /// Forgets the clicks waiting.
    void DiscardClicks();
    /// Whether the last window waits for a click before it goes (see
    /// bClickToClose). Process-wide; returns the previous setting.
    bool SetClickToClose(bool on);
    /// The kit's own key repeat instead of the desktop's, process-wide, off at
    /// first: every held key repeats, several at once. Returns the previous setting.
    bool SetKeyRepeat(bool own);
    /// Frames (and the kit's key repeat) last factor times the display's
    /// refresh period, between 1/240 s and 1/4 s. Process-wide; does not pump.
    void SetFrameScale(double factor);
    /// Whole-number scaling, process-wide, off at first. Off, a window opens
    /// with exactly its drawing area's size at the position asked for, and is
    /// shown unscaled. On, windows open at the largest whole-number multiple
    /// that fits the desktop (moved only as far as needed to stay on it) and
    /// can be resized, the picture always at the largest whole scale that
    /// fits. Windows already open are sized again; LUMEN_SCALE=N fixes the
    /// scale either way. Static, so it can come before the first window; does
    /// not pump. Returns the previous setting.
    static bool SetScaling(bool on);

    /// Sets the pen outlines and text are drawn with; returns the previous colour.
    color SetPen(color c, int width);
    /// As SetPen(color, int), the colour given by its intensities.
    color SetPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width);
    /// Sets the brush shapes are filled with; returns the previous colour.
    color SetBrush(color c);
    /// As SetBrush(color), the colour given by its intensities.
    color SetBrush(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    /// Sets the font: size is the text's height in pixels; style: FontStyle
    /// bits; family: a FontFamily code; face, a typeface's name, may be null.
    void SetFont(int size, int style, int family, const char* face);

    /// Draws the rectangle from (x1, y1) to (x2, y2), right and bottom edges
    /// exclusive. style is a DrawStyle; both corner sizes 0 give square corners.
    void DrawRectangle(int x1, int y1, int x2, int y2, int style, int cornerWidth,
                       int cornerHeight);
    /// Draws the text in the pen's colour, its top left corner at (x, y).
    void DrawString(int x, int y, const char* text);
    /// As DrawString(int, int, const char*).
    void DrawString(int x, int y, std::string text);
    /// The size the text would take in the current font, in width and height.
    void GetStringSize(int& width, int& height, const char* text);
    /// As GetStringSize(int&, int&, const char*).
    void GetStringSize(int& width, int& height, std::string text);

    /// Draws the picture with its top left corner at (x, y), stretched to
    /// width by height: width and height -1 draw at the picture's own size.
    void DrawImage(image* picture, int x, int y, int width, int height);
    /// As DrawImage(image*, int, int, int, int).
    void DrawImage(image& picture, int x, int y, int width, int height);

    /// Double buffering: drawing goes to an off-screen buffer until
    /// UpdateBuffer. Returns the previous setting.
    bool SetBuffering(bool on);
    /// Shows the buffer's drawing on the screen.
    void UpdateBuffer();

private:
    friend struct WindowTestAccess;
    friend struct WindowEvents;  // the input half of the window procedure

    void SelectDrawStyle(int style);
    void RestoreDrawStyle();
    void SelectFont();
    void RestoreFont();
    void ClickToCloseWait();

    const void* hInstance;
    std::unique_ptr<plat::WindowClass> wndClass;  // held apart: its type is the platform's
    plat::WindowHandle hwndWindow;
    plat::Surface* dcActive;
    plat::Surface* dcScreen;
    plat::Object* bmapBuffer;
    plat::Object* bmapOriginal;
    plat::Object* penObject;
    plat::Object* brshObject;
    plat::Object* fontObject;
    plat::Object* penSaved;
    plat::Object* brshSaved;
    plat::Object* fontSaved;
    color brshColor;
    color penColor;
    int penWidth;
    int iWidth;
    int iHeight;
    bool bBuffering;
    int iMouseX;
    int iMouseY;
    std::deque<KeyEvent> keyQueue;
    std::deque<ClickEvent> clickQueue;
    int bLeftDown;
    int bRightDown;
    bool bPointerEvents;
    std::deque<PointerEvent> pointerQueue;
    bool bCloseAsEscape;
};

/// Whether the last window waits for a click before it goes; initially true.
LUMENKIT_API extern bool bClickToClose;

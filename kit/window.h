// The kit's window: one desktop window with a fixed-size drawing area, its
// key and click queues, its pen, brush and font, and an optional off-screen
// buffer. Every operation handles at most one pending desktop message first,
// so a program keeps its window alive just by using it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "kit/colors.h"

class image;

// The platform's window, surface and object types, opaque here: only the
// window's private part (kit/window/) sees the platform interface.
namespace plat {
struct Window;
struct Surface;
struct Object;
struct WindowClass;
using WindowHandle = Window*;
}  // namespace plat

enum KeyKind : int {
    KEY_NONE = 0,
    KEY_CHARACTER = 1,
    KEY_NAVIGATION = 2,
    KEY_FUNCTION = 3,
    KEY_ESCAPE = 4,
};

struct KeyEvent {
    KeyKind kind;
    char key;
};

enum ClickKind : int {
    CLICK_LEFT = 1,
    CLICK_RIGHT = 2,
};

struct ClickEvent {
    ClickKind kind;
    int x;
    int y;
};

enum DrawStyle : int {
    FILLED = 1,
    FRAME = 2,
    INVERTED = 3,
};

// Bits that combine by adding.
enum FontStyle : int {
    STYLE_PLAIN = 0,
    STYLE_BOLD = 1,
    STYLE_ITALIC = 2,
    STYLE_UNDERLINE = 4,
};

enum FontFamily : int {
    FAMILY_DEFAULT = 0,
    FAMILY_MONOSPACE = 1,
    FAMILY_SERIF = 2,
    FAMILY_HANDWRITING = 3,
    FAMILY_SANS = 4,
};

class window {
public:
    // As x: the desktop places the window.
    static constexpr int DEFAULT_POSITION = -2147483647 - 1;

    // A drawing area of width by height at (x, y); DEFAULT_POSITION as x lets
    // the desktop place it.
    window(int width, int height, int x, int y);
    // Destroying a live window ends the program with status 0; the last one
    // first waits for a click when click-to-close is on.
    ~window();
    window(const window&) = delete;
    window& operator=(const window&) = delete;

    void SetCaption(const char* text);
    void SetCaption(std::string text);
    int ClientWidth();
    int ClientHeight();

    // Handles at most one pending desktop message of this window.
    void PumpOneMessage();

    // Input.
    KeyKind PollKey(char& key);
    KeyKind AwaitKey(char& key);
    ClickKind AwaitClick(int& x, int& y);
    void DiscardKeys();
    void DiscardClicks();
    // Process-wide; returns the previous setting.
    bool SetClickToClose(bool on);
    // The kit's own key repeat instead of the desktop's, process-wide, off at
    // first: every held key repeats, several at once. Returns the previous setting.
    bool SetKeyRepeat(bool own);
    // Frames (and the kit's key repeat) last factor times the display's
    // refresh period, between 1/240 s and 1/4 s. Process-wide; does not pump.
    void SetFrameScale(double factor);
    // Whole-number scaling, process-wide, off at first. Off, a window opens
    // with exactly its drawing area's size at the position asked for, and is
    // shown unscaled. On, windows open at the largest whole-number multiple
    // that fits the desktop (moved only as far as needed to stay on it) and
    // can be resized, the picture always at the largest whole scale that
    // fits. Windows already open are sized again; LUMEN_SCALE=N fixes the
    // scale either way. Static, so it can come before the first window; does
    // not pump. Returns the previous setting.
    static bool SetScaling(bool on);

    // Drawing state; the setters return the previous colour.
    color SetPen(color c, int width);
    color SetPen(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int width);
    color SetBrush(color c);
    color SetBrush(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // style: FontStyle bits; family: a FontFamily code; face may be null.
    void SetFont(int size, int style, int family, const char* face);

    // Shapes and text. style is a DrawStyle; both corner sizes 0 give square corners.
    void DrawRectangle(int x1, int y1, int x2, int y2, int style, int cornerWidth,
                       int cornerHeight);
    void DrawString(int x, int y, const char* text);
    void DrawString(int x, int y, std::string text);
    void GetStringSize(int& width, int& height, const char* text);
    void GetStringSize(int& width, int& height, std::string text);

    // Pictures: width and height -1 draw at the picture's own size.
    void DrawImage(image* picture, int x, int y, int width, int height);
    void DrawImage(image& picture, int x, int y, int width, int height);

    // Double buffering; returns the previous setting.
    bool SetBuffering(bool on);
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
};

// Whether the last window waits for a click before it goes; initially true.
extern bool bClickToClose;

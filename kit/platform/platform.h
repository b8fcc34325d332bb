// Our window, message and 2-D drawing services: the one interface the kit's
// window stands on. Everything behind it (SDL2, FreeType, fontconfig) stays in
// kit/platform/. One thread only.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// A colour packed as red + 256 * green + 65536 * blue.
using ColorRef = std::uint32_t;

struct Window;
struct Surface;
struct Object;   // a pen, brush, font or bitmap
struct Region;
using WindowHandle = Window*;

// ---------------------------------------------------------------- messages

enum class MessageKind : std::uint8_t {
    KeyDown,       // code: virtual key
    KeyUp,         // code: virtual key
    Character,     // code: character, low 8 bits
    MouseMove,     // position
    LeftDown,      // position
    LeftUp,        // position
    RightDown,     // position
    RightUp,       // position
    MiddleDown,    // position
    MiddleUp,      // position
    Wheel,         // position; code: the wheel's steps as a signed number, away from the user positive
    CloseRequest,  // the user asked to close the window
    Destroy,       // sent synchronously from inside DestroyWindow
    Quit,
};

// Virtual-key numbers the kit reads from KeyDown messages.
enum VirtualKey : std::uint32_t {
    VK_BACKSPACE = 8,
    VK_TAB = 9,
    VK_ENTER = 13,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_PAGE_UP = 33,
    VK_PAGE_DOWN = 34,
    VK_END = 35,
    VK_HOME = 36,
    VK_LEFT = 37,
    VK_UP = 38,
    VK_RIGHT = 39,
    VK_DOWN = 40,
    VK_F1 = 112,  // F1 to F12 are 112 to 123
    VK_F12 = 123,
};

// Modifier keys held with a key, character, pointer or button message: bits.
enum Modifier : std::uint8_t { MOD_SHIFT = 1, MOD_CONTROL = 2, MOD_ALT = 4 };

struct Message {
    WindowHandle window = nullptr;
    MessageKind kind = MessageKind::Quit;
    std::uint32_t code = 0;
    // Pointer position: x in the low 16 bits, y in the high 16 bits, each
    // taken as unsigned, so a position left of or above the window reads near 65535.
    std::uint32_t position = 0;
    // For a KeyDown: the character that translation posts, or -1 for none.
    std::int32_t character = -1;
    std::uint8_t modifiers = 0;  // Modifier bits
};

// A position packed as messages carry it, and its two halves.
inline std::uint32_t PackPosition(int x, int y) {
    return std::uint32_t(std::uint16_t(x)) | std::uint32_t(std::uint16_t(y)) << 16;
}
inline int PositionX(const Message& m) { return int(m.position & 0xFFFFu); }
inline int PositionY(const Message& m) { return int(m.position >> 16); }

using WindowProcedure = long (*)(WindowHandle, const Message&);

// ----------------------------------------------------------------- windows

// Identifies the running program, like a module handle.
const void* ModuleHandle();

struct WindowClass {
    const char* name = nullptr;
    WindowProcedure procedure = nullptr;
    ColorRef background = 0xFFFFFF;  // what a new window shows until drawn on
};

// Registers a class; false when a class of that name exists already.
bool RegisterWindowClass(const WindowClass& windowClass);

// Frame sizes around the drawing area: the outer size of a window whose drawing
// area is w by h is (w + EdgeWidth, h + EdgeHeight + CaptionHeight - 1).
enum class Metric { EdgeWidth, EdgeHeight, CaptionHeight };
int SystemMetric(Metric metric);

// The x position that leaves the placement to the desktop.
inline constexpr int kDefaultPosition = -2147483647 - 1;

// Creates a hidden window of the given outer size; null when refused
// (no display, unknown class, or the test hook below).
WindowHandle CreateWindow(const char* className, const char* title, int x, int y,
                          int outerWidth, int outerHeight);
void ShowWindow(WindowHandle window);
// Whole-number scaling for the whole program (off at first): off, a desktop
// window has exactly its drawing area's size and the position asked for, and
// shows the picture unscaled; on, it opens at the largest whole-number
// multiple that fits the desktop, kept on it, and the picture is shown at the
// largest whole scale that fits the window. LUMEN_SCALE fixes the scale either
// way. Live windows are sized again. Returns the previous setting.
bool SetWholeNumberScaling(bool on);
bool SetWindowText(WindowHandle window, const char* text);
// Sends Destroy to the window's procedure before returning; false for null.
bool DestroyWindow(WindowHandle window);
// Default handling: a close request destroys the window; the rest is ignored.
long DefaultWindowProcedure(WindowHandle window, const Message& message);

// Removes the oldest pending message addressed to the window, if any. Never
// waits while one is pending; when the program waits for input it sleeps in
// the desktop's event wait (pump_timing.h says when).
bool PeekMessage(WindowHandle window, Message& out);
// A key-down with a character posts that character, taken before the next message.
void TranslateMessage(const Message& message);
long DispatchMessage(const Message& message);
void SetCapture(WindowHandle window);
void ReleaseCapture();

// ------------------------------------------------------------ held keys
// Game controllers arrive as keys: the d-pad and left stick as the arrows, the
// south button as the blank, Start as Enter, Back as Escape; held buttons repeat.

// Our own key repeat instead of the desktop's (off at first); returns the
// previous setting. While on, every held key repeats, each a fresh key-down
// with its character, and the desktop's repeats are dropped.
bool SetOwnKeyRepeat(bool own);
// The program has read every key it was given for the window (call when its
// own key queue is empty): held keys whose last repeat was unread may repeat again.
void NoteKeysRead(WindowHandle window);
// Key-downs of every key now down in the window are dropped until it is released.
void SilenceHeldKeys(WindowHandle window);
// Shown frames (and our key repeat) follow each other factor times the
// display's refresh period (1, the default: every refresh), kept between
// 1/240 s and 1/4 s; zero, negative or not a number is ignored. Headless
// nothing is paced.
void SetFramePeriodScale(double factor);

// ---------------------------------------------------------------- surfaces

enum class Stock { WhiteBrush, BlackBrush, HollowBrush, BlackPen };
enum class MixMode { Copy, Invert };
enum class BackgroundMode { Opaque, Transparent };
// Text alignment flags: left and top are 0.
inline constexpr std::uint32_t kAlignUpdateCurrentPosition = 1;
inline constexpr std::uint32_t kAlignError = 0xFFFFFFFFu;

struct FontDescription {
    int height = 0;           // cell height in pixels
    int weight = 400;         // 400 normal, 700 bold
    bool italic = false;
    bool underline = false;
    int family = 0;           // 0 any, 16 serif, 32 sans, 48 monospace, 64 cursive
    char faceName[32] = {};   // empty: choose by family
};

// The window's screen surface; null for a null window.
Surface* GetWindowSurface(WindowHandle window);
bool ReleaseWindowSurface(WindowHandle window, Surface* surface);
// A memory surface holding a 1 by 1 bitmap, like the given surface (which may be null).
Surface* CreateMemorySurface(Surface* like);
bool DeleteSurface(Surface* surface);

Object* CreateBitmap(Surface* like, int width, int height);
Object* CreatePen(int width, ColorRef color);  // inside-frame; width 0 draws 1 pixel
Object* CreateSolidBrush(ColorRef color);
Object* CreateFont(const FontDescription& description);
Object* GetStockObject(Stock which);
// Puts an object into a surface and returns the one of its kind it displaced;
// null when either is null.
Object* SelectObject(Surface* surface, Object* object);
// False for a stock object, a null one, or one still in a surface.
bool DeleteObject(Object* object);

ColorRef SetTextColor(Surface* surface, ColorRef color);
bool SetMixMode(Surface* surface, MixMode mode);
bool SetBackgroundMode(Surface* surface, BackgroundMode mode);
// Returns the previous alignment, or kAlignError.
std::uint32_t SetTextAlign(Surface* surface, std::uint32_t align);
bool MoveTo(Surface* surface, int x, int y);

// --------------------------------------------------------------- raster ops
// All clipped to the bitmap in the target surface. Right and bottom edges are
// exclusive; a rectangle is drawn with the surface's pen and brush and mix mode.

bool DrawRectangle(Surface* surface, int x1, int y1, int x2, int y2);
bool DrawRoundRectangle(Surface* surface, int x1, int y1, int x2, int y2,
                        int cornerWidth, int cornerHeight);
Region* CreateRoundRectRegion(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight);
bool InvertRegion(Surface* surface, const Region* region);
bool DeleteRegion(Region* region);

// Text in the surface's font and text colour; with kAlignUpdateCurrentPosition
// set, drawn at and advancing the current position instead of (x, y).
bool TextOut(Surface* surface, int x, int y, const char* text, int length);
bool GetTextExtent(Surface* surface, const char* text, int length, int& width, int& height);

// Copies width by height pixels from (sourceX, sourceY) of source to (x, y) of
// target. A copy onto a window's screen shows the window at once.
bool BlockCopy(Surface* target, int x, int y, int width, int height,
               Surface* source, int sourceX, int sourceY);

// 32-bit pixels, bytes blue, green, red, unused, rows top first, no padding.
struct PixelRows {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
};
// Copies the rows to (x, y) unscaled; returns the number of rows, 0 on failure.
int PutPixels(Surface* surface, int x, int y, const PixelRows& rows);
// Copies the rows scaled to width by height at (x, y), nearest sample;
// returns the number of rows, 0 on failure.
int StretchPixels(Surface* surface, int x, int y, int width, int height, const PixelRows& rows);
// The stages of a mixing transfer, as bits of BlendPixels's result. A failed
// stage leaves the later ones to run; the mix then goes over black, as a
// fresh bitmap holds.
enum BlendStage : unsigned {
    kBlendCopied = 1,    // the covered area taken from the surface: fails as BlockCopy would
    kBlendReadBack = 2,  // that area read for mixing: fails when ReadPixels is set to fail
    kBlendWritten = 4,   // the mixed pixels put back: fails as PutPixels would
    kBlendAllStages = 7,
};
// Mixes the rows over the surface at (x, y) unscaled, by each row pixel's
// fourth byte a: every colour byte becomes (row * a + below * (255 - a)) >> 8,
// below being the surface's pixel, or black when the copy or the read-back failed.
// One pass over the covered pixels; returns the bits of the stages that succeeded.
unsigned BlendPixels(Surface* surface, int x, int y, const PixelRows& rows);
// Reads the bitmap's rows into out (its width * height * 4 bytes); returns the
// number of rows read, 0 on failure.
int ReadPixels(Object* bitmap, std::uint8_t* out, int width, int height);

// -------------------------------------------------------------------- files

// The pixels WritePng is given: 4 bytes each, rows top first, no padding.
enum class PngPixels {
    Rgba,  // red, green, blue, alpha: written with the alpha
    Bgrx,  // blue, green, red, unused, as bitmaps hold them: written opaque, as RGB
};
// Writes width by height pixels as an 8-bit PNG file, default compression, no
// time or text chunks: the same pixels always give the same bytes. False with
// the reason in words in `why` (no pixels, the file, or libpng's message).
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* pixels, PngPixels layout,
              std::string& why);

// ------------------------------------------------------------------- audio

// Frames a second of the audio output.
inline constexpr int kAudioRate = 48000;
// The mix the audio output plays: fills `frames` frames of 16-bit stereo
// samples (left, right, left, ...) and returns how many frames the longest
// voice still has after them. The desktop's audio device calls it from a
// thread of its own.
using AudioSource = std::uint32_t (*)(std::int16_t* samples, int frames);
enum class AudioOutputKind {
    NotStarted,
    Opening,    // the desktop's audio device is being opened: voices wait in the mix meanwhile
    Device,     // the desktop's audio device, or the page's Web Audio, pulls as it plays
    Silent,     // no device: each shown frame pulls one frame period, heard by nobody
    Recording,  // LUMEN_AUDIO_RECORD: each shown frame pulls one frame period into that WAV file
};
// Starts the audio output pulling from the source; later calls do nothing.
// The desktop opens its device on a thread of its own, so that opening it
// (or failing to, with no sound card) never holds up the program's frames.
void StartAudioOutput(AudioSource source);
AudioOutputKind AudioOutput();
// Waits while the output is Opening; then the output.
AudioOutputKind AwaitAudioOutput();
// The program waits for input, or ends: in program time (Silent, Recording)
// the voices still playing play to their end now, so a recording holds every
// sound whole though no frame is shown while it waits. A device plays them
// as it goes.
void PlayVoicesOut();

// ------------------------------------------------------------- test hooks

namespace testing {
// While set, CreateWindow refuses every window.
void RefuseWindowCreation(bool refuse);
// Takes every event the desktop has ready into the message queue now.
void FlushDesktopEvents();
// Services that tests can make fail, so that every failure path is reachable.
// BlendPixels's stages answer to BlockCopy, ReadPixels and PutPixels.
enum class Call {
    ReleaseWindowSurface, DeleteSurface, DeleteObject, DrawRectangle, DrawRoundRectangle,
    InvertRegion, SetBackgroundMode, SetTextAlign, MoveTo, TextOut, GetTextExtent,
    BlockCopy, PutPixels, StretchPixels, ReadPixels,  // ReadPixels stays last
};
// The next `count` calls of that service fail; 0 clears it.
void FailCalls(Call call, int count);
// The desktop's id of a window (its SDL window id), for injecting desktop events.
std::uint32_t DesktopWindowId(WindowHandle window);
// The pixels of a window's screen (its drawing area), for reading back.
PixelRows ScreenPixels(WindowHandle window);
// Presents the window's screen now by its path, also headless, and returns
// what its desktop window then shows (the whole drawable); valid until the next call.
PixelRows DesktopPixels(WindowHandle window);
}  // namespace testing

}  // namespace plat

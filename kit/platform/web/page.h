// The page's side of the web platform (page_library.js): its input, its
// canvas and the program's sleeps, which hand control back to the browser.
#pragma once

#include <cstdint>

namespace plat::page {

// What an input event from the page is.
enum EventKind : int { kKeyDown = 1, kKeyUp = 2, kMouseMove = 3, kButtonDown = 4, kButtonUp = 5, kWheel = 6 };

// One input event: fields are kind, repeat, control, button (0 left, 1
// middle, 2 right), x and y (drawing-area pixels, negative left of or above
// the canvas), the modifiers (1 Shift, 2 Ctrl, 4 Alt) and a wheel's steps
// (away from the user positive).
enum Field : int { kKind, kRepeat, kControl, kButton, kX, kY, kModifiers, kWheelSteps, kFieldCount };
constexpr int kNameSize = 64;

// Gamepads with the standard mapping, read as they are now: per gamepad,
// whether it is there, its buttons (bit n for button n), and its left stick's
// x and y (-10000 to 10000).
enum PadField : int { kPadConnected, kPadButtons, kPadStickX, kPadStickY, kPadFieldCount };
constexpr int kMostGamepads = 4;
constexpr double kPadStickScale = 10000.0;

}  // namespace plat::page

extern "C" {
// Starts listening to the keyboard and the canvas's mouse.
void lumen_start_input();
// Takes the oldest input event into fields and its key value and code names;
// 0 when there is none.
int lumen_next_event(int* fields, char* key, char* code, int nameSize);
// Fills kMostGamepads times kPadFieldCount fields.
void lumen_read_gamepads(int* fields);
// Shows width by height RGBA pixels on the canvas.
void lumen_present(const std::uint8_t* rgba, int width, int height);
// Sleeps until an input event comes or the milliseconds pass.
void lumen_wait_for_input(int milliseconds);
// Sleeps until the browser's next animation frame.
void lumen_wait_for_frame();
void lumen_set_title(const char* title);
// While on, the mouse is followed outside the canvas too.
void lumen_set_capture(int on);
// Starts Web Audio at the page's first key or click: it then asks
// lumen_fill_audio for buffers of that many frames at that rate.
void lumen_start_audio(int frames, int rate);
}

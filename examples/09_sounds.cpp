// Example 9: sounds.
//
// A sound is read once from a WAV file; each Play starts a voice of it with a
// volume (0 silent, 1 as recorded) and a pan (-1 left, 0 both sides, 1 right),
// and returns the voice, which StopVoice stops. Voices mix on their own while
// the program goes on; SetMute silences them all.
// Keys 1 to 6 play the demo's sounds, the arrows set the pan (left, right)
// and the volume (up, down), the blank stops the last voice, m mutes, Escape
// ends. Run it with the demo folder as its argument:
//   09_sounds demo
#include <algorithm>
#include <cmath>
#include <deque>
#include <string>

#include "kit/sound.h"
#include "kit/window.h"

namespace {

constexpr const char* kNames[] = {"jump", "land", "brick", "win", "lose", "tick"};
constexpr int kSounds = 6;
constexpr int kBarLeft = 200;
constexpr int kBarWidth = 400;

struct Desk {
    double volume = 1.0;
    double pan = 0.0;
    bool muted = false;
    voice last = 0;
    std::deque<std::string> played;  // the latest, newest last
};

void Clear(window& w, int x1, int y1, int x2, int y2) {
    w.SetPen(LAVENDER, 0);
    w.SetBrush(LAVENDER);
    w.DrawRectangle(x1, y1, x2, y2, FILLED, 0, 0);
}

// One decimal, as "0.8" or "-0.5".
std::string Tenths(double value) {
    const long tenths = std::lround(value * 10);
    return (tenths < 0 ? "-" : "") + std::to_string(std::abs(tenths) / 10) + "." + std::to_string(std::abs(tenths) % 10);
}

// A bar from low to high with a knob at value.
void DrawBar(window& w, int y, const char* label, double value, double low, double high) {
    Clear(w, 20, y, 620, y + 40);
    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetFont(18, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(20, y + 8, std::string(label) + " " + Tenths(value));
    w.SetPen(SLATEBLUE, 1);
    w.SetBrush(WHITE);
    w.DrawRectangle(kBarLeft, y + 14, kBarLeft + kBarWidth, y + 26, FILLED, 12, 12);
    const int x = kBarLeft + int((value - low) / (high - low) * kBarWidth);
    w.SetPen(DARKORANGE, 2);
    w.SetBrush(ORANGE);
    w.DrawRectangle(x - 10, y + 6, x + 10, y + 34, FILLED, 20, 20);
}

void DrawPlayed(window& w, const Desk& desk) {
    Clear(w, 20, 240, 620, 470);
    w.SetPen(DARKSLATEGRAY, 0);
    w.SetFont(16, STYLE_PLAIN, FAMILY_MONOSPACE, nullptr);
    w.DrawString(20, 240, desk.muted ? "muted: voices go on unheard" : "playing aloud");
    for (std::size_t i = 0; i < desk.played.size(); ++i) w.DrawString(20, 270 + int(i) * 22, desk.played[i]);
}

void DrawAll(window& w, const Desk& desk) {
    DrawBar(w, 120, "volume", desk.volume, 0.0, 2.0);
    DrawBar(w, 170, "pan", desk.pan, -1.0, 1.0);
    DrawPlayed(w, desk);
}

void Note(Desk& desk, const std::string& line) {
    desk.played.push_back(line);
    if (desk.played.size() > 8) desk.played.pop_front();
}

void Play(Desk& desk, sound& chosen, const char* name) {
    desk.last = chosen.Play(desk.volume, desk.pan);
    Note(desk, std::string(name) + ": voice " + std::to_string(desk.last) + ", volume " + Tenths(desk.volume) +
                   ", pan " + Tenths(desk.pan));
}

// The arrows move the pan and the volume a tenth at a time.
void Adjust(Desk& desk, char arrow) {
    if (arrow == 4) desk.pan = std::max(-1.0, desk.pan - 0.1);
    if (arrow == 6) desk.pan = std::min(1.0, desk.pan + 0.1);
    if (arrow == 8) desk.volume = std::min(2.0, desk.volume + 0.1);
    if (arrow == 2) desk.volume = std::max(0.0, desk.volume - 0.1);
}

void Apply(Desk& desk, sound* sounds, KeyKind kind, char key) {
    if (kind == KEY_NAVIGATION) Adjust(desk, key);
    if (kind != KEY_CHARACTER) return;
    if (key >= '1' && key < '1' + kSounds) Play(desk, sounds[key - '1'], kNames[key - '1']);
    if (key == ' ') Note(desk, "stopped voice " + std::to_string(desk.last) + (StopVoice(desk.last) ? "" : " (it had ended)"));
    if (key == 'm') SetMute(desk.muted = !desk.muted);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "demo";
    sound sounds[kSounds];
    for (int i = 0; i < kSounds; ++i) sounds[i].Open(folder + "/sounds/" + kNames[i] + ".wav");

    window w(640, 480, 80, 60);
    w.SetCaption("Sounds");
    Clear(w, 0, 0, 640, 480);
    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetFont(20, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(20, 20, "1 jump  2 land  3 brick  4 win  5 lose  6 tick");
    w.SetFont(16, STYLE_PLAIN, FAMILY_SANS, nullptr);
    w.DrawString(20, 56, "arrows: pan and volume   blank: stop the last voice");
    w.DrawString(20, 80, "m: mute   Escape: end");

    Desk desk;
    DrawAll(w, desk);
    char key = 0;
    for (KeyKind kind = w.AwaitKey(key); kind != KEY_ESCAPE; kind = w.AwaitKey(key)) {
        Apply(desk, sounds, kind, key);
        DrawAll(w, desk);
    }
    return 0;  // the last window waits for a click before it goes
}

// "Sound off" or "Sound on" in the window's top-right corner, drawn over the
// frames for about a second and a half after the mute key. Counted in
// frames, not clock time, so a replay draws it on the same frames each run;
// a run that never mutes draws nothing of it.
#pragma once

#include "kit/window.h"

class MuteMark {
public:
    // A second and a half of frames at the 60 a second the game is paced to.
    static constexpr int kFrames = 90;

    // Starts showing the sound's new state.
    void Show(bool muted);
    // Draws the mark over the frame in the buffer while it lasts, counting
    // the frame. The pen's and brush's colours are kept; the font is the
    // mark's, as every screen that writes sets its own.
    void DrawOver(window& win);

private:
    int framesLeft = 0;
    bool soundOff = false;
};

// Example 7: animation with double buffering.
//
// With buffering on, every draw goes to an off-screen picture and nothing
// reaches the screen until UpdateBuffer copies it across, so a frame that is
// cleared and drawn again never flickers. UpdateBuffer also paces the frames
// to the display. PollKey checks for a key without waiting: any key stops.
#include <string>

#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kRadius = 22;

struct Ball {
    int x, y;    // centre
    int dx, dy;  // pixels a frame
    color paint;
};

// Moves a ball one frame, bouncing off the edges of the window.
void Move(Ball& ball) {
    ball.x += ball.dx;
    ball.y += ball.dy;
    if (ball.x < kRadius || ball.x > kWidth - kRadius) ball.dx = -ball.dx;
    if (ball.y < kRadius || ball.y > kHeight - kRadius) ball.dy = -ball.dy;
}

// Sixteen bands from dark to light blue make a sky.
void DrawSky(window& w) {
    for (int band = 0; band < 16; ++band) {
        color shade(std::uint8_t(20 + band * 8), std::uint8_t(40 + band * 10), std::uint8_t(90 + band * 10));
        w.SetPen(shade, 0);
        w.SetBrush(shade);
        w.DrawRectangle(0, band * 30, kWidth, band * 30 + 30, FILLED, 0, 0);
    }
}

void DrawBall(window& w, const Ball& ball) {
    w.SetPen(WHITE, 2);
    w.SetBrush(ball.paint);
    w.DrawRectangle(ball.x - kRadius, ball.y - kRadius, ball.x + kRadius, ball.y + kRadius, FILLED,
                    2 * kRadius, 2 * kRadius);
}

void DrawCaption(window& w, int frame) {
    w.SetPen(WHITE, 0);
    w.SetFont(18, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(16, 12, "Frame " + std::to_string(frame) + " - press any key to stop");
}

}  // namespace

int main() {
    window w(kWidth, kHeight, 80, 60);
    w.SetCaption("Animation");
    w.SetBuffering(true);

    Ball balls[] = {
        {100, 100, 5, 3, TOMATO},  {300, 200, -4, 5, GOLD},     {500, 120, 3, -6, LIMEGREEN},
        {200, 380, -6, -4, ORCHID}, {420, 330, 7, 2, DEEPSKYBLUE}, {560, 420, -3, -3, DARKORANGE},
    };
    char key = 0;
    for (int frame = 1; w.PollKey(key) == KEY_NONE; ++frame) {
        DrawSky(w);
        for (Ball& ball : balls) {
            Move(ball);
            DrawBall(w, ball);
        }
        DrawCaption(w, frame);
        w.UpdateBuffer();  // show the finished frame
    }
    return 0;  // the last window waits for a click before it goes
}

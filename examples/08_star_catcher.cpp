// Example 8: a tiny game, Star Catcher.
//
// Stars fall down eight lanes; move the basket with the Left and Right arrows
// (or "a" and "d") to catch them. Three stars missed and the game is over.
// Everything earlier examples showed comes together: a frame loop that polls
// one key, updates the game and draws it double-buffered.
#include <deque>
#include <string>

#include "kit/window.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
constexpr int kLanes = 8;
constexpr int kLaneWidth = kWidth / kLanes;
constexpr int kTop = 40;         // where a star appears
constexpr int kBasketTop = 410;  // a star this low is caught or lost
constexpr int kFall = 4;         // pixels a frame
constexpr int kSpawnEvery = 30;  // frames
constexpr int kLives = 3;

struct Star {
    int lane;
    int y;
};

struct Game {
    int basketLane = kLanes / 2;
    int score = 0;
    int misses = 0;
    int frame = 0;
    unsigned seed = 2024;  // the same stars every game
    std::deque<Star> stars;  // oldest, and so lowest, first
};

// A small random number generator, so every game falls the same way.
int NextLane(Game& game) {
    game.seed = game.seed * 1103515245u + 12345u;
    return int((game.seed >> 16) % kLanes);
}

// Left and Right arrows come as KEY_NAVIGATION 4 and 6.
void Steer(Game& game, KeyKind kind, char key) {
    bool left = (kind == KEY_NAVIGATION && key == 4) || (kind == KEY_CHARACTER && key == 'a');
    bool right = (kind == KEY_NAVIGATION && key == 6) || (kind == KEY_CHARACTER && key == 'd');
    if (left && game.basketLane > 0) --game.basketLane;
    if (right && game.basketLane < kLanes - 1) ++game.basketLane;
}

// One frame of play: maybe a new star, every star falls, low stars count.
void Step(Game& game) {
    if (game.frame++ % kSpawnEvery == 0) game.stars.push_back({NextLane(game), kTop});
    for (Star& star : game.stars) star.y += kFall;
    while (!game.stars.empty() && game.stars.front().y >= kBasketTop) {
        if (game.stars.front().lane == game.basketLane) ++game.score;
        else ++game.misses;
        game.stars.pop_front();
    }
}

int LaneCentre(int lane) { return lane * kLaneWidth + kLaneWidth / 2; }

void DrawCircle(window& w, int x, int y, int radius) {
    w.DrawRectangle(x - radius, y - radius, x + radius, y + radius, FILLED, 2 * radius, 2 * radius);
}

void DrawField(window& w) {
    w.SetPen(MIDNIGHTBLUE, 0);
    w.SetBrush(MIDNIGHTBLUE);
    w.DrawRectangle(0, 0, kWidth, kHeight, FILLED, 0, 0);
    // Small dots scattered by a fixed rule make a night sky.
    w.SetPen(LIGHTSTEELBLUE, 0);
    w.SetBrush(LIGHTSTEELBLUE);
    for (int i = 0; i < 40; ++i) {
        int x = (i * 233) % kWidth, y = kTop + (i * i * 29 + i * 7) % 360;
        w.DrawRectangle(x, y, x + 2, y + 2, FILLED, 0, 0);
    }
    w.SetPen(DARKSLATEBLUE, 0);
    w.SetBrush(DARKSLATEBLUE);
    for (int lane = 1; lane < kLanes; ++lane)
        w.DrawRectangle(lane * kLaneWidth, kTop, lane * kLaneWidth + 1, kBasketTop + 30, FILLED, 0, 0);
    w.SetPen(DARKGREEN, 0);
    w.SetBrush(FORESTGREEN);
    w.DrawRectangle(0, kBasketTop + 30, kWidth, kHeight, FILLED, 0, 0);
}

void DrawStars(window& w, const Game& game) {
    w.SetPen(ORANGE, 2);
    w.SetBrush(GOLD);
    for (const Star& star : game.stars) DrawCircle(w, LaneCentre(star.lane), star.y, 12);
    w.SetPen(WHITE, 0);
    w.SetBrush(LIGHTYELLOW);
    for (const Star& star : game.stars) DrawCircle(w, LaneCentre(star.lane) - 4, star.y - 4, 3);
}

void DrawBasket(window& w, const Game& game) {
    int x = LaneCentre(game.basketLane);
    w.SetPen(SADDLEBROWN, 3);
    w.SetBrush(PERU);
    w.DrawRectangle(x - 32, kBasketTop, x + 32, kBasketTop + 28, FILLED, 14, 14);
    w.SetBrush(BURLYWOOD);
    w.DrawRectangle(x - 36, kBasketTop - 4, x + 36, kBasketTop + 6, FILLED, 6, 6);
}

// The score on the left, a heart (a red dot) for every life left on the right.
void DrawScore(window& w, const Game& game) {
    w.SetPen(WHITE, 0);
    w.SetFont(22, STYLE_BOLD, FAMILY_SANS, nullptr);
    w.DrawString(12, 8, "Stars: " + std::to_string(game.score));
    w.SetPen(DARKRED, 1);
    w.SetBrush(RED);
    for (int life = 0; life < kLives - game.misses; ++life) DrawCircle(w, kWidth - 24 - life * 30, 22, 10);
}

void DrawGame(window& w, const Game& game) {
    DrawField(w);
    DrawStars(w, game);
    DrawBasket(w, game);
    DrawScore(w, game);
}

// Text centred across the window, measured with GetStringSize.
void DrawCentred(window& w, int y, const std::string& text) {
    int width = 0, height = 0;
    w.GetStringSize(width, height, text);
    w.DrawString((kWidth - width) / 2, y, text);
}

void DrawGameOver(window& w, const Game& game) {
    w.SetPen(GOLD, 4);
    w.SetBrush(DARKSLATEBLUE);
    w.DrawRectangle(120, 150, 520, 320, FILLED, 30, 30);
    w.SetPen(WHITE, 0);
    w.SetFont(48, STYLE_BOLD, FAMILY_SERIF, nullptr);
    DrawCentred(w, 170, "Game over");
    w.SetFont(24, STYLE_PLAIN, FAMILY_SANS, nullptr);
    DrawCentred(w, 234, "You caught " + std::to_string(game.score) + (game.score == 1 ? " star" : " stars"));
    w.SetFont(16, STYLE_ITALIC, FAMILY_SANS, nullptr);
    DrawCentred(w, 280, "Press any key");
}

}  // namespace

int main() {
    window w(kWidth, kHeight, 80, 60);
    w.SetCaption("Star Catcher");
    w.SetClickToClose(false);  // the game ends on a key, not a click
    w.SetBuffering(true);

    Game game;
    char key = 0;
    while (game.misses < kLives) {
        KeyKind kind = w.PollKey(key);
        if (kind == KEY_ESCAPE) break;
        Steer(game, kind, key);
        Step(game);
        DrawGame(w, game);
        w.UpdateBuffer();
    }
    DrawGameOver(w, game);
    w.UpdateBuffer();
    w.DiscardKeys();
    w.AwaitKey(key);
    return 0;
}

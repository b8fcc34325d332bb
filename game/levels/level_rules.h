// The game's movement and tile rules, with no window: the player's position
// and jump counter, one key's effect, the move of a frame and the look under
// the feet. The game's Level, the solver and the level checker all play by these.
#pragma once

#include <cstdint>

namespace rules {

// Tile letters that carry a rule; every other letter is passable scenery.
inline constexpr char kBrick = 'B';     // solid; breaks when hit from below
inline constexpr char kWall = 'W';      // solid
inline constexpr char kGoal = 'G';      // entering it wins
inline constexpr char kTrap = 'T';      // entering it loses
inline constexpr char kBroken = 'F';    // what a broken brick becomes
inline constexpr char kScenery = 'S';   // passable and only drawn, as every letter without a rule is
inline constexpr char kFallback = 'e';  // the fallback tile of indices outside the set

// Every level starts with the window's centre over the middle of this cell.
inline constexpr int kStartColumn = 1;
inline constexpr int kStartRow = 8;

inline bool IsSolid(char letter) { return letter == kBrick || letter == kWall; }

// The jump counter:
//   -1            falling: each frame moves the player one step down;
//    0            standing on a solid tile: the jump key starts a rise;
//    1 to length-1 rising: each frame moves one step up and counts on; at
//                 the jump length the rise ends and the player falls again.
inline constexpr std::int16_t kFalling = -1;
inline constexpr std::int16_t kStanding = 0;

// The player: the grid's offsets in the window (the player stays at the
// window's centre and the grid scrolls under it) and the jump counter.
struct Player {
    std::int32_t offsetX = 284;  // window x of the grid's left edge
    std::int32_t offsetY = 36;   // window y of the grid's top edge
    std::int16_t jump = kFalling;

    bool operator==(const Player& other) const {
        return offsetX == other.offsetX && offsetY == other.offsetY && jump == other.jump;
    }
};

// The measures and keys of play: those of the 640 by 480 game window unless
// a Level gives its own.
struct Settings {
    int centreX = 320;
    int centreY = 240;
    int tileWidth = 24;
    int tileHeight = 24;
    int stepSize = 12;
    int jumpLength = 8;
    char downKey = 'k';
    char leftKey = 'j';
    char rightKey = 'l';
    char jumpKey = ' ';
};

enum class Outcome { Playing, Won, Lost };

// The grid as the rules see it.
class Field {
public:
    virtual int Columns() const = 0;
    virtual int Rows() const = 0;
    virtual char LetterAt(int column, int row) const = 0;
    // Turns the brick of the cell into what a broken brick becomes.
    virtual void BreakBrick(int column, int row) = 0;

    bool Inside(int column, int row) const { return column >= 0 && column < Columns() && row >= 0 && row < Rows(); }

protected:
    ~Field() = default;
};

// The column and row of the window's centre; divisions truncate toward zero.
int PlayerColumn(const Player& player, const Settings& settings);
int PlayerRow(const Player& player, const Settings& settings);

// A key read in a frame: "k", "j", "l" step down, left, right; the jump key
// starts a rise from standing. Any other key moves nothing.
void TakeKey(Player& player, char key, const Settings& settings);

// The rise or fall step, the grid's bounds, the tile under the centre (a
// solid one puts the player back at `previous`), and a brick directly above
// a rising player breaking.
Outcome Move(Player& player, const Player& previous, Field& field, const Settings& settings);

// Stands on a solid tile one step below the centre, falls over anything
// else; a rising player or a point outside the grid changes nothing.
void ProbeGround(Player& player, const Field& field, const Settings& settings);

// One whole frame for one key (0 for none): key, move, look under the feet.
Outcome Step(Player& player, char key, Field& field, const Settings& settings = Settings());

}  // namespace rules

// The game's movement and tile rules for one frame, as a pure function of the
// player's state and the key read in that frame, for checking and solving
// levels without a window. The window is 640 x 480 and tiles are 24 x 24.
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "level/level_grid.h"

namespace levels {

inline constexpr int kMaxBricks = 256;

enum class Outcome { Playing, Won, Lost };

struct PlayerState {
    int offsetX = 284;  // the grid's left edge in the window
    int offsetY = 36;   // the grid's top edge in the window
    int jump = -1;      // -1 falling, 0 standing, 1 to 7 rising
    std::bitset<kMaxBricks> broken;  // bricks broken so far, by brick number

    bool operator==(const PlayerState& o) const {
        return offsetX == o.offsetX && offsetY == o.offsetY && jump == o.jump && broken == o.broken;
    }
};

struct PlayerStateHash {
    std::size_t operator()(const PlayerState& s) const;
};

// A level's grid with its bricks numbered, so a state can say which are broken.
class RulesModel {
public:
    // False when the grid has more bricks than a state can track.
    bool Load(const LevelGrid& grid);
    // Plays one frame: the key read (0 for none; 'j', 'l', 'k' or ' '),
    // then the move, the tile rules and the ground probe.
    Outcome Frame(PlayerState& state, char key) const;

private:
    char Letter(const PlayerState& state, int column, int row) const;
    void Move(PlayerState& state, int previousX, int previousY, Outcome& outcome) const;
    void ProbeGround(PlayerState& state) const;

    LevelGrid grid;
    std::vector<int> brickNumber;  // per cell, -1 for cells that are no brick
};

// The player's column or row for a grid edge at `offset` in the window
// whose centre lies at `centre`; divisions truncate toward zero.
inline int CellAt(int centre, int offset) { return (centre - offset) / 24; }

}  // namespace levels

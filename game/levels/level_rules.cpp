/*
 * Plays one frame of the game in a fixed order: the key, the move with its collisions, then the
 * look under the feet. The player stays at the window's centre, so each step changes the grid's
 * offsets and the cell is worked out from them. The jump counter carries a rise or fall from one
 * frame to the next.
 */
#include "game/levels/level_rules.h"

namespace rules {

int PlayerColumn(const Player& player, const Settings& settings) {
    // At the start this is (320 - 284) / 24 = 1.
    return (settings.centreX - player.offsetX) / settings.tileWidth;
}

int PlayerRow(const Player& player, const Settings& settings) {
    return (settings.centreY - player.offsetY) / settings.tileHeight;
}

// Every key code the key matches acts; adding to offsetX moves the player left.
void TakeKey(Player& player, char key, const Settings& settings) {
    if (key == settings.downKey) player.offsetY -= settings.stepSize;
    if (key == settings.leftKey) player.offsetX += settings.stepSize;
    if (key == settings.rightKey) player.offsetX -= settings.stepSize;
    // Move sees the 1 in the same frame, so the first step up comes at once.
    if (key == settings.jumpKey && player.jump == kStanding) player.jump = 1;
}

// The brick above is looked at even when a solid tile undid the move.
Outcome Move(Player& player, const Player& previous, Field& field, const Settings& settings) {
    if (player.jump > 0) {
        player.offsetY += settings.stepSize;
        ++player.jump;
    }
    // With length 8 the counter makes seven steps up, but the seventh also turns to falling and is
    // undone by the line below: 6 steps of 12 pixels, or three tiles.
    if (player.jump == settings.jumpLength) player.jump = kFalling;
    if (player.jump < 0) player.offsetY -= settings.stepSize;
    const int column = PlayerColumn(player, settings);
    const int row = PlayerRow(player, settings);
    // LetterAt is not asked about a cell outside the grid.
    if (!field.Inside(column, row)) return Outcome::Lost;
    Outcome outcome = Outcome::Playing;
    const char letter = field.LetterAt(column, row);
    if (IsSolid(letter)) {
        // Only the offsets go back; the jump counter keeps its new value.
        player.offsetX = previous.offsetX;
        player.offsetY = previous.offsetY;
    } else if (letter == kGoal) {
        outcome = Outcome::Won;
    } else if (letter == kTrap) {
        outcome = Outcome::Lost;
    }
    if (row - 1 >= 0 && field.LetterAt(column, row - 1) == kBrick && player.jump > 0) {
        field.BreakBrick(column, row - 1);
        player.jump = kFalling;
    }
    return outcome;
}

void ProbeGround(Player& player, const Field& field, const Settings& settings) {
    Player feet = player;
    feet.offsetY -= settings.stepSize;
    const int column = PlayerColumn(feet, settings);
    const int row = PlayerRow(feet, settings);
    if (!field.Inside(column, row) || player.jump > 0) return;
    player.jump = IsSolid(field.LetterAt(column, row)) ? kStanding : kFalling;
}

Outcome Step(Player& player, char key, Field& field, const Settings& settings) {
    // Copied before the key acts, so a solid tile undoes the sideways step together with the rise
    // or fall.
    const Player previous = player;
    TakeKey(player, key, settings);
    const Outcome outcome = Move(player, previous, field, settings);
    ProbeGround(player, field, settings);
    return outcome;
}

}  // namespace rules

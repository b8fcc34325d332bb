// The game's sounds: read from the game folder's sounds/ (a folder without
// them plays silently), heard unless muted. "m" mutes and unmutes;
// LUMEN_MUTE=1 starts muted.
#pragma once

enum class GameSound { Jump, Land, Brick, Win, Lose, Tick };

// The key that mutes and unmutes.
inline constexpr char kMuteKey = 'm';

// Reads the sounds that are there, once; later calls do nothing.
void LoadGameSounds();
void PlayGameSound(GameSound which);
// Mutes or unmutes; true when muted now.
bool ToggleMute();

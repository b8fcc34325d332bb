// Rule situations shared by the game's Level tests and the solver's rules
// tests, so the Level and the model the solver and checker use are held to
// the same table.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/play/level.h"

namespace rulecases {

// Rows of tile letters. Each character is the letter of an entry of the tile
// set `tiles` (its index is its place there); 'P' is entry 0 and marks the
// player's start; '?' is an index past the set, which shows the fallback tile.
inline std::string LevelTextFromMap(const std::vector<std::string>& map, const std::string& tiles) {
    std::ostringstream text;
    text << map[0].size() << ' ' << map.size() << '\n';
    for (const std::string& row : map) {
        for (char letter : row) {
            const std::size_t index = letter == 'P' ? 0 : letter == '?' ? 999 : tiles.find(letter);
            text << index << ' ';
        }
        text << '\n';
    }
    text << tiles.size() << '\n';
    for (std::size_t i = 0; i < tiles.size(); ++i) text << "tile" << i << ".png " << tiles[i] << '\n';
    return text.str();
}

// The player's offsets with its centre in the middle of the map's 'P' cell.
inline rules::Player StartOnMap(const std::vector<std::string>& map) {
    rules::Player player;
    for (std::size_t r = 0; r < map.size(); ++r) {
        const std::size_t c = map[r].find('P');
        if (c == std::string::npos) continue;
        player.offsetX = 320 - (int(c) * 24 + 12);
        player.offsetY = 240 - (int(r) * 24 + 12);
    }
    return player;
}

struct RuleCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;  // one per frame; '.' none
    int dx;            // the player's movement, right and down positive
    int dy;
    int jump;
    LevelState outcome;     // by the rules
    LevelState levelState;  // the Level's state, which also knows the quit key
};

inline void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<RuleCase> kFinalStates = {
    {"falls_until_standing_on_a_brick", {".P.", "...", "...", "BBB"}, ".B", "......", 0, 48, 0, PLAYING, PLAYING},
    {"falls_until_standing_on_a_wall", {".P.", "...", "...", "WWW"}, ".W", "......", 0, 48, 0, PLAYING, PLAYING},
    {"falls_through_scenery_F_and_fallback_off_the_grid", {"P", "s", "F", "?"}, ".sF", ".......", 0, 84, -1, LOST,
     LOST},
    {"down_key_moves_12_pixels", {"P", ".", ".", "W"}, ".W", "k", 0, 24, -1, PLAYING, PLAYING},
    {"down_key_into_a_wall_is_undone", {"P", "W"}, ".W", "k", 0, 0, 0, PLAYING, PLAYING},
    {"left_and_right_keys_move_12_pixels", {"...P...", "WWWWWWW"}, ".W", ".jjl", -12, 0, 0, PLAYING, PLAYING},
    {"capital_letters_do_nothing", {"...P...", "WWWWWWW"}, ".W", ".JKL", 0, 0, 0, PLAYING, PLAYING},
    {"walking_into_a_wall_is_undone", {"PW", "WW"}, ".W", ".l", 0, 0, 0, PLAYING, PLAYING},
    {"walking_into_a_goal_wins", {"PG", "WW"}, ".WG", ".l", 12, 0, 0, WON, WON},
    {"walking_into_a_trap_loses", {"PT", "WW"}, ".WT", ".l", 12, 0, 0, LOST, LOST},
    {"falling_onto_a_trap_loses", {"P", ".", "T"}, ".T", "...", 0, 36, -1, LOST, LOST},
    {"left_edge_12_pixels_past_still_plays", {"P..", "WWW"}, ".W", ".jj", -24, 0, 0, PLAYING, PLAYING},
    {"left_edge_24_pixels_past_loses", {"P..", "WWW"}, ".W", ".jjj", -36, 0, 0, LOST, LOST},
    {"right_edge_loses_at_once", {"..P", "WWW"}, ".W", ".l", 12, 0, 0, LOST, LOST},
    {"brick_above_breaks_into_F_and_the_player_falls", {"...", ".B.", ".P.", "WWW"}, ".BWF", ". ..", 0, 0, 0,
     PLAYING, PLAYING},
    {"broken_brick_without_F_is_passable", {".G.", ".B.", ".P.", "WWW"}, ".BWG", ". .... ...", 0, -48, 5, WON,
     WON},
};

struct TraceCase {
    const char* name;
    std::vector<std::string> map;
    std::string tiles;
    std::string keys;
    std::vector<int> dy;  // after each frame, down positive
};

inline void PrintTo(const TraceCase& c, std::ostream* out) { *out << c.name; }

inline const std::vector<std::string> kOpenSky = {"...", "...", "...", "...", ".P.", "WWW"};
inline const std::vector<int> kJumpTrace = {0, -12, -24, -36, -48, -60, -72, -72, -60, -48, -36, -24, -12, 0, 0};

inline const std::vector<TraceCase> kTraces = {
    {"jump_rises_72_pixels_then_falls_back", kOpenSky, ".W", ". .............", kJumpTrace},
    {"jump_key_while_rising_is_ignored", kOpenSky, ".W", ".  ... ........", kJumpTrace},
    {"jump_key_while_falling_is_ignored_and_not_remembered", kOpenSky, ".W", ". .......   ...", kJumpTrace},
    {"no_jump_while_falling_from_the_start", {".P.", "...", "WWW"}, ".W", "  ..", {12, 24, 24, 24}},
    {"wall_above_stops_the_rise", {"...", ".W.", ".P.", "WWW"}, ".W", ". ........",
     {0, -12, -12, -12, -12, -12, -12, -12, 0, 0}},
    {"brick_above_breaks_and_the_player_falls_back", {"...", ".B.", ".P.", "WWW"}, ".BWF", ". ..", {0, -12, 0, 0}},
};

}  // namespace rulecases

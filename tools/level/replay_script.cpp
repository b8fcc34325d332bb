#include "level/replay_script.h"

#include <sstream>

namespace levels {

namespace {

// The script's "key <vk> <char>" for a key of the notation.
const char* KeyEvent(char key) {
    switch (key) {
        case 'j': return "key 74 106";
        case 'l': return "key 76 108";
        case 'k': return "key 75 107";
        case '^': return "key 32 32";
        default: return nullptr;
    }
}

}  // namespace

// Show 1 is the start message: its first peek discards keys, the second
// brings the Enter that dismisses it. Frame f ends with show f + 1. A key
// pressed at the first peek after show f - 1 becomes a character while frame
// f - 1 draws, and frame f's poll reads it; frame 2's key would come during
// the start message, so frames 1 and 2 take none. The win in the last frame,
// n, is followed by "You Won!" at show n + 2, one more frame, then the next
// screen that waits for a key: the ending when the level is the list's last,
// the next level's start message otherwise. Escape there ends the game.
std::string ReplayScript(const std::string& level, const std::string& keys) {
    const std::size_t wonShow = keys.size() + 2;
    std::ostringstream out;
    out << "# The solution of " << level << ": " << keys << "\n";
    out << "# won-message-show: " << wonShow << "\n";
    out << "1 2 key 13 13\n";
    for (std::size_t frame = 3; frame <= keys.size(); ++frame)
        if (const char* event = KeyEvent(keys[frame - 1])) out << frame - 1 << " 1 " << event << "\n";
    out << wonShow << " 2 key 13 13\n";
    out << wonShow + 2 << " 2 key 27 27\n";
    return out.str();
}

}  // namespace levels

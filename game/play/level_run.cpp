/*
 * Plays whole frames until the level's state or the caller ends the run.
 */
#include "game/play/level_run.h"

RunEnd PlayFrames(Level& level, const std::function<bool()>& stop) {
    for (;;) {
        GridOffsets previous;
        level.ReadInput(previous);
        level.Move(previous);
        level.ProbeGround();
        level.DrawFrame();
        if (level.State() == QUIT) return RunEnd::Quit;
        if (level.State() != PLAYING) return RunEnd::Ended;
        // Reached only while the level is still PLAYING; calling an empty stop would throw.
        if (stop && stop()) return RunEnd::Stopped;
    }
}

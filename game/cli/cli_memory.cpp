#include <cstdio>
#include <cstdlib>
#include <new>

#include "game/cli/cli_commands.h"

// Ends the process at once: unwinding would destroy the command's window,
// and the end of a window ends the program with status 0.
int EndOnMemoryFailure(const std::function<int()>& command) {
    try {
        return command();
    } catch (const std::bad_alloc&) {
        std::fputs("platformer: out of memory, so the command stopped\n", stderr);
        std::exit(kExitFailed);
    }
}

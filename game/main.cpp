// The platformer: without arguments it plays the levels listed in
// "levels.txt" in the working folder; `platformer --help` lists the rest.
#include "game/cli/cli_commands.h"

int main(int argc, char** argv) { return RunCommandLine(argc, argv); }

/*
 * Writes the usage text and the version line to the stream the caller passes. The text is fixed,
 * so the limits and statuses it quotes are copies of values kept with the commands and must change
 * along with them.
 */
#include <ostream>

#include "game/cli/cli_commands.h"
#include "kit/version.h"

void PrintHelp(std::ostream& out) {
    // Adjacent literals join into one string, so each line needs its own newline or it runs into
    // the next. Descriptions start at column 32, counted from 0; a form too long for that, such as
    // --render's, has its description on the following line. The scale range 1 to 8 repeats
    // kMaxScale of cli_render.cpp, and the statuses 0, 1 and 2 repeat kExitFine, kExitFailed and
    // kExitUsage.
    out << "usage:\n"
           "  platformer                    play the levels of \"levels.txt\" in the working folder\n"
           "  platformer FOLDER             play the levels of \"levels.txt\" in FOLDER\n"
           "  platformer --level FILE       play one level file over and over until Escape;\n"
           "                                it restarts with the new content when the file or\n"
           "                                one of its pictures changes on disk; a file with\n"
           "                                errors shows them instead, as --check prints them\n"
           "  platformer --check [PATH...]  check level lists, level files or folders (a folder\n"
           "                                means its \"levels.txt\"; none means \"levels.txt\");\n"
           "                                prints FILE:LINE:COLUMN: error|warning: TEXT lines,\n"
           "                                then a summary line on standard error;\n"
           "                                exit status 0 without errors, 1 with, 2 for a wrong\n"
           "                                command line\n"
           "  platformer --render LEVEL OUT.png [--scale N] [--route]\n"
           "                                draw the whole level as one PNG, 24 pixels a tile;\n"
           "    --scale N                   N times larger (1 to 8)\n"
           "    --route                     draw the solver's winning path (status 1, and no\n"
           "                                path, for a level that cannot be won)\n"
           "  platformer --export LEVEL OUT.tmx [--tileset]\n"
           "                                write the level as a Tiled map (OUT.tmj or OUT.json\n"
           "                                for Tiled's JSON); --tileset puts its tileset in a\n"
           "                                .tsx file of the map's name beside it\n"
           "  platformer --import MAP OUT.txt\n"
           "                                write a Tiled map (.tmx, .tmj, .json) as a level file\n"
           "  platformer --version          print the program's name and version\n"
           "  platformer --help             this list\n"
           "Pictures and level names are read from the working folder; a list's levels and\n"
           "their pictures from the list's folder. Every LEVEL or FILE may be a Tiled map,\n"
           "which names its pictures from its own folder.\n";
}

// The number comes from the kit; the platformer keeps none of its own here.
void PrintVersion(std::ostream& out) { out << "platformer " << LumenkitVersion() << "\n"; }

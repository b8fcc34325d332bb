/*
 * Turns the program's arguments into one command and returns its exit status. The first argument
 * picks the command and the rest go to it; commands that take a single file or link have their
 * count checked here, while --check, --render, --export and --import get the rest unchecked. A
 * wrong command line found here ends in UsageError.
 */
#include <iostream>

#include "game/cli/cli_commands.h"
#include "game/editor/editor.h"

namespace {

int UsageError(const std::string& what) {
    std::cerr << "platformer: " << what << "\n(platformer --help lists the commands)\n";
    return kExitUsage;
}

// A lone "-" is no option, so it reaches PlayInFolder as a folder name.
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// Runs the command the arguments name.
int RunCommand(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return PlayLevelList();
    const std::string& command = arguments[0];
    const std::vector<std::string> rest(arguments.begin() + 1, arguments.end());
    if (command == "--help" || command == "-h") {
        PrintHelp(std::cout);
        return kExitFine;
    }
    if (command == "--version") {
        PrintVersion(std::cout);
        return kExitFine;
    }
    if (command == "--check") return CheckLevels(rest);
    if (command == "--render") return RenderLevel(rest);
    if (command == "--edit") {
        if (rest.size() != 1) return UsageError("--edit takes one level file");
        return RunEditor(rest[0]);
    }
    if (command == "--export") return ExportLevel(rest);
    if (command == "--import") return ImportMap(rest);
    if (command == "--level") {
        if (rest.size() != 1) return UsageError("--level takes one level file");
        return PlayOneLevel(rest[0]);
    }
    if (command == "--link") {
        if (rest.size() != 1) return UsageError("--link takes one level file");
        return PrintLevelLink(rest[0]);
    }
    if (command == "--play-link") {
        if (rest.size() != 1) return UsageError("--play-link takes one link");
        return PlayLevelLink(rest[0]);
    }
    // Must come before the folder case, or a mistyped option would be taken for a folder.
    if (IsOption(command)) return UsageError("unknown option " + command);
    if (arguments.size() != 1) return UsageError("give one folder to play in");
    return PlayInFolder(command);
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    // Skips argv[0], and builds the arguments inside the guard so that running out of memory there
    // is handled too.
    return EndOnMemoryFailure([&] { return RunCommand(std::vector<std::string>(argv + 1, argv + argc)); });
}

// The platformer's command line: playing (the levels of "levels.txt", in
// the working folder or a given one) and the level authors' commands.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

// Exit statuses of the authors' commands.
inline constexpr int kExitFine = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

// Chooses the command from the arguments and runs it.
int RunCommandLine(int argc, char** argv);

// The command's status; when memory runs out in it, a message on standard
// error and the process ends with kExitFailed, never an abort.
int EndOnMemoryFailure(const std::function<int()>& command);

// The program without arguments: plays "levels.txt" of the working folder.
int PlayLevelList();
// Plays "levels.txt" of the folder.
int PlayInFolder(const std::string& folder);
// --check [PATH...]
int CheckLevels(const std::vector<std::string>& paths);
// --render LEVEL OUT.png [--scale N] [--route]
int RenderLevel(const std::vector<std::string>& arguments);
// --export LEVEL OUT.tmx|OUT.tmj|OUT.json [--tileset]
int ExportLevel(const std::vector<std::string>& arguments);
// --import MAP OUT.txt
int ImportMap(const std::vector<std::string>& arguments);
// --level FILE
int PlayOneLevel(const std::string& levelFile);
// --link LEVEL: prints the "#level=" fragment of a level that opens as a link.
int PrintLevelLink(const std::string& levelFile);
// --play-link LINK: plays the level of a link (an address, its fragment or
// the bare data) as --level plays a file, once it is decoded and checked.
int PlayLevelLink(const std::string& link);

void PrintHelp(std::ostream& out);
// --version: the program's name and version on one line.
void PrintVersion(std::ostream& out);

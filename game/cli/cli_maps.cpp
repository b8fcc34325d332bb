/*
 * Converts levels to Tiled maps and back. Both commands parse their arguments into a Conversion,
 * read the source with ReadWithoutErrors and pass finished texts to Write, so a source with errors
 * leaves the target untouched. The target's name must fit the command: ExportLevel requires a map
 * name and ImportMap refuses one.
 */
#include <sys/stat.h>

#include <iostream>

#include "game/cli/cli_commands.h"
#include "game/levels/printable_name.h"
#include "game/levels/check_report.h"
#include "game/levels/level_writer.h"
#include "game/levels/replace_file.h"
#include "game/maps/map_export.h"
#include "game/maps/map_level.h"

namespace {

struct Conversion {
    std::string from;
    std::string to;
    bool separateTileset = false;
};

// Options may stand anywhere among the names; the first name is the source and the second the
// target. Without tilesetOption, "--tileset" falls through to the dash test and is refused like an
// unknown option.
bool ParseConversion(const std::vector<std::string>& arguments, bool tilesetOption, Conversion& conversion) {
    std::vector<std::string> files;
    for (const std::string& argument : arguments) {
        if (tilesetOption && argument == "--tileset") conversion.separateTileset = true;
        else if (argument.size() > 1 && argument[0] == '-') return false;
        else files.push_back(argument);
    }
    if (files.size() != 2) return false;
    conversion.from = files[0];
    conversion.to = files[1];
    return true;
}

// The level as the checker reads it; false, after printing its errors (and
// warnings) as --check does, when it has errors.
bool ReadWithoutErrors(const std::string& path, rules::LevelSource& level) {
    std::vector<rules::Finding> findings;
    level = rules::ReadLevelFile(path, &findings);
    CheckReport report;
    for (const rules::Finding& finding : findings) report.Add(path, finding);
    // Only added when the reader reported nothing itself, so an unopened file always has an error
    // and never gets this general one on top of a finding.
    if (!level.opened && findings.empty()) report.AddForFile(path, rules::Severity::Error, "the file cannot be opened");
    // Warnings alone are printed too, but the level still passes.
    if (!findings.empty() || !level.opened) report.Print(std::cerr, std::cerr, 1);
    return !report.HasError();
}

// The file is replaced whole; its mode is an ordinary new file's, as the
// temporary file it was written to is private.
bool Write(const maps::OutputFile& file) {
    // The mask can only be read by setting it, so it is put back at once. With a mask of 022 the
    // file gets mode 0644.
    const mode_t mask = umask(0);
    umask(mask);
    std::string why;
    // A failed chmod counts as a failed write, although the file has been replaced by then.
    if (ReplaceFile(file.path, file.text, why) && chmod(file.path.c_str(), 0666 & ~mask) == 0) return true;
    std::cerr << "platformer: cannot write " << file.path << "\n";
    return false;
}

}  // namespace

int ExportLevel(const std::vector<std::string>& arguments) {
    Conversion conversion;
    if (!ParseConversion(arguments, true, conversion) || !maps::IsMapName(conversion.to)) {
        std::cerr << "platformer: usage: platformer --export LEVEL OUT.tmx|OUT.tmj|OUT.json [--tileset]\n";
        return kExitUsage;
    }
    rules::LevelSource level;
    if (!ReadWithoutErrors(conversion.from, level)) return kExitFailed;
    std::vector<maps::OutputFile> files;
    std::string why;
    if (!maps::MapFilesOf(level, conversion.to, conversion.separateTileset, files, why)) {
        std::cerr << "platformer: " << conversion.from << ": " << rules::PrintableName(why) << "\n";
        return kExitFailed;
    }
    // Stops at the first failure; files written before it stay.
    for (const maps::OutputFile& file : files)
        if (!Write(file)) return kExitFailed;
    return kExitFine;
}

int ImportMap(const std::vector<std::string>& arguments) {
    Conversion conversion;
    if (!ParseConversion(arguments, false, conversion) || maps::IsMapName(conversion.to)) {
        std::cerr << "platformer: usage: platformer --import MAP OUT.txt\n";
        return kExitUsage;
    }
    rules::LevelSource level;
    if (!ReadWithoutErrors(conversion.from, level)) return kExitFailed;
    return Write({conversion.to, rules::LevelText(level)}) ? kExitFine : kExitFailed;
}

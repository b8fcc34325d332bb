// What the level checker prints: one line a finding in the compilers' format,
// FILE:LINE:COLUMN: error: TEXT (or warning:), so editors and CI jump to it.
#pragma once

#include <string>
#include <vector>

#include "game/level_source.h"

class CheckReport {
public:
    void Add(const std::string& file, const rules::Finding& finding);
    // For a file that has no place to point at: its first line and column.
    void AddForFile(const std::string& file, rules::Severity severity, const std::string& text);

    const std::vector<std::string>& Lines() const { return lines; }
    bool HasError() const { return errors > 0; }

private:
    std::vector<std::string> lines;
    int errors = 0;
};

// A name read from a file in `folder`, as a path from the working folder.
std::string PathIn(const std::string& folder, const std::string& name);
// The folder part of a path, "" for a bare name.
std::string FolderOf(const std::string& path);

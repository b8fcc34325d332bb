// What the level checker prints: one line a finding in the compilers' format,
// FILE:LINE:COLUMN: error: TEXT (or warning:), so editors and CI jump to it,
// sorted by file, line and column; and a summary line with the counts.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "game/levels/level_source.h"

class CheckReport {
public:
    void Add(const std::string& file, const rules::Finding& finding);
    // For a file that has no place to point at: its first line and column.
    void AddForFile(const std::string& file, rules::Severity severity, const std::string& text);

    // Every finding's line, by file, line and column (in the order added where they tie).
    std::vector<std::string> Lines() const;
    bool HasError() const { return errors > 0; }
    // "3 levels checked: 2 errors, 1 warning", or "...: no errors, no warnings".
    std::string Summary(std::size_t levelsChecked) const;
    // The lines on `lines`, the summary on `summary`, so the lines stay machine-readable.
    void Print(std::ostream& lines, std::ostream& summary, std::size_t levelsChecked) const;
    // The line of the first error in the printed order; "" when there is none.
    std::string FirstError() const;

private:
    struct Entry {
        std::string file;
        rules::Finding finding;
    };

    std::vector<Entry> Sorted() const;
    static std::string Line(const Entry& entry);

    std::vector<Entry> entries;
    int errors = 0;
    int warnings = 0;
};

// A name read from a file in `folder`, as a path from the working folder.
std::string PathIn(const std::string& folder, const std::string& name);
// The folder part of a path, "" for a bare name.
std::string FolderOf(const std::string& path);

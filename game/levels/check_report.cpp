/*
 * Collects findings under their file names, counts errors and warnings as they arrive, and turns
 * them into printable lines and a summary. Entries stay in the order added; each request for lines
 * or for the first error sorts a fresh copy. Two path helpers at the end join and split folder
 * names.
 */
#include "game/levels/check_report.h"

#include <algorithm>
#include <ostream>
#include <tuple>

#include "game/levels/printable_name.h"

namespace {

// "no errors", "1 error", "2 errors".
std::string Counted(std::size_t count, const std::string& noun) {
    if (count == 0) return "no " + noun + "s";
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

void CheckReport::Add(const std::string& file, const rules::Finding& finding) {
    if (finding.severity == rules::Severity::Error) ++errors;
    else ++warnings;
    // Add is the one place where entries and counts change, so the two stay in step; AddForFile
    // goes through it too.
    entries.push_back({file, finding});
}

void CheckReport::AddForFile(const std::string& file, rules::Severity severity, const std::string& text) {
    Add(file, {TokenPlace(), severity, text});
}

std::vector<CheckReport::Entry> CheckReport::Sorted() const {
    std::vector<Entry> sorted = entries;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Entry& a, const Entry& b) {
        // File names compare character by character, so "b10.txt" comes before "b2.txt".
        return std::tie(a.file, a.finding.place.line, a.finding.place.column) <
               std::tie(b.file, b.finding.place.line, b.finding.place.column);
    });
    return sorted;
}

std::string CheckReport::Line(const Entry& entry) {
    const rules::Finding& finding = entry.finding;
    return rules::PrintableName(entry.file) + ":" + std::to_string(finding.place.line) + ":" +
           std::to_string(finding.place.column) +
           (finding.severity == rules::Severity::Error ? ": error: " : ": warning: ") +
           rules::PrintableName(finding.text);
}

std::vector<std::string> CheckReport::Lines() const {
    std::vector<std::string> lines;
    for (const Entry& entry : Sorted()) lines.push_back(Line(entry));
    return lines;
}

std::string CheckReport::FirstError() const {
    // Searches the sorted copy, so the result can differ from the first error added.
    for (const Entry& entry : Sorted())
        if (entry.finding.severity == rules::Severity::Error) return Line(entry);
    return "";
}

std::string CheckReport::Summary(std::size_t levelsChecked) const {
    return Counted(levelsChecked, "level") + " checked: " + Counted(std::size_t(errors), "error") + ", " +
           Counted(std::size_t(warnings), "warning");
}

void CheckReport::Print(std::ostream& lineOut, std::ostream& summaryOut, std::size_t levelsChecked) const {
    for (const std::string& line : Lines()) lineOut << line << "\n";
    // Flushed before the summary is written, so the lines come first when both streams lead to the
    // same terminal.
    lineOut.flush();
    summaryOut << Summary(levelsChecked) << "\n";
}

std::string PathIn(const std::string& folder, const std::string& name) {
    // A name starting with "/" is already complete and ignores the folder.
    if (folder.empty() || (!name.empty() && name[0] == '/')) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // The slash is kept, so "/a.txt" gives "/" and not the "" of a bare name; "maps/levels.txt"
    // gives "maps/", to which PathIn adds no second slash.
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

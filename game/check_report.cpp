/*
 * Turns findings into printable lines while counting errors, and builds and splits slash-separated
 * paths.
 */
#include "game/check_report.h"

void CheckReport::Add(const std::string& file, const rules::Finding& finding) {
    const bool error = finding.severity == rules::Severity::Error;
    if (error) ++errors;
    lines.push_back(file + ":" + std::to_string(finding.place.line) + ":" + std::to_string(finding.place.column) +
                    (error ? ": error: " : ": warning: ") + finding.text);
}

void CheckReport::AddForFile(const std::string& file, rules::Severity severity, const std::string& text) {
    Add(file, {TokenPlace(), severity, text});
}

// An absolute name or an empty folder leaves the name unchanged; "maps" and "maps/" both turn
// "a.png" into "maps/a.png".
std::string PathIn(const std::string& folder, const std::string& name) {
    if (folder.empty() || (!name.empty() && name[0] == '/')) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    // Keeps the slash: "maps/a.txt" gives "maps/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

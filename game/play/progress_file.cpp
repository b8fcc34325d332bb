#include "game/play/progress_file.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

#include "game/levels/replace_file.h"
#include "game/play/path_rules.h"

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, int>;  // list path to level reached

constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr std::size_t kMostDigits = 9;  // keeps every level number an int

// `below` starts with a separator, which a Windows folder already ending in
// one does not get twice.
std::string UnderFolder(const char* folder, const std::string& below, PathRules rules) {
    if (folder == nullptr || !IsAbsolutePath(folder, rules)) return "";
    const std::string top(folder);
    const bool endsInSeparator = top.back() == '\\' || top.back() == '/';
    return rules == PathRules::Windows && endsInSeparator ? top + below.substr(1) : top + below;
}

// Takes a line "LEVEL<tab>PATH" with a level of at least 1 and an absolute
// path; passes over any other.
void ReadLine(const std::string& line, Entries& entries) {
    const std::size_t tab = line.find('\t');
    if (tab == 0 || tab == std::string::npos || tab > kMostDigits || tab + 1 >= line.size()) return;
    int level = 0;
    for (std::size_t at = 0; at < tab; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(line[at]))) return;
        level = level * 10 + (line[at] - '0');
    }
    const std::string path = line.substr(tab + 1);
    if (level >= 1 && IsAbsolutePath(path, kSystemPathRules)) entries[path] = level;
}

// Only a regular file of a sensible size is read.
Entries ReadEntries(const std::string& progressFile) {
    Entries entries;
    std::error_code error;
    if (!fs::is_regular_file(progressFile, error) || fs::file_size(progressFile, error) > kLargestFile)
        return entries;
    std::ifstream in(progressFile, std::ios::binary);
    for (std::string line; std::getline(in, line);) ReadLine(line, entries);
    return entries;
}

std::string EntriesText(const Entries& entries) {
    std::string text;
    for (const auto& [path, level] : entries) text += std::to_string(level) + "\t" + path + "\n";
    return text;
}

}  // namespace

std::string ProgressFileLocation(PathRules rules) {
    if (rules == PathRules::Windows)
        return UnderFolder(std::getenv("LOCALAPPDATA"), "\\lumen-platformer\\progress.txt", rules);
    const std::string file = "/lumen-platformer/progress.txt";
    const std::string state = UnderFolder(std::getenv("XDG_STATE_HOME"), file, rules);
    return state.empty() ? UnderFolder(std::getenv("HOME"), "/.local/state" + file, rules) : state;
}

int ReadReachedLevel(const std::string& progressFile, const std::string& listPath) {
    const Entries entries = ReadEntries(progressFile);
    const auto entry = entries.find(listPath);
    return entry == entries.end() ? 0 : entry->second;
}

// A path with a line break in it cannot be a line of the file.
bool WriteReachedLevel(const std::string& progressFile, const std::string& listPath, int level) {
    if (progressFile.empty() || level < 1 || !IsAbsolutePath(listPath, kSystemPathRules) ||
        listPath.find('\n') != std::string::npos)
        return false;
    Entries entries = ReadEntries(progressFile);
    entries[listPath] = level;
    std::string why;
    return ReplaceFile(progressFile, EntriesText(entries), why);
}

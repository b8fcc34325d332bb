#include "game/play/progress_file.h"

#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <system_error>

namespace {

namespace fs = std::filesystem;

using Entries = std::map<std::string, int>;  // list path to level reached

constexpr std::uintmax_t kLargestFile = 1 << 20;
constexpr std::size_t kMostDigits = 9;  // keeps every level number an int

std::string UnderFolder(const char* folder, const std::string& below) {
    if (folder == nullptr || folder[0] != '/') return "";
    return std::string(folder) + below;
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
    if (level >= 1 && line[tab + 1] == '/') entries[line.substr(tab + 1)] = level;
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

bool WriteWhole(int file, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file, text.data() + written, text.size() - written);
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& text) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    std::string temporary = path + ".XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) return false;
    const bool written = WriteWhole(file, text) && fsync(file) == 0;
    if (close(file) == 0 && written) fs::rename(temporary, path, error);
    else error = std::make_error_code(std::errc::io_error);
    if (error) unlink(temporary.c_str());
    return !error;
}

std::string ProgressFileLocation() {
    const std::string file = "/lumen-platformer/progress.txt";
    const std::string state = UnderFolder(std::getenv("XDG_STATE_HOME"), file);
    return state.empty() ? UnderFolder(std::getenv("HOME"), "/.local/state" + file) : state;
}

int ReadReachedLevel(const std::string& progressFile, const std::string& listPath) {
    const Entries entries = ReadEntries(progressFile);
    const auto entry = entries.find(listPath);
    return entry == entries.end() ? 0 : entry->second;
}

// A path with a line break in it cannot be a line of the file.
bool WriteReachedLevel(const std::string& progressFile, const std::string& listPath, int level) {
    if (progressFile.empty() || level < 1 || listPath.empty() || listPath[0] != '/' ||
        listPath.find('\n') != std::string::npos)
        return false;
    Entries entries = ReadEntries(progressFile);
    entries[listPath] = level;
    return ReplaceFile(progressFile, EntriesText(entries));
}

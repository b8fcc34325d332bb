/*
 * Judges a path by its leading characters alone, without asking the file system, so a path that
 * names nothing can still be absolute.
 */
#include "game/play/path_rules.h"

#include <cctype>

namespace {

bool IsWindowsSeparator(char c) { return c == '\\' || c == '/'; }

bool HasDriveRoot(const std::string& path) {
    // The cast is needed because isalpha is undefined for negative char values.
    return path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
           IsWindowsSeparator(path[2]);
}

// Two separators, a server's name, a separator and a share's name.
bool HasUncPrefix(const std::string& path) {
    if (path.size() < 5 || !IsWindowsSeparator(path[0]) || !IsWindowsSeparator(path[1])) return false;
    const std::size_t serverEnd = path.find_first_of("\\/", 2);
    // In "\\a\b" serverEnd is 3 and 'b' starts the share; "\\\ab" gives 2, an empty server name.
    return serverEnd != std::string::npos && serverEnd > 2 && serverEnd + 1 < path.size() &&
           !IsWindowsSeparator(path[serverEnd + 1]);
}

}  // namespace

bool IsAbsolutePath(const std::string& path, PathRules rules) {
    if (rules == PathRules::Posix) return !path.empty() && path[0] == '/';
    return HasDriveRoot(path) || HasUncPrefix(path);
}

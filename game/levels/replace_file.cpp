#include "game/levels/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "game/levels/leftover_temporaries.h"

namespace {

namespace fs = std::filesystem;

bool WriteWhole(int file, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file, text.data() + written, text.size() - written);
        if (count <= 0) return false;
        written += static_cast<std::size_t>(count);
    }
    return true;
}

// The replaced file's own permissions, or for a new file those the process's
// umask leaves, as any new file gets (the temporary file has the owner's alone).
fs::perms PermissionsFor(const std::string& path) {
    std::error_code error;
    const fs::file_status old = fs::status(path, error);
    if (!error && fs::exists(old)) return old.permissions();
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<fs::perms>(0666 & ~mask);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& text, std::string& why) {
    std::error_code error;
    fs::create_directories(fs::path(path).parent_path(), error);
    RemoveLeftoverTemporaries(path);
    std::string temporary = TemporaryTemplate(path);
    const int file = mkstemp(temporary.data());
    if (file < 0) {
        why = std::strerror(errno);
        return false;
    }
    const bool written = WriteWhole(file, text) && fsync(file) == 0;
    if (!written) why = std::strerror(errno);
    std::error_code modeError;  // the owner-only mode is a safe one to keep
    fs::permissions(temporary, PermissionsFor(path), modeError);
    // On Windows too the rename replaces the old file: there it is MoveFileExW
    // with MOVEFILE_REPLACE_EXISTING.
    if (close(file) == 0 && written) fs::rename(temporary, path, error);
    else error = std::make_error_code(std::errc::io_error);
    if (error && written) why = error.message();
    if (error) unlink(temporary.c_str());
    return !error;
}

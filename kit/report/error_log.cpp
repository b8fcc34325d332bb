#include "kit/report/error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "kit/error.h"
#include "kit/report/printable_text.h"

namespace errorlog {
namespace {

namespace fs = std::filesystem;

#ifdef O_NONBLOCK
// Opening a FIFO for writing would otherwise wait for a reader.
constexpr int kOpenWithoutWaiting = O_NONBLOCK;
#else
constexpr int kOpenWithoutWaiting = 0;  // no FIFOs to wait on
#endif

// The notice last printed while the first log fails; empty while it works.
std::string lastNotice;

std::string Setting(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The log tried first: LUMEN_ERROR_LOG when set, else kErrorLogFile.
std::string ChosenLog() {
    const std::string chosen = Setting("LUMEN_ERROR_LOG");
    return chosen.empty() ? kErrorLogFile : chosen;
}

#ifdef _WIN32
// %LOCALAPPDATA% when it is absolute (by Windows' rules, with a drive or a
// UNC prefix); empty otherwise.
fs::path StateFolder() {
    const fs::path local = Setting("LOCALAPPDATA");
    return local.is_absolute() ? local : fs::path();
}
#else
// $XDG_STATE_HOME (only an absolute one counts), else ~/.local/state; empty
// when neither is set.
fs::path StateFolder() {
    const fs::path xdg = Setting("XDG_STATE_HOME");
    if (xdg.is_absolute()) return xdg;
    const std::string home = Setting("HOME");
    return home.empty() ? fs::path() : fs::path(home) / ".local" / "state";
}
#endif

// The state folder's log, its folders made; empty when there is no state folder.
std::string StateFolderLog() {
    const fs::path folder = StateFolder();
    if (folder.empty()) return "";
    std::error_code ignored;  // a folder that cannot be made shows when the log is opened
    fs::create_directories(folder / "lumenkit", ignored);
    return (folder / "lumenkit" / kErrorLogFile).string();
}

std::string ErrnoText() { return std::strerror(errno); }

// Why the file could not be opened. A FIFO without a reader is refused as
// "no such device or address", which would mislead.
std::string OpenFailure(const std::string& path) {
    const int code = errno;
    const std::string why = std::strerror(code);
    if (code != ENXIO) return why;
    struct stat status;
    return stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) ? "not a regular file" : why;
}

bool IsRegularFile(int file) {
    struct stat status;
    return fstat(file, &status) == 0 && S_ISREG(status.st_mode);
}

// Writes the whole text; empty on success, else why not.
std::string WriteAll(int file, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t written = write(file, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return written < 0 ? ErrnoText() : "nothing could be written";
        done += std::size_t(written);
    }
    return "";
}

// Appends the line when the file is a regular file or a new one. Empty on
// success, else why not.
std::string AppendToRegularFile(const std::string& path, const std::string& line) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | kOpenWithoutWaiting, 0666);
    if (file < 0) return OpenFailure(path);
    std::string why = IsRegularFile(file) ? WriteAll(file, line) : "not a regular file";
    if (close(file) != 0 && why.empty()) why = ErrnoText();
    return why;
}

// The log's name as the user would find it.
std::string Shown(const std::string& path) {
    std::error_code failed;
    const fs::path whole = fs::absolute(path, failed);
    return "\"" + (failed ? path : whole.string()) + "\"";
}

// Prints the notice unless it is the one printed last.
void Notify(const std::string& notice) {
    if (notice == lastNotice) return;
    lastNotice = notice;
    std::fprintf(stderr, "Lumenkit: %s\n", notice.c_str());
}

// Writes the line to the state folder's log, else to standard error,
// saying once why and where.
void Redirect(const std::string& line, const std::string& failure) {
    const std::string fallback = StateFolderLog();
    if (fallback.empty()) {
        Notify(failure + "; no state folder is set, so reports go to standard error");
    } else {
        const std::string why = AppendToRegularFile(fallback, line);
        if (why.empty()) return Notify(failure + "; reports go to " + Shown(fallback));
        Notify(failure + ", nor " + Shown(fallback) + " (" + why + "); reports go to standard error");
    }
    // The line names files read from levels: a terminal shows their control characters as text.
    const bool ended = !line.empty() && line.back() == '\n';
    std::fputs((PrintableText(ended ? line.substr(0, line.size() - 1) : line) + (ended ? "\n" : "")).c_str(), stderr);
}

}  // namespace

void Append(const std::string& line) {
    const std::string chosen = ChosenLog();
    const std::string why = AppendToRegularFile(chosen, line);
    if (why.empty()) {
        lastNotice.clear();
        return;
    }
    Redirect(line, "cannot write the error log " + Shown(chosen) + " (" + why + ")");
}

}  // namespace errorlog

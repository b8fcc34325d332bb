/*
 * The path is opened first and the descriptor examined afterwards, so the check and the later
 * reads concern the same file even if the path is replaced in between. On success the caller owns
 * the stream and must close it; on failure nothing stays open and the outcome gets one refusal.
 */
#include "kit/files/picture_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "kit/error.h"
#include "kit/report/printable_text.h"

namespace {

std::string NotRegularReason(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder, not a regular file";
    if (S_ISFIFO(mode)) return "it is a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device, not a regular file";
    return "it is not a regular file";
}

// Empty when the open file is a regular one, else why it is refused.
std::string RefusalOf(int descriptor) {
    struct stat info;
    if (fstat(descriptor, &info) != 0) return std::strerror(errno);
    return S_ISREG(info.st_mode) ? "" : NotRegularReason(info.st_mode);
}

}  // namespace

std::FILE* OpenPictureFile(const char* fileName, const std::string& missingReport,
                           DecodeOutcome& failures) {
    const int descriptor = open(fileName, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        failures.Refuse(FILE_NOT_FOUND, missingReport, std::strerror(errno));
        return nullptr;
    }
    const std::string refusal = RefusalOf(descriptor);
    // Once fdopen succeeds the stream owns the descriptor, and fclose closes both.
    std::FILE* file = refusal.empty() ? fdopen(descriptor, "rb") : nullptr;
    if (file == nullptr) {
        // Copied before close, which may overwrite the errno fdopen left.
        const std::string reason = refusal.empty() ? std::strerror(errno) : refusal;
        close(descriptor);
        // Without a reading, Refuse drops the reason, so it is printed here.
        if (!failures.InWords())
            std::fprintf(stderr, "Lumenkit: %s: %s\n", PrintableText(fileName).c_str(), reason.c_str());
        failures.Refuse(FILE_NOT_FOUND, missingReport, reason);
        return nullptr;
    }
    failures.Opened();
    return file;
}

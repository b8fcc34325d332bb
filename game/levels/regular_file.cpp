#include "game/levels/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Why an open file that is not a regular one is not read.
std::string NotRegularReason(const struct stat& info) {
    return S_ISDIR(info.st_mode) ? std::strerror(EISDIR) : "it is not a regular file";
}

}  // namespace

// O_NONBLOCK keeps the open of a FIFO from waiting for a writer; reads of a
// regular file do not block either way.
std::FILE* OpenRegularFile(const std::string& path, std::string& why) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        why = std::strerror(errno);
        return nullptr;
    }
    struct stat info;
    std::FILE* file = nullptr;
    if (fstat(descriptor, &info) != 0) why = std::strerror(errno);
    else if (!S_ISREG(info.st_mode)) why = NotRegularReason(info);
    else if ((file = fdopen(descriptor, "r")) == nullptr) why = std::strerror(errno);
    if (file == nullptr) close(descriptor);
    return file;
}

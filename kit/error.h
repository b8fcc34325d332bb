// Failure reports: constructing an error appends one line to the error log.
#pragma once

#include <string>

enum ErrorKind : int {
    OUT_OF_MEMORY = 0,
    FILE_NOT_FOUND = 1,
    SYSTEM = 2,
    USER = 3,
};

// The log every report is appended to, in the working directory; LUMEN_ERROR_LOG
// names another. When it cannot be written, reports go to
// lumenkit/Lumenkit-error-log.txt in the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), else to standard error.
inline constexpr const char* kErrorLogFile = "Lumenkit-error-log.txt";

class error {
public:
    // Appends the line "KIND: message" to the log; never throws, never fails the caller.
    error(int kind, std::string message);
    error(const error&) = delete;
    error& operator=(const error&) = delete;

    // The name written to the log for a kind; "UNKNOWN ERROR" outside 0 to 3.
    static const char* KindName(int kind);

private:
    int kind;
    std::string message;
};

/// @file
/// Failure reports: constructing an error appends one line to the error log.
#pragma once

#include <string>

#include "kit/export.h"

/// What kind of failure a report tells of.
enum ErrorKind : int {
    OUT_OF_MEMORY = 0,   ///< Memory could not be had.
    FILE_NOT_FOUND = 1,  ///< A file could not be opened.
    SYSTEM = 2,          ///< The desktop or a library failed.
    USER = 3,            ///< The program used the kit wrongly.
};

/// The log every report is appended to, in the working directory; LUMEN_ERROR_LOG
/// names another. When it cannot be written, reports go to
/// lumenkit/Lumenkit-error-log.txt in the user's state folder
/// ($XDG_STATE_HOME, else ~/.local/state; %LOCALAPPDATA% on Windows), else to
/// standard error.
inline constexpr const char* kErrorLogFile = "Lumenkit-error-log.txt";

/// One failure report, written to the error log as it is made.
class LUMENKIT_API error {
public:
    /// Writes "KIND: message" to the log; never throws, never fails the caller.
    error(int kind, std::string message);
    error(const error&) = delete;
    error& operator=(const error&) = delete;

    /// The name written to the log for a kind; "UNKNOWN ERROR" outside 0 to 3.
    static const char* KindName(int kind);

private:
    int kind;
    std::string message;
};

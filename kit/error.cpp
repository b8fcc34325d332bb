/*
 * Logging happens in the constructor, so a temporary is enough: error(USER, "x") appends "USER: x"
 * and a newline.
 */
#include "kit/error.h"

#include "kit/report/error_log.h"

const char* error::KindName(int kind) {
    switch (kind) {
    case OUT_OF_MEMORY: return "OUT OF MEMORY";
    case FILE_NOT_FOUND: return "FILE NOT FOUND";
    case SYSTEM: return "SYSTEM";
    case USER: return "USER";
    default: return "UNKNOWN ERROR";
    }
}

error::error(int kind, std::string message) : kind(kind), message(std::move(message)) {
    // Needs this->, since the bare name is the parameter, already moved from.
    errorlog::Append(KindName(this->kind) + std::string(": ") + this->message + "\n");
}

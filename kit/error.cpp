#include "kit/error.h"

std::ofstream errorLog;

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
    errorLog.clear();
    errorLog.open(kErrorLogFile, std::ios::out | std::ios::app);
    if (!errorLog.is_open()) return;  // this report is lost; the next one tries again
    errorLog << KindName(this->kind) << ": " << this->message << '\n';
    errorLog.flush();
    errorLog.close();
}

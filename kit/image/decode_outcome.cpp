/*
 * Without a reading, only Refuse acts here, by logging the report; with one, the first non-empty
 * reason and warning stay, so a library's message outlasts the general refusal that follows it.
 */
#include "kit/image/decode_outcome.h"

#include "kit/error.h"

void DecodeOutcome::Refuse(int kind, const std::string& report, const std::string& reason) {
    if (reading == nullptr) error(kind, report);
    else if (reading->reason.empty()) reading->reason = reason;
}

void DecodeOutcome::LibraryMessage(const std::string& text) {
    if (reading != nullptr && reading->reason.empty()) reading->reason = text;
}

void DecodeOutcome::LibraryWarning(const std::string& text) {
    if (reading != nullptr && reading->warning.empty()) reading->warning = text;
}

void DecodeOutcome::Opened() {
    if (reading != nullptr) reading->opened = true;
}

// Opens a picture file for reading. It is opened without blocking (a FIFO
// with no writer would otherwise wait for ever) and kept only when it is a
// regular file; anything else gets the report a missing file gets, with the
// reason on standard error.
#pragma once

#include <cstdio>
#include <string>

#include "kit/image/decode_outcome.h"

// The open file, or null after the refusal (missingReport is the log line).
std::FILE* OpenPictureFile(const char* fileName, const std::string& missingReport,
                           DecodeOutcome& failures);

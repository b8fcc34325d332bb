// What one decoding came to: where its failures go, and the work it counted.
// Without a reading (image::Open, jpegload, pngload) a failure is one report
// in the error log, and the libraries print their own messages on standard
// error, as they always did; with one (ReadPicture), nothing is logged or
// printed and the reading keeps the reason in words.
#pragma once

#include <cstdint>
#include <string>

#include "kit/picture_reader.h"

class DecodeOutcome {
public:
    DecodeOutcome() = default;
    explicit DecodeOutcome(PictureReading& words) : reading(&words) {}

    bool InWords() const { return reading != nullptr; }
    // A refusal: its report in the log, or its reason (unless a library's
    // message already gave one).
    void Refuse(int kind, const std::string& report, const std::string& reason);
    // A library's fatal message, before the refusal it leads to.
    void LibraryMessage(const std::string& text);
    // A library's complaint about a file it goes on decoding; only the first is kept.
    void LibraryWarning(const std::string& text);
    void Opened();

    // The work the decoder counted against the picture's budget, kept
    // whether it loaded or not.
    void Spent(std::uint64_t work) { workSpent = work; }
    std::uint64_t WorkSpent() const { return workSpent; }

private:
    PictureReading* reading = nullptr;
    std::uint64_t workSpent = 0;
};

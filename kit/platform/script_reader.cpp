// Streams an input script line by line (see script_reader.h). CR, LF and CRLF
// each end a line.
#include "kit/platform/script_reader.h"

namespace plat::script {

namespace {

bool Before(const ScriptEvent& a, const ScriptEvent& b) {
    return a.show != b.show ? a.show < b.show : a.peek < b.peek;
}

std::string PointText(const ScriptEvent& event) {
    return "frame " + std::to_string(event.show) + ", peek " + std::to_string(event.peek);
}

}  // namespace

ScriptReader::ScriptReader(std::FILE* stream) : stream_(stream) {
    line_.reserve(kLongestScriptLine);
}

bool ScriptReader::Next(ScriptEvent& event) {
    while (given_ == events_.size())
        if (!failure_.empty() || !ReadLine() || !ReadEvents()) return false;
    event = events_[given_++];
    return true;
}

bool ScriptReader::NextSum(FrameSum& sum) {
    while (failure_.empty() && ReadLine())
        if (ReadSumLine(line_, sum)) return true;
    return false;
}

// The next line into line_; false at the end of the stream or past the longest line.
bool ScriptReader::ReadLine() {
    line_.clear();
    int c = std::getc(stream_.get());
    if (c == EOF) return false;
    ++lineNumber_;
    for (; c != EOF && c != '\n' && c != '\r'; c = std::getc(stream_.get())) {
        if (line_.size() == kLongestScriptLine)
            return Fail("is longer than " + std::to_string(kLongestScriptLine) + " bytes");
        line_.push_back(char(c));
    }
    if (c == '\r' && (c = std::getc(stream_.get())) != '\n' && c != EOF) std::ungetc(c, stream_.get());
    return true;
}

// The current line's events into events_; false when they do not read.
bool ScriptReader::ReadEvents() {
    events_.clear();
    given_ = 0;
    if (const char* problem = ParseScriptLine(line_, events_))
        return Fail(std::string("does not read: ") + problem);
    FrameSum sum;
    if (ReadSumLine(line_, sum)) return InOrder(ScriptEvent{sum.show, 0, Message{}});
    return events_.empty() || InOrder(events_.front());
}

// Whether the line's point comes no earlier than the one above it, which it then is.
bool ScriptReader::InOrder(const ScriptEvent& point) {
    if (!Before(point, latest_)) {
        latest_ = point;
        return true;
    }
    return Fail("goes back in time: " + PointText(point) + " comes before " + PointText(latest_) +
                " of the line above it");
}

bool ScriptReader::Fail(const std::string& why) {
    failure_ = "line " + std::to_string(lineNumber_) + " " + why;
    events_.clear();
    given_ = 0;
    return false;
}

}  // namespace plat::script

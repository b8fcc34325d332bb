// Reading an input script as a stream: one line at a time, at most
// kLongestScriptLine bytes of it held, so memory stays flat for a script of
// any size. Events must come in order of their points; the first line that
// does not read (or is too long, or goes back in time) ends the reading. A
// checksum line is keyed to the first peek of its frame.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "kit/platform/input_script.h"

namespace plat::script {

// The longest line a script may have, not counting its line end.
constexpr std::size_t kLongestScriptLine = 4096;

class ScriptReader {
public:
    // Reads from the stream, which it closes when done with it.
    explicit ScriptReader(std::FILE* stream);

    // The next event; false at the end of the script or at a line that does
    // not read (then Failure says which and why).
    bool Next(ScriptEvent& event);
    // The next checksum line, passing over every other line; false at the end
    // of the script or at a line too long. A reader gives either events or sums.
    bool NextSum(FrameSum& sum);
    // "line 7 does not read: ..."; empty while every line so far has read.
    const std::string& Failure() const { return failure_; }

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };

    bool ReadLine();
    bool ReadEvents();
    bool InOrder(const ScriptEvent& point);
    bool Fail(const std::string& why);

    std::unique_ptr<std::FILE, Closer> stream_;
    std::string line_;
    std::size_t lineNumber_ = 0;
    // The events of the current line (at most two) and how many were given.
    std::vector<ScriptEvent> events_;
    std::size_t given_ = 0;
    ScriptEvent latest_;  // the point of the last line read
    std::string failure_;
};

}  // namespace plat::script

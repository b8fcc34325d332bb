// A line of text made to fit a width by dropping its start: the end of the
// editor's status lines says what to fix, so that part stays.
#pragma once

#include <functional>
#include <string>

namespace editor {

inline constexpr char kDropped[] = "...";

// The text when it is at most `width` wide as `widthOf` measures; else
// kDropped and as much of its end as fits after it (never half a UTF-8
// character), or kDropped alone.
std::string FitFromTheEnd(const std::string& text, int width, const std::function<int(const std::string&)>& widthOf);

}  // namespace editor

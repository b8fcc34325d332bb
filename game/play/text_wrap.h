// Breaking a text into lines no wider than a width, for screens that must
// show all of a long text: between words where it can, inside a word (a
// long path) only where the word alone is wider than a line.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A text's width in pixels, as the window's font measures it.
using MeasureText = std::function<int(const std::string&)>;

// The lines, in order, that together hold every character of the text but
// the single spaces where lines break; at least one line, and each at least
// one character (so a width narrower than a letter still ends).
std::vector<std::string> WrapText(const std::string& text, int width, const MeasureText& measure);

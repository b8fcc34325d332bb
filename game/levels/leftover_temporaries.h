// The temporary files a save writes beside a file before renaming them over
// it, and those a save killed halfway left behind.
#pragma once

#include <string>

// The name mkstemp fills in for a save of `path`: the path, ".saving-" and
// six X's, which become letters and digits.
std::string TemporaryTemplate(const std::string& path);

// Removes the files beside `path` that a save of it made and never renamed:
// regular files named as TemporaryTemplate(path) becomes. Others are left
// alone, links and folders of that name too.
void RemoveLeftoverTemporaries(const std::string& path);

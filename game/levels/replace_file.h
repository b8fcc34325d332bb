// Writing a file so that it is always whole: the text goes to a new file
// beside it, which then replaces it by a rename. Such files that an earlier
// save, killed halfway, left behind go at the next save of the same file.
#pragma once

#include <string>

// Missing folders above the file are made. False, with the old file as it
// was and the reason in `why`, when the text cannot be written.
bool ReplaceFile(const std::string& path, const std::string& text, std::string& why);

// Opening the game's text files for reading: only regular files are read, and
// opening never waits (a FIFO in a file's place would block for ever).
#pragma once

#include <cstdio>
#include <string>

// The file opened for reading when it is a regular file; otherwise null,
// with `why` saying why not: the system's reason, or that it is a folder or
// not a regular file.
std::FILE* OpenRegularFile(const std::string& path, std::string& why);

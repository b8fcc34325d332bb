// Where the game's short-lived files go: the system's temporary folder
// (TMPDIR or /tmp on Linux, %TEMP% on Windows).
#pragma once

#include <string>

// `name` in the system's temporary folder, or in the working folder when the
// system names none.
std::string TemporaryPath(const std::string& name);

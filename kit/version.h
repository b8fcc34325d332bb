/// @file
/// The kit's version, as compiled against and as linked. The numbers are
/// kept equal to the project version in CMakeLists.txt (the build checks).
#pragma once

#include "kit/export.h"

/// Incremented when a program built against the previous version may no
/// longer link or run against this one.
#define LUMENKIT_VERSION_MAJOR 1
/// Incremented when names are added to the interface.
#define LUMENKIT_VERSION_MINOR 1
/// Incremented for corrections that change no interface.
#define LUMENKIT_VERSION_PATCH 0
/// The three numbers as "MAJOR.MINOR.PATCH".
#define LUMENKIT_VERSION_STRING "1.1.0"

/// The version of the kit the program runs with, as "MAJOR.MINOR.PATCH":
/// with a shared kit it can differ from LUMENKIT_VERSION_STRING, the version
/// the program was compiled against.
LUMENKIT_API const char* LumenkitVersion();

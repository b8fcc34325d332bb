/*
 * Fixes the version string when the kit, not its caller, is compiled.
 */
#include "kit/version.h"

const char* LumenkitVersion() { return LUMENKIT_VERSION_STRING; }

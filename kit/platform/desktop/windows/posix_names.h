// The few POSIX names MinGW's C library lacks, for the file calls of the kit
// and the game; the Windows build includes this before every C++ file.
#pragma once

#include <fcntl.h>
#include <io.h>

// Windows has no FIFOs for an open to wait on.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
// A descriptor that a started program does not inherit.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif

inline int fsync(int descriptor) { return _commit(descriptor); }

// The few POSIX names MinGW's C library lacks, for the file calls of the kit
// and the game; the Windows build includes this before every C++ file.
#pragma once

#include <direct.h>
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

// Windows has no FIFOs for an open to wait on.
#ifndef O_NONBLOCK
#define O_NONBLOCK 0
#endif
// A descriptor that a started program does not inherit.
#ifndef O_CLOEXEC
#define O_CLOEXEC _O_NOINHERIT
#endif

inline int fsync(int descriptor) { return _commit(descriptor); }

// Only the overwriting form is ever asked for.
inline int setenv(const char* name, const char* value, int) { return _putenv_s(name, value); }
// Windows removes a variable set to nothing.
inline int unsetenv(const char* name) { return _putenv_s(name, ""); }

// Fills the pattern's trailing XXXXXX and makes that folder; null when it cannot.
inline char* mkdtemp(char* pattern) {
    if (_mktemp_s(pattern, strlen(pattern) + 1) != 0 || _mkdir(pattern) != 0) return nullptr;
    return pattern;
}

// A stream reading a copy of the bytes (only reading is ever asked for): a
// temporary file, deleted by Windows when the stream closes.
inline FILE* fmemopen(void* bytes, size_t size, const char*) {
    char* name = _tempnam(nullptr, "lumen");
    FILE* file = name ? fopen(name, "w+bTD") : nullptr;
    free(name);
    if (!file) return nullptr;
    if (fwrite(bytes, 1, size, file) != size) {
        fclose(file);
        return nullptr;
    }
    rewind(file);
    return file;
}

// Files, standard output and standard error in binary mode, as on POSIX
// systems: set before main by whichever file of the program starts first.
inline bool BinaryFiles() {
    _fmode = _O_BINARY;
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    return true;
}
inline const bool kBinaryFiles = BinaryFiles();

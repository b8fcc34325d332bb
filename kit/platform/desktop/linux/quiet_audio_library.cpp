// ALSA's error handler is set through the library SDL itself loads at run
// time, so the kit needs no link to it and a system without it loses nothing.
#include <dlfcn.h>

#include "kit/platform/desktop/quiet_audio_library.h"

namespace plat {

namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                                  ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

// The library stays loaded: SDL's later load of it finds this one.
void QuietAudioLibrary() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    auto setHandler = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(IgnoreAlsaError);
}

}  // namespace plat

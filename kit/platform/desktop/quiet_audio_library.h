// The system's audio library, which SDL loads, prints its own errors on
// standard error (ALSA a dozen lines when there is no sound card); SDL
// reports the failure that matters.
#pragma once

namespace plat {

// Silences the library's own messages, where the system has such a library
// (linux/quiet_audio_library.cpp, windows/quiet_audio_library.cpp).
void QuietAudioLibrary();

}  // namespace plat

// The audio device each platform provides: the desktop's (SDL2) or the
// page's Web Audio, pulling the mix as it plays.
#pragma once

#include "kit/platform/platform.h"

namespace plat {

// Opens the device and starts it pulling from the source; false when there is none.
bool OpenAudioDevice(AudioSource source);

}  // namespace plat

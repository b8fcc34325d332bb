// Windows's audio services report to SDL only; nothing prints on its own.
#include "kit/platform/desktop/quiet_audio_library.h"

namespace plat {

void QuietAudioLibrary() {}

}  // namespace plat

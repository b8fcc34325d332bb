// The audio device each platform provides: the desktop's (SDL2) or the
// page's Web Audio, pulling the mix as it plays.
#pragma once

#include "kit/platform/platform.h"

namespace plat {

enum class DeviceOpening { Pending, Open, Failed };

// Starts opening the device, which then pulls from the source. The desktop
// opens it on a thread of its own; the page's opens at once.
void StartOpeningAudioDevice(AudioSource source);
// How the opening stands; never waits.
DeviceOpening AudioDeviceOpening();
// Waits for an opening under way to end; then how it stands.
DeviceOpening AwaitAudioDeviceOpening();

}  // namespace plat

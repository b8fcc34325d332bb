// The demo game's sounds, each made from scratch by the synthesiser.
#pragma once

#include "synth.h"

namespace synth {

Wave JumpSound();   // a quick rising chirp
Wave LandSound();   // a soft, low thud
Wave BrickSound();  // a crunch of dark noise over a falling knock
Wave WinSound();    // four notes climbing a major chord
Wave LoseSound();   // a slow falling wail
Wave TickSound();   // a short, quiet click for the message screens

}  // namespace synth

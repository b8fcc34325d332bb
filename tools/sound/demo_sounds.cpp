/*
 * Builds six short effects as sample waves by chaining the synthesiser's steps: a tone or noise is
 * shaped by an envelope, layers are mixed, and the gain comes last so that it scales the whole
 * mix.
 */
#include "demo_sounds.h"

namespace synth {

Wave JumpSound() { return Louder(Envelope(Tone(Shape::Square, 320, 760, 0.16), 0.004, 14), 0.35); }

Wave LandSound() {
    const Wave thud = Envelope(Tone(Shape::Sine, 150, 60, 0.07), 0.002, 45);
    return Louder(MixIn(thud, Envelope(Darker(Noise(0.03, 7), 0.8), 0.001, 120), 0), 0.45);
}

Wave BrickSound() {
    const Wave knock = Envelope(Tone(Shape::Triangle, 220, 90, 0.12), 0.002, 30);
    const Wave crunch = Envelope(Darker(Noise(0.22, 11), 0.55), 0.002, 18);
    return Louder(MixIn(knock, crunch, 0), 0.45);
}

// C, E, G and the C above, each ringing on under the next.
Wave WinSound() {
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    Wave wave;
    for (int i = 0; i < 4; ++i) {
        // Notes start at 0, 0.11, 0.22 and 0.33 seconds; the last is longer and fades at half the
        // rate, so the sound ends at 0.78 seconds.
        const double length = i == 3 ? 0.45 : 0.3;
        wave = MixIn(wave, Envelope(Tone(Shape::Triangle, notes[i], notes[i], length), 0.005, i == 3 ? 6 : 12),
                     0.11 * i);
    }
    return Louder(wave, 0.3);
}

Wave LoseSound() { return Louder(Envelope(Tone(Shape::Square, 440, 150, 0.6), 0.01, 3), 0.3); }

Wave TickSound() { return Louder(Envelope(Tone(Shape::Sine, 1800, 1800, 0.025), 0.001, 160), 0.2); }

}  // namespace synth

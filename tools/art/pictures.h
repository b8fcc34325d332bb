// Every picture of the demo game, each drawn from scratch by one function.
#pragma once

#include "art/canvas.h"

namespace art {

inline constexpr int TILE = 24;  // tiles and the player are TILE x TILE

// Opaque tiles, saved as JPEG.
Canvas BrickTile();      // "B": red bricks, broken by a jump from below
Canvas StoneTile();      // "W": a bevelled grey stone block
Canvas GrassTopTile();   // "W": earth with a grass top
Canvas EarthTile();      // "W": plain earth
Canvas MissingTile();    // the fallback: magenta and black checks with a "?"

// Tiles with transparent parts, saved as PNG.
Canvas AirTile();        // fully transparent: the background shows
Canvas SpikesTile();     // "T": steel spikes
Canvas BrokenTile();     // "F": what is left of a broken brick
Canvas GoalTile();       // "G": the golden goal flag
Canvas GrassTuftTile();  // scenery
Canvas FlowersTile();    // scenery
Canvas BushTile();       // scenery
Canvas CloudTile();      // scenery
Canvas SignTile();       // scenery: a signpost pointing right
Canvas SignUpTile();     // scenery: a signpost pointing up

// The 640 x 480 background scene.
Canvas Background();
// The player's figure alone, on a transparent 24 x 24 canvas.
Canvas PlayerFigure();
// The 24 x 24 player, drawn over the part of the background it is shown on,
// so its opaque JPEG square blends into the sky.
Canvas Player(const Canvas& background);

}  // namespace art

// The demo's limited palette: every picture is drawn from these colours.
#pragma once

#include "art/canvas.h"

namespace art::pal {

// Names the demo's colours as compile-time constants for the drawing functions to pass to Canvas.
// Each goes through Hex, which splits 0xRRGGBB into three bytes and sets alpha to 255: INK becomes
// 28, 26, 46, 255. All of them are therefore opaque, so Paste copies them and Outline treats them
// as part of a shape. Transparency comes from CLEAR, which is not in this palette.
inline constexpr Rgba INK = Hex(0x1c1a2e);  // the outline of every shape

// Sky, top band to horizon.
inline constexpr Rgba SKY_0 = Hex(0x3d6fd0);
// Red, green and blue all rise at each step from SKY_0 to SKY_6, red from 61 to 204. A changed
// band should stay between its neighbours to keep the sky lightening evenly downwards.
inline constexpr Rgba SKY_1 = Hex(0x4c82dc);
inline constexpr Rgba SKY_2 = Hex(0x5e96e6);
inline constexpr Rgba SKY_3 = Hex(0x74aaee);
inline constexpr Rgba SKY_4 = Hex(0x8fc0f3);
inline constexpr Rgba SKY_5 = Hex(0xaed4f6);
inline constexpr Rgba SKY_6 = Hex(0xcce6f8);

inline constexpr Rgba CLOUD = Hex(0xf6f9ff);
inline constexpr Rgba CLOUD_SHADE = Hex(0xcdd9ef);
inline constexpr Rgba CLOUD_EDGE = Hex(0x8498c4);
inline constexpr Rgba SUN = Hex(0xfff1a8);
// Canvas does not blend, so the glow is a flat colour of its own, with less red and more blue than
// SUN.
inline constexpr Rgba SUN_GLOW = Hex(0xe6eebc);

inline constexpr Rgba MOUNTAIN = Hex(0x7684c4);
inline constexpr Rgba MOUNTAIN_LIT = Hex(0x97a3d9);
inline constexpr Rgba SNOW = Hex(0xeef2ff);
inline constexpr Rgba HILL_FAR = Hex(0x5aa86a);
inline constexpr Rgba HILL = Hex(0x3f9a4c);
inline constexpr Rgba HILL_DARK = Hex(0x2b6e3e);
inline constexpr Rgba TREE = Hex(0x24603a);

inline constexpr Rgba GRASS_LIGHT = Hex(0x8ee06a);
inline constexpr Rgba GRASS = Hex(0x5cc24a);
inline constexpr Rgba GRASS_DARK = Hex(0x3a8e34);
inline constexpr Rgba DIRT_LIGHT = Hex(0xb07a4c);
inline constexpr Rgba DIRT = Hex(0x8a5a34);
inline constexpr Rgba DIRT_DARK = Hex(0x5e3b22);

inline constexpr Rgba BRICK_LIGHT = Hex(0xe8845a);
inline constexpr Rgba BRICK = Hex(0xc4523a);
inline constexpr Rgba BRICK_DARK = Hex(0x8a2e26);
inline constexpr Rgba MORTAR = Hex(0x4e2420);

inline constexpr Rgba STONE_LIGHT = Hex(0xb2b8c2);
inline constexpr Rgba STONE = Hex(0x848c98);
inline constexpr Rgba STONE_DARK = Hex(0x565d6a);

// The spikes use the three steels as light from the left: STEEL left of the middle column,
// STEEL_LIGHT on it, STEEL_DARK to its right.
inline constexpr Rgba STEEL_LIGHT = Hex(0xf0f4f8);
inline constexpr Rgba STEEL = Hex(0xb4bcc8);
inline constexpr Rgba STEEL_DARK = Hex(0x6a7282);
inline constexpr Rgba BLOOD = Hex(0xc4303a);

// On the goal flag the light tone is the top edge, the dark one the bottom edge, and GOLD fills
// between.
inline constexpr Rgba GOLD_LIGHT = Hex(0xffe27a);
inline constexpr Rgba GOLD = Hex(0xf2b630);
inline constexpr Rgba GOLD_DARK = Hex(0xb87818);
inline constexpr Rgba WOOD_LIGHT = Hex(0xc89058);
inline constexpr Rgba WOOD = Hex(0x94603a);

inline constexpr Rgba SKIN = Hex(0xf6c09a);
inline constexpr Rgba SKIN_SHADE = Hex(0xcf8c66);
inline constexpr Rgba BERRY = Hex(0xd8343c);  // small red dots: flower hearts, berries, the flag emblem
inline constexpr Rgba CLOAK_LIGHT = Hex(0x5cc890);
inline constexpr Rgba CLOAK = Hex(0x2e9668);
inline constexpr Rgba CLOAK_DARK = Hex(0x1d6448);
inline constexpr Rgba WHITE = Hex(0xffffff);

inline constexpr Rgba PETAL_PINK = Hex(0xf27ab4);
inline constexpr Rgba PETAL_WHITE = Hex(0xfaf6ea);
inline constexpr Rgba PETAL_YELLOW = Hex(0xffd23a);

inline constexpr Rgba MISSING = Hex(0xff00dc);  // the "picture is missing" magenta
// Differs from CLEAR only in alpha, 255 against 0: pasted black covers what lies under it, while
// CLEAR leaves it showing.
inline constexpr Rgba BLACK = Hex(0x000000);

}  // namespace art::pal

// The materials that level 3's items share: old bronze, worked stone, bone, clay and plant.
#pragma once

#include "art/level3/items/items.h"
#include "art/level_kit/item_shapes.h"

namespace level3::art::items {

using namespace kit;
using level_kit::along;
using level_kit::disc;
using level_kit::glint;
using level_kit::lyingFlat;
using level_kit::ribbon;
using level_kit::slab;

inline constexpr Colour bronze = "#a8783a", darkBronze = "#5a3c1e", verdigris = "#5e9a80";
inline constexpr Colour basalt = "#7c857a", riverGrey = "#9a9a92", sandstone = "#b0644a";
inline constexpr Colour ivory = "#e6dac0", boneStain = "#8a6438", redClay = "#b4563a";
inline constexpr Colour silverWood = "#b4b0a6", bark = "#6a5440", vineGreen = "#5a6a34";
inline constexpr Colour leather = "#7a4a2a", juiceRed = "#a8142a";

/// A round bar lying level between two x, lit from above.
Node rod(double from, double to, double y, double radius, const Paint& paint);
/// Green and brown bloom on old bronze, thickest in the hollows.
Node patina(Random& random, Rect area, int count, double size = 4);
/// Fine pits and pale flecks in worked stone.
Node stoneFlecks(Random& random, Rect area, int count, Colour colour);

// The parts that move in the close-ups.
/// The bowl round its rim's middle, with something lying inside it.
Node bowlWith(const Node& inside);
/// Its near wall alone, to stand in front of what drops into it.
Node bowlFront();
/// The juice's surface at the brim, round its middle.
Node juiceSurface();
/// The shred of the fruit's peel that the full bowl shows on its rim.
Node juicePeel();
/// Where the bowl's inside shows, round its rim's middle.
Path bowlMouth();
/// The casket without its lid, shut or showing its moss-lined hollow.
Node casketBody(bool open);
/// The mouth of its hollow, inside the walls' tops.
Path casketOpening();
/// Its lid, lifted on the pin along its back edge.
Node casketLid(double degrees);
/// The stone tongue that holds the lid shut, and the pin it turns on.
Node casketCatch();
Node casketPin();
/// The eye that the hall carves everywhere: an almond lid round a round pupil, about 20 units wide.
Node carvedEye(Point at, double size, Colour stoneColour);

} // namespace level3::art::items

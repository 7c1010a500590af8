// The materials that level 3's items share: old bronze, worked stone, bone, clay and plant.
#pragma once

#include "art/level3/items/items.h"

namespace level3::art::items {

using namespace kit;

inline constexpr Colour bronze = "#a8783a", darkBronze = "#5a3c1e", verdigris = "#5e9a80";
inline constexpr Colour basalt = "#7c857a", riverGrey = "#9a9a92", sandstone = "#b0644a";
inline constexpr Colour ivory = "#e6dac0", boneStain = "#8a6438", redClay = "#b4563a";
inline constexpr Colour silverWood = "#b4b0a6", bark = "#6a5440", vineGreen = "#5a6a34";
inline constexpr Colour leather = "#7a4a2a", juiceRed = "#a8142a";

/// A flat outline given body: its side drops under it by `depth`, as the three-quarter view shows it.
Node slab(const Path& outline, Colour colour, double depth, double softness = 1);
/// A round bar lying level between two x, lit from above.
Node rod(double from, double to, double y, double radius, const Paint& paint);
/// A round thing lying flat, seen from above at an angle: its top and the band of its side.
Node disc(Point centre, Radii top, double thickness, const Paint& side, const Paint& face);
/// Green and brown bloom on old bronze, thickest in the hollows.
Node patina(Random& random, Rect area, int count, double size = 4);
/// Fine pits and pale flecks in worked stone.
Node stoneFlecks(Random& random, Rect area, int count, Colour colour);
/// A small bright catch of the light.
Node glint(Point at, double size);
/// A surface seen from above the front, turned a little: for things that lie flat.
Plane lyingFlat(double top = 0);
/// A body of varying width along a spine: a tail, a splinter, a limb. One half-width for each point.
Path ribbon(const std::vector<Point>& spine, const std::vector<double>& halfWidths);
/// Points along a cubic curve, ends included.
std::vector<Point> along(Point from, Point firstControl, Point secondControl, Point to, int count);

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

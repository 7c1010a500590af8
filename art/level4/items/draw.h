// The materials that level 4's items share: river tackle, brass, tin, glass and the alchemist's stock.
#pragma once

#include "art/level4/items/items.h"

#include <vector>

namespace level4::art::items {

using namespace kit;

inline constexpr Colour tinGreen = "#4e7a5a", copper = "#b0653a", bone = "#e4d6b4", bamboo = "#c8a860";
inline constexpr Colour canvas = "#b4a682", silverScale = "#c4ccd0", gemBlue = "#2a7ae0";
inline constexpr Colour leadGrey = "#6e7278", stoneware = "#a08a6a", lampAmber = "#e8a040";
inline constexpr Colour leather = "#7a4a2a", willow = "#9a7a58", enamelRed = "#b8323a";

/// A flat outline given body: its side drops under it by `depth`, as the three-quarter view shows it.
Node slab(const Path& outline, Colour colour, double depth, double softness = 1);
/// A round thing lying flat, seen from above at an angle: its top and the band of its side.
Node disc(Point centre, Radii top, double thickness, const Paint& side, const Paint& face);
/// A small bright catch of the light.
Node glint(Point at, double size);
/// A surface seen from above the front, turned a little: for things that lie flat.
Plane lyingFlat(double top = 0);
/// A body of varying width along a spine. One half-width for each point.
Path ribbon(const std::vector<Point>& spine, const std::vector<double>& halfWidths);
/// Points along a cubic curve, ends included.
std::vector<Point> along(Point from, Point firstControl, Point secondControl, Point to, int count);
/// A box lying square to the view's flat plane: its lid, its near side and its right side.
Node lyingBox(Rect lid, double height, const Paint& top, Colour side, const Plane& surface);
/// Round glass: a tinted body, its rim light and the window's catch on the upper left.
Node glassBall(Point centre, double radius, Colour tint, double opacity = .55);

} // namespace level4::art::items

// The materials that level 4's items share: river tackle, brass, tin, glass and the alchemist's stock.
#pragma once

#include "art/level4/items/items.h"
#include "art/level_kit/item_shapes.h"

#include <vector>

namespace level4::art::items {

using namespace kit;
using level_kit::along;
using level_kit::disc;
using level_kit::glint;
using level_kit::lyingFlat;
using level_kit::ribbon;
using level_kit::slab;

inline constexpr Colour tinGreen = "#4e7a5a", copper = "#b0653a", bone = "#e4d6b4", bamboo = "#c8a860";
inline constexpr Colour canvas = "#b4a682", silverScale = "#c4ccd0", gemBlue = "#2a7ae0";
inline constexpr Colour leadGrey = "#6e7278", stoneware = "#a08a6a", lampAmber = "#e8a040";
inline constexpr Colour leather = "#7a4a2a", willow = "#9a7a58", enamelRed = "#b8323a";

/// A box lying square to the view's flat plane: its lid, its near side and its right side.
Node lyingBox(Rect lid, double height, const Paint& top, Colour side, const Plane& surface);
/// Round glass: a tinted body, its rim light and the window's catch on the upper left.
Node glassBall(Point centre, double radius, Colour tint, double opacity = .55);

} // namespace level4::art::items

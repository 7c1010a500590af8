// The shading and wear that level 2's items share.
#pragma once

#include "art/level2/items/items.h"
#include "art/level_kit/item_shapes.h"

namespace level2::art::items {

using namespace kit;
using level_kit::disc;
using level_kit::slab;

inline constexpr Colour wroughtIron = "#55525a", rustRed = "#9a4a26", steel = "#9aa0aa";
inline constexpr Colour brassy = "#c9973c", bronzeCast = "#9a7040", hickory = "#b07a44";

/// A round bar lying level between two x, lit from above.
Node rod(double from, double to, double y, double radius, Colour colour);
/// Spots of rust, pitted at their middles.
Node rust(Random& random, Rect area, int count, double size = 3);
/// Dark bloom on brass, greenish in the hollows.
Node tarnish(Random& random, Rect area, int count, double size = 4);
/// A small bright catch of the light.
Node glint(Point at, double size);

// The items that no room places by name.
Node clawHammer();
Node maul();
Node crowbar();
Node lockingPin();
Node crossKey();
Node penknife();
Node brassKey();
Node kitchenMatch();
Node watchScrewdriver();
Node oilcloth();
Node printedStrip();
Node almanacCard();
Node oilCan();
Node valveTube();
Node redFilter();

} // namespace level2::art::items

// What the second set of level 4's item close-ups share: the way their parts move and rest.
#pragma once

#include "art/level4/item_views/rooms.h"
#include "art/level4/items/items.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level4::art::views_b {

using namespace kit;
using level_kit::View;
namespace rooms = item_views::rooms;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();
/// Where the birdcage box's amber drop and the pouch's flap and marigold lie, so one hint fits all three.
inline constexpr Point handSpot = middle + Point{0, 90};

/// One lit drawing for each frame strictly between two others, at the eased share of the way.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw);

/// The soft shadow under something resting on the bench.
Node restingShadow(Point at, Radii footprint, double strength = .7);

} // namespace level4::art::views_b

// What the second set of level 4's item close-ups share: the laboratory's oak bench under the lamp, its
// light, and the way their parts move.
#pragma once

#include "art/level4/items/items.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level4::art::views_b {

using namespace kit;
using level_kit::View;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();
/// Where the birdcage box's amber drop and the pouch's flap and marigold lie, so one hint fits all three.
inline constexpr Point handSpot = middle + Point{0, 90};

/// The oak bench out of focus, the lamp's pool of light on it and the shelves behind.
Picture benchBehind(const View& view);
/// Warm lamplight from the upper left, cool shade to the lower right.
Node benchLight();

/// One lit drawing for each frame strictly between two others, at the eased share of the way.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw);

/// The soft shadow under something resting on the bench.
Node restingShadow(Point at, Radii footprint, double strength = .7);

} // namespace level4::art::views_b

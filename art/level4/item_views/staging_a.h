// What the tackle, store and box close-ups share: the way their parts move and rest.
#pragma once

#include "art/level4/items/items.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level4::art::item_views::staging_a {

using namespace kit;
using level_kit::View;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();

/// One lit drawing for each frame strictly between two others, at the eased share of the way.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw);

/// The soft shadow that something resting on a surface throws just beneath it.
Node restingShadow(Point at, Radii footprint, double strength = .7);

/// A lid hinged along its back edge, from `back` (left and right ends) to its front edge `depth` nearer,
/// swung up by `degrees`: past 90 it stands behind the hinge, showing its inside.
Node hingedLid(Point backLeft, Point backRight, double depth, double degrees, Colour outside, Colour inside);

} // namespace level4::art::item_views::staging_a

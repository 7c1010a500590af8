// The shapes and shading from which items are drawn, in every level.
#pragma once

#include "art/kit/kit.h"

#include <vector>

namespace level_kit {

/// A flat outline given body: its side drops under it by `depth`, as the three-quarter view shows it.
kit::Node slab(const kit::Path& outline, kit::Colour colour, double depth, double softness = 1);
/// A round thing lying flat, seen from above at an angle: its top and the band of its side.
kit::Node disc(kit::Point centre, kit::Radii top, double thickness, const kit::Paint& side,
               const kit::Paint& face);
/// A small bright catch of the light.
kit::Node glint(kit::Point at, double size);
/// A surface seen from above the front, turned a little: for things that lie flat.
kit::Plane lyingFlat(double top = 0);
/// A body of varying width along a spine: a tail, a splinter, a limb. One half-width for each point.
kit::Path ribbon(const std::vector<kit::Point>& spine, const std::vector<double>& halfWidths);
/// Points along a cubic curve, ends included.
std::vector<kit::Point> along(kit::Point from, kit::Point firstControl, kit::Point secondControl,
                              kit::Point to, int count);

} // namespace level_kit

// Small things of the valley that the ending's shots share: reeds near the eye, birds, drifting haze.
#pragma once

#include "art/kit/kit.h"

#include <string>

namespace level2::art::cut_scenes {

/// A clump of dry reeds close to the eye, dark against the light, each stem rimmed on the light's side.
kit::Node nearReeds(const std::string& seed, kit::Point foot, double tall, int count, kit::Colour rim,
                    double rimSide = 1);

/// A few birds in an area, their wings at a share of one beat.
kit::Node birds(const std::string& seed, kit::Rect area, int count, double beat, kit::Colour colour);

/// Soft banks of haze along a band, lit by the colour they are drawn in.
kit::Node hazeBand(const std::string& seed, kit::Rect band, kit::Colour colour, double strength);

/// Shafts of light fanning down and out from a source.
kit::Node shafts(kit::Point source, double reach, double fromDegrees, double toDegrees, int count,
                 kit::Colour colour, double strength);

} // namespace level2::art::cut_scenes

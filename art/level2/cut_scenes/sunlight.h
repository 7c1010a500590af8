// The low western sun of the dry valley: its shafts through the dust, the haze it lights, and the dark,
// rim-lit things that stand between it and the eye.
#pragma once

#include "art/kit/kit.h"

namespace level2::art::cut_scenes {

struct Shafts {
    kit::Point sun;
    double aim, fan, reach;
    int count;
    kit::Colour colour = "#ffe0a0";
};

/// Shafts of sun fanning out from it, brightest near it and fading to nothing at their reach.
kit::Node sunShafts(kit::Random& random, Shafts settings);

/// A long soft band of lit dust lying across the picture at a height.
kit::Node hazeBand(double y, double thickness, kit::Colour colour, double strength);

/// Dark ground in the near foreground with dry grass on it, its upper edge caught by the sun from the left.
/// The crest is given left to right; the ground fills down to `bottom`.
kit::Node nearGround(kit::Random& random, const std::vector<kit::Point>& crest, double bottom,
                     kit::Colour dark);

/// Darkens the edges of the screen so that the eye rests in the lit middle.
kit::Node vignette(kit::Colour colour, double strength);

/// A dead tree standing close, dark against the sun, its branches forking as they reach; the side towards
/// the sun on the left carries a thin rim of light. It stands on the origin.
kit::Node nearTree(kit::Random& random, double height);

} // namespace level2::art::cut_scenes

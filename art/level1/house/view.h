// Turns a painted room or close-up into a backdrop and sprites that share one light.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/layout.h"

namespace level1::art::house {

using namespace kit;

inline constexpr Rect closeUp = level_kit::closeUpWindow;

/// For a light map: darkens the corners of an area.
Node vignette(Rect area, double strength = .8);

/// What lies behind a close-up's subject. The ground colour fills in where the blur thins out.
Node outOfFocus(const Node& distance, Colour ground, double softness = 7,
                Rect area = level_kit::closeUpWindow);

struct View {
    Node lightMap;
    Rect area = level_kit::closeUpWindow;

    /// The whole view. `unlit` goes on top: flames, sky, air.
    Picture backdrop(const Node& paint, const Node& unlit = {}) const;
    /// Something drawn where it stands, under the view's light.
    Picture sprite(const Node& paint) const;
    Picture sprite(const Node& paint, Rect within) const;
    /// A sprite to pick up or press.
    Symbol thing(const Node& paint, Rect touch) const;
};

/// Marks what a stage lacks: `hit` over an area and `spark` on a spot, on one frame.
void addLockedSpot(Symbol& clip, int frame, Rect area, Point spot);

} // namespace level1::art::house

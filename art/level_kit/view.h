// Turns a painted room or close-up into a backdrop and sprites that share one light.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/layout.h"

#include <initializer_list>

namespace level_kit {

inline constexpr kit::Rect closeUp = closeUpWindow;

/// For a light map: darkens the corners of an area.
kit::Node vignette(kit::Rect area, double strength = .8);

/// What lies behind a close-up's subject. The ground colour fills in where the blur thins out.
kit::Node outOfFocus(const kit::Node& distance, kit::Colour ground, double softness = 7,
                     kit::Rect area = closeUpWindow);

struct View {
    kit::Node lightMap;
    kit::Rect area = closeUpWindow;

    /// The whole view. `unlit` goes on top: flames, sky, air.
    kit::Picture backdrop(const kit::Node& paint, const kit::Node& unlit = {}) const;
    /// Something drawn where it stands, under the view's light.
    kit::Picture sprite(const kit::Node& paint) const;
    kit::Picture sprite(const kit::Node& paint, kit::Rect within) const;
    /// A sprite to pick up or press.
    kit::Symbol thing(const kit::Node& paint, kit::Rect touch) const;
};

/// Marks what a stage lacks: `hit` over an area and `spark` on a spot, on one frame.
void addLockedSpot(kit::Symbol& clip, int frame, kit::Rect area, kit::Point spot);

/// Covers a puzzle's controls with `hit` on one frame, until code hides it once the clue is known.
void addCoveredSpot(kit::Symbol& clip, int frame, kit::Rect area);

/// A clip of one still picture for each stage, lit by `view`, on frames labelled `a1`, `a2`, ...
kit::Symbol stagesOf(const View& view, std::initializer_list<kit::Node> pictures);

} // namespace level_kit

// What level 2's item close-ups share: the room behind them out of focus, their light and their movements.
#pragma once

#include "art/level2/items/items.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level2::art::item_views {

using namespace kit;
using level_kit::View;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();
inline constexpr Colour printInk = "#34305a";

/// The office round its desk, out of focus and dimmed, lit by the pendant lamp.
Picture officeBehind(const View& view, Point at, double zoom);

/// The lamp above and to the left of the item, as every office close-up has it.
Node lampLightMap();

/// One lit drawing for each frame strictly between two still ones, at the eased share of the way.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw);

/// The shadow an item throws on the desk below it, soft and to the lower right.
Node underShadow(const Path& outline, double lift);

} // namespace level2::art::item_views

// What level 3's item close-ups share: a soft impression of the room where the item is used, that room's
// light, and the way their parts move.
#pragma once

#include "art/level3/items/items.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level3::art::item_views {

using namespace kit;
using level_kit::View;

inline constexpr Rect window = level_kit::closeUpWindow;
inline constexpr Point middle = window.centre();

/// The fallen court out of focus, seen close by the basin so that its front rim runs under `rest`.
Picture courtBehind(Point rest);
/// Soft green-gold from above through the canopy, cool mist-blue in the shade.
Node courtLight();

/// The gate garden out of focus, seen close so that a wet flagstone lies under `rest`.
Picture gardenBehind(Point rest);
/// The same, with the top of the armoury's step under `rest`.
Picture armouryStepBehind(Point rest);
/// Even grey light from above, a little brighter to the upper left.
Node gardenLight();

/// The guardians' hall out of focus, seen close so that the altar's lower step lies under `rest`.
Picture hallBehind(Point rest);
/// The sun shaft's light bounced off the floor, warm, from the upper left.
Node hallLight();

/// A drawing lit where it stands at `at`, then moved so that its layer can be placed and turned about `at`.
Picture litAt(const View& view, const Node& drawing, Point at);

/// One lit drawing for each frame strictly between two others, at the eased share of the way.
void addMovement(Symbol& clip, const View& view, int before, int after,
                 const std::function<Node(double share)>& draw);

/// The soft shadow that something resting on a surface throws just beneath it.
Node restingShadow(Point at, Radii footprint, double strength = .7);

} // namespace level3::art::item_views

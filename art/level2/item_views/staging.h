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

/// The court at dusk behind the item, out of focus.
Picture courtBehind(const View& view, Point at, double zoom);
/// The last of the sun from the upper left, cool shade elsewhere.
Node duskLightMap();

/// A card or a book that lies as its item does and opens on a hinge down its left edge. Its units are the
/// item's own, on the table's plane; `right` is the half that stays put.
struct Fold {
    Placement table;
    Rect right;
    Node cover;  ///< The outside of the leaf that swings, drawn over `right`.
    Node inside; ///< The same leaf lying open, drawn left of the hinge.
    Node page;   ///< What the leaf uncovers, drawn over `right`.
    Node under;  ///< On the stage, beneath the rest: the page edges of a book.
    double thickness;
    Colour edge = "#201814"; ///< What shows along the leaves' near edges.
};

/// The swinging leaf, lifted by `degrees` from lying shut.
Node leafAt(const Fold& fold, double degrees);
/// From frame 1, shown by `closed`, the leaf swings over until it lies open at `open`.
void addFolding(Symbol& clip, const View& view, const Fold& fold, const Node& closed, int open);

} // namespace level2::art::item_views

// How a level's items are posed in their cells, and the two sheets of them all that artists look at.
#pragma once

#include "art/kit/kit.h"

#include <functional>
#include <optional>
#include <span>
#include <string_view>

namespace level_kit {

/// Long things lie from lower left to upper right, so that the light along them comes from the upper left.
struct ItemPose {
    kit::Node (*draw)();
    double turn, scale;
};

/// The drawing of item 1 to `poses.size()`, posed. Any other number is a loud error that names the level.
kit::Node posedItem(std::span<const ItemPose> poses, int number, std::string_view level);

/// Every item large, on a grid, in the order of its number.
struct ItemSheet {
    int columns;
    double cellWidth, cellHeight;
    /// Where the grid starts, and how far each cell's card stands in from its neighbours.
    kit::Point corner{};
    double gap = 4;
    kit::Colour page, card, cardEdge;
    /// The faint square of the item's own cell, where a level shows it.
    std::optional<kit::Colour> square{};
    double squareSize = 100;
    std::function<kit::Node(int)> picture;
};
kit::Symbol itemSheet(int count, const ItemSheet& sheet);

/// Every item at the size that the inventory strip shows it, on the strip's own colour.
struct ItemSlots {
    kit::Colour page, glow;
    double left = 60;
    std::function<kit::Node(int)> icon;
};
kit::Symbol itemSlots(int count, const ItemSlots& slots);

} // namespace level_kit

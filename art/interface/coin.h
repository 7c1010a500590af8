// The coin, and what shows a price or a balance. Each is centred on the origin.
#pragma once

#include "art/interface/style.h"

namespace ui {

kit::Node coin(double radius);
/// A heap of 1 to 10 coins, about 150 units wide at its largest.
kit::Node coinHeap(int count);

/// A dark pill with a coin at its left end, and the room that it leaves for the number.
kit::Node coinPill(double width, double height);
kit::Field coinPillField(double width, double height, std::string text = "");

/// A small pill to hang on a button, 68 by 28 units. Its number is the field `fieldName`.
kit::Symbol priceTag(std::string price, std::string fieldName = "");

} // namespace ui

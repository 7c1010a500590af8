// Layouts that follow the reader: in Arabic and Hebrew what comes first stands on the right.
#pragma once

#include "art/kit/kit.h"

#include <functional>

namespace ui {

/// A group that stands `shift` units further right in the languages that run from right to left.
kit::Symbol shiftedForRightToLeft(const kit::Symbol& content, double shift);
/// Shows `rightToLeft` in place of `leftToRight` in the languages that run from right to left.
kit::Symbol inReadingOrder(const kit::Symbol& leftToRight, const kit::Symbol& rightToLeft);
/// A page's forward or back button: forward points and stands where the reader's eye goes next.
kit::Symbol pageArrow(bool forward, kit::Point leftToRightPlace, kit::Point rightToLeftPlace,
                      const std::function<kit::Symbol(bool pointsRight)>& button);

} // namespace ui

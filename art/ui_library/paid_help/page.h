// The layout that the confirm panels and the coins panel share: a picture on the left, words on the right
// and a row of buttons beneath.
#pragma once

#include "art/interface/interface.h"

namespace help_art {

inline constexpr kit::Rect sheet = ui::centred(800, 520, {640, 382});
inline constexpr kit::Rect niche{304, 192, 232, 272};
/// Beside the niche.
inline constexpr kit::Rect column{564, 192, 412, 272};
inline constexpr double buttonRow = 542, buttonWidth = 324, buttonHeight = 78;
inline constexpr kit::Point leftButton{466, buttonRow}, rightButton{814, buttonRow};

/// The sheet with its title and its picture.
kit::Symbol page(const std::string& titleId, const std::string& titleName, const kit::Node& picture);
/// A row of the column that shows a number of coins: its caption, a coin and the field for the number.
kit::Symbol coinRow(const std::string& captionId, const std::string& captionName,
                    const std::string& fieldName);
/// It shows what the advert pays.
kit::Symbol advertButton(const std::string& captionName, double width);
/// Rests at frame 1, and turns from frame 2 on.
kit::Symbol spinner();

} // namespace help_art

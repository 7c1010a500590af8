// What the news panel and the settings panel share. The bars are centred on the origin.
#pragma once

#include "art/interface/interface.h"

namespace menu_art::side_panel {

inline constexpr kit::Rect sheet{20, 126, 566, 570};
inline constexpr double middle = sheet.centre().x;
inline constexpr kit::Rect bar = ui::centred(476, 104);

/// The middle of one of the four rows of bars, counted from 0.
constexpr kit::Point row(int index) {
    return {middle, 240 + index * 116.};
}

/// The sheet with its empty title plaque.
kit::Symbol emptyPanel();
/// Words for that plaque, as the caption `txt`.
kit::Symbol heading(const std::string& id);
void addCloseButton(kit::Symbol& panel);

/// Where a bar has its picture, its words and its button.
inline constexpr kit::Rect barPicture{bar.x + 9, bar.y + 9, 124, bar.height - 18};
kit::Caption barWords(const std::string& id);
void addBarButton(kit::Symbol& bar, const std::string& name, const std::string& id, kit::Colour colour);

/// With the holder `ic` for the game's icon, which is 86 units square about its origin, and the button `N1`.
kit::Symbol newGameBar();
/// With `updtxt` and the button `updatemc`.
kit::Symbol updateBar();
/// The social row under its heading.
kit::Symbol reachUs();
/// The game's name and a word of thanks, for a row that has no news.
kit::Symbol thanks();

} // namespace menu_art::side_panel

// What the title and the level map have in common.
#pragma once

#include "art/interface/interface.h"

namespace menu_art {

/// The middle of the row of buttons along the top.
inline constexpr double topRow = 48;
inline constexpr double titleNewsButtonX = 1146;

/// The balance `coins_mc`, with the button `earnName` at its right end.
void addPurse(kit::Symbol& screen, double x, const std::string& earnName);
/// `newsbtn` and its mark `exm`.
void addNewsButton(kit::Symbol& screen, double x);
/// Hangs on the news button while there is news.
void addNewsMark(kit::Symbol& screen, double buttonX);
/// The five links to the maker, centred on the origin.
kit::Symbol socialRow(double pitch, double radius, const char* messengerName = "watsappqmb");
/// The same with buttons of another look.
kit::Symbol socialRow(double pitch, const std::function<kit::Symbol(ui::Icon)>& button,
                      const char* messengerName = "watsappqmb");

} // namespace menu_art

// What the shell's pop-ups are made of: one sheet on a veil that swallows the presses behind it.
#pragma once

#include "art/interface/interface.h"

namespace menu_art::pop_up {

inline constexpr kit::Rect sheet = ui::centred(620, 440, {640, 376});
inline constexpr kit::Point picturePlace{640, 286};
inline constexpr double buttonRow = 510;
/// Of a pair of buttons.
inline constexpr kit::Point leftButton{512, buttonRow}, rightButton{768, buttonRow};
/// Where the sentence goes.
inline constexpr kit::Rect aboveButton = ui::centred(470, 108, {640, 412}),
                           withoutButton = ui::centred(440, 124, {640, 484});

/// The picture is about 130 units tall and centred on the origin.
kit::Symbol popUp(const std::string& titleId, const std::string& titleName, const kit::Node& picture);
/// With no button under its sentence, it has room for a larger picture.
kit::Symbol notice(const std::string& titleId, const kit::Node& picture);
/// The words of a button, as a clip of their own that lies over it.
kit::Symbol wordsOver(const std::string& id);

} // namespace menu_art::pop_up

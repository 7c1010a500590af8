// Dialogs, and the boards, frames and sheets that they are made of.
#pragma once

#include "art/interface/style.h"

namespace ui {

/// Darkens the whole stage and swallows presses. Add it first.
kit::Symbol veil(double darkness = .68);

/// A parchment sheet in a gilt walnut frame that fills `area`. With a title, a plaque astride the top edge
/// holds that caption under the instance name `titleName`; it rises 60 units above the area.
kit::Symbol dialog(kit::Rect area, const std::string& titleId = "", const std::string& titleName = "");
/// The clear parchment of a dialog with a title.
constexpr kit::Rect dialogContent(kit::Rect area) {
    return {area.x + 48, area.y + 60, area.width - 96, area.height - 104};
}
/// Where a dialog's close button goes.
constexpr kit::Point closeCorner(kit::Rect area) {
    return {area.right() - 8, area.y + 8};
}

/// The drawing of a dialog without a title.
kit::Node framedParchment(kit::Rect area);
/// A mitred walnut frame with gilt edges, open in the middle.
kit::Node frame(kit::Rect area, double width);
/// Gilt scrollwork on the four corners.
kit::Node cornerOrnaments(kit::Rect area, double scale = 1.7);
/// A loose sheet with worn edges.
kit::Node parchment(kit::Rect area);
/// A polished walnut board with a gilt edge.
kit::Node board(kit::Rect area, double cornerRadius = 10);
/// A dark, velvet-lined recess: a slot, a track, the ground of a picture.
kit::Node well(kit::Rect area, double cornerRadius = 8);
/// A faintly darker box on parchment: a row of a list.
kit::Node inset(kit::Rect area);
/// A smoked strip with gilt hairlines that fades at both ends, for words over a picture.
kit::Node banner(kit::Rect area);

/// Centred on the origin, 76 units tall under its crest.
kit::Node titlePlaque(double width, kit::Colour colour = peacock);
/// An ink rule with a flourish in the middle, centred on the origin.
kit::Node divider(double width, kit::Colour colour = fadedInk);

} // namespace ui

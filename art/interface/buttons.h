// Things to press. Each is centred on the origin and has a touch shape big enough for a finger.
#pragma once

#include "art/interface/icons.h"

namespace ui {

struct Plaque {
    /// The id of the caption, and its instance name.
    std::string caption{}, captionName{};
    kit::Colour colour = green;
    double width = 220, height = 72;
    /// Stands before the caption.
    std::optional<Icon> icon{};
};

/// Frame 1 is up and frame 2 pressed, in this and in every button below.
kit::Symbol plaqueButton(const Plaque& plaque);
kit::Symbol roundButton(Icon icon, kit::Colour colour = peacock, double radius = 34);
kit::Symbol closeButton(double radius = 32);
/// A button of any drawing.
kit::Symbol button(const kit::Node& face, kit::Rect area);

/// Frame 1 shows `onFirst`, frame 2 the other state.
kit::Symbol toggleSwitch(bool onFirst = true);

// The drawings, for clips with frames of their own.
kit::Node plaqueFace(double width, double height, kit::Colour colour);
kit::Node medallion(kit::Colour colour, double radius);
kit::Node roundFace(Icon icon, kit::Colour colour = peacock, double radius = 34);
/// Grey, with its sign struck through.
kit::Node roundFaceOff(Icon icon, double radius = 34);
/// 44 units square.
kit::Node checkBoxFace(bool ticked);
/// 104 by 46 units.
kit::Node switchFace(bool on);

} // namespace ui

// The interface's colours, finishes and text styles.
#pragma once

#include "art/kit/kit.h"

namespace ui {

inline constexpr kit::Colour gold = "#e2b24c";
inline constexpr kit::Colour ivory = "#fff3d2";
/// Writing on parchment.
inline constexpr kit::Colour sepia = "#3a1f12";
/// Ornament on parchment.
inline constexpr kit::Colour fadedInk = "#96683a";

/// Enamels. Green agrees, red refuses or closes, amber costs or earns coins, slate is off; teal does the
/// rest.
inline constexpr kit::Colour green = "#2c7a4b";
inline constexpr kit::Colour red = "#932a32";
inline constexpr kit::Colour amber = "#b4661c";
inline constexpr kit::Colour slate = "#454b55";
inline constexpr kit::Colour peacock = "#25656a";
inline constexpr kit::Colour indigo = "#3b4488";

constexpr kit::Rect centred(double width, double height, kit::Point centre = {}) {
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

/// Casts a flat gold drawing in metal and lifts it off its ground.
kit::Node gilded(const kit::Node& silhouette);
/// A polished gold edge along an outline.
kit::Node giltRim(const kit::Path& outline, double width);
/// Glossy enamel inside an outline that fills `bounds`.
kit::Node enamel(const kit::Path& outline, kit::Rect bounds, kit::Colour colour);
kit::Path rounded(kit::Rect area, double radius);

/// Light and bold, for enamel and wood.
kit::TextStyle labelText(double size = 28);
/// Dark and bold, for a question or a heading on parchment.
kit::TextStyle headingText(double size = 32);
/// Dark, for sentences on parchment.
kit::TextStyle bodyText(double size = 26, kit::Align align = kit::Align::Centre);
/// Light with a dark edge, for words straight over a picture.
kit::TextStyle sceneText(double size = 26);

} // namespace ui

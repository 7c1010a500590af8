// The interface's colours, finishes and text styles.
#include "art/interface/style.h"

namespace ui {
using namespace kit;

Node gilded(const Node& silhouette) {
    return silhouette.filtered(relief({.softness = 1.3, .depth = 2.6, .shine = 1}))
        .filtered(castShadow({.offset = {1, 2}, .softness = 1.3, .strength = .85}));
}

Node giltRim(const Path& outline, double width) {
    const Paint polish = linear(
        {{0, "#fff0b0"}, {.18, gold}, {.46, "#a06c20"}, {.6, "#f3d078"}, {.85, "#b57f28"}, {1, "#7c4f16"}},
        {.25, 1});
    // Three strokes of one outline, painted back to front: a dark one that shows 1.1 units beyond
    // the gold on either side, the gold itself, and a thin highlight moved up and to the left. A
    // width of 10 gives strokes of 12.2, 10 and 2.4, with the highlight moved by (-1.6, -2).
    return {
        line(outline, "#1d0f08", width + 2.2),
        line(outline, polish, width),
        line(outline, "#fff6cf", width * .24).opacity(.65).at(-width * .16, -width * .2),
    };
}

Node enamel(const Path& outline, Rect bounds, Colour colour) {
    const Paint depth = linear({{0, tone(colour, .12)}, {.5, tone(colour, -.12)}, {1, tone(colour, -.5)}});
    // As large as the bounds in height but half a height further up, so the sheen's lower edge
    // reaches the middle of the enamel. Bounds of 0, 0, 100, 40 give an oval round (50, 0) with
    // radii 65 and 20, which ends at y = 20.
    const Rect upperHalf{bounds.x - bounds.width * .15, bounds.y - bounds.height * .5, bounds.width * 1.3,
                         bounds.height};
    const Node lights{
        glow(bounds.point(.5, 1), {bounds.width * .55, bounds.height * .55}, mix(colour, white, .3), .6),
        oval(upperHalf.centre(), {upperHalf.width / 2, upperHalf.height / 2},
             linear({{.5, white, .3}, {1, white, .05}})),
        line(outline, ink, 9).opacity(.6).filtered(blur(2.2, .2)).at(0, 1),
    };
    // The glow, the sheen and the wide ink line all spill over the edge. Clipping leaves only the
    // inner half of the line, which reads as a shadow cast inward by the rim.
    return {fill(outline, depth), lights.clipped(outline)};
}

Path rounded(Rect area, double radius) {
    // The centres of the corner arcs, from bottom right clockwise. The order must match the arcs
    // below, which start at 0, 90, 180 and 270 degrees with y pointing down; otherwise the outline
    // would cross itself.
    const Point corners[] = {area.inset(radius).point(1, 1), area.inset(radius).point(0, 1),
                             area.inset(radius).point(0, 0), area.inset(radius).point(1, 0)};
    std::vector<Point> points;
    // Both ends of a quarter turn are included, so each corner gets 19 points and the outline 76.
    // The straight sides are simply the gaps between one arc and the next.
    for (int corner = 0; corner < 4; ++corner)
        for (double angle : steps(0, 90, 5))
            points.push_back(corners[corner] + polar({radius}, 90 * corner + angle));
    return polygon(points);
}

TextStyle labelText(double size) {
    return {.size = size, .colour = ivory, .bold = true, .shadow = true};
}

TextStyle headingText(double size) {
    return {.size = size, .colour = sepia, .bold = true};
}

TextStyle bodyText(double size, Align align) {
    return {.size = size, .colour = sepia, .align = align};
}

TextStyle sceneText(double size) {
    return {.size = size, .colour = ivory, .bold = true, .outline = 2.5, .shadow = true};
}

} // namespace ui

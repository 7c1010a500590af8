// Things to press.
#include "art/interface/buttons.h"

#include <algorithm>

namespace ui {
using namespace kit;
namespace {

constexpr Key pressedIn{.y = 2, .scale = .95};
constexpr Shadow buttonShadow{.offset = {1, 4}, .softness = 2.6, .strength = .7};

// Raises each side separately to at least leastTouch and keeps the centre, so a wide, low area
// only grows taller.
Rect fingerSized(Rect area) {
    return centred(std::max(area.width, leastTouch), std::max(area.height, leastTouch), area.centre());
}

/// A rectangle with its corners scooped out.
Path scooped(Rect area, double bite) {
    const Point corners[] = {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)};
    std::vector<Point> points;
    // The corners go clockwise from the top left while the angle falls, so each arc curves into
    // the rectangle. The polygon then joins the arcs with the straight sides.
    for (int corner = 0; corner < 4; ++corner)
        for (double angle : steps(0, 90, 10))
            points.push_back(corners[corner] + polar({bite}, 90 * corner + 90 - angle));
    return polygon(points);
}

/// Sinks a face on frame 2.
Symbol sinking(const Symbol& face, Rect area) {
    Symbol clip(2);
    // With its pivot in the middle of the area, the face shrinks towards that point when pressed
    // and does not slide sideways.
    clip.add(face).pivot(area.centre()).key(1, {}).key(2, pressedIn);
    // The touch shape goes on the clip and not on the moving face, so pressing does not shrink it.
    clip.touch(fingerSized(area));
    return clip;
}

// Frame 1 is draw(first) and frame 2 its opposite, so no frame is left for a pressed look.
Symbol twoStates(Node (*draw)(bool), bool first, Rect area) {
    Symbol clip = faces({draw(first), draw(!first)});
    clip.touch(fingerSized(area));
    return clip;
}

} // namespace

Node plaqueFace(double width, double height, Colour colour) {
    const Rect area = centred(width, height).inset(2);
    // A height of 72 gives a bite of 13.68; from about 74 up it stays at 14.
    const double bite = std::min(14., height * .19);
    const Path outline = scooped(area, bite);
    return {
        fill(outline, ink).filtered(castShadow(buttonShadow)),
        enamel(outline, area, colour),
        line(scooped(area.inset(6.5), bite - 1), gold, .9).opacity(.5),
        giltRim(outline, 4),
    };
}

// Built at radius 34 and then scaled whole, so the rim, dots and shadow keep their proportions:
// radius 68 doubles them all.
Node medallion(Colour colour, double radius) {
    constexpr double drawn = 34;
    const Path glass = rounded(centred(58, 58), 29);
    return Node{
        dot({}, drawn, "#6b4414").filtered(castShadow(buttonShadow)),
        enamel(glass, centred(58, 58), colour),
        giltRim(rounded(centred(62, 62), 31), 5.6),
        ovalLine({}, {31}, "#6b4414", 1.5).dotted(4.87).opacity(.75),
    }
        .scaled(radius / drawn);
}

Node roundFace(Icon icon, Colour colour, double radius) {
    return {medallion(colour, radius), carved(icon).scaled(radius / 42)};
}

Node roundFaceOff(Icon icon, double radius) {
    const Path stroke = "M-22 -22 L22 22";
    // The ink bar, 8 wide, lies under the coloured one of 4.5 and leaves a dark edge of 1.75 on
    // either side.
    const Node struck{carved(icon, "#b4b2ac"), line(stroke, ink, 8), line(stroke, "#e2574c", 4.5)};
    return {medallion(slate, radius), struck.scaled(radius / 42)};
}

Node checkBoxFace(bool ticked) {
    const Rect area = centred(42, 42);
    const Path outline = rounded(area, 7);
    Node box{enamel(outline, area, ticked ? green : Colour("#3a2c28")), giltRim(outline, 3)};
    if (ticked)
        box += carved(Icon::Tick).scaled(.72);
    return box;
}

Node switchFace(bool on) {
    const Rect track = centred(100, 40);
    const Path outline = rounded(track, 20);
    // On puts the knob at 29 and the sign at -22; off swaps the sides. The knob's radius of 23
    // takes it to 52, 2 units past the end of the track.
    const double side = on ? 1 : -1;
    return {
        enamel(outline, track, on ? green : slate),
        giltRim(outline, 2.8),
        carved(on ? Icon::Tick : Icon::Close).scaled(.5).at(-22 * side, 0),
        Node{dot({}, 23, ball(gold)).stroked(ink, 1.2, .8).filtered(castShadow(buttonShadow)),
             ovalLine({}, {16}, "#7c4e14", 1.2).opacity(.7), leaf("#7c4e14").scaled(.85).opacity(.75)}
            .at(29 * side, 0),
    };
}

// The area sets only the pivot and the touch shape; it does not crop or scale the face.
Symbol button(const Node& face, Rect area) {
    Symbol still;
    still.add(face);
    return sinking(still, area);
}

Symbol plaqueButton(const Plaque& plaque) {
    const Rect area = centred(plaque.width, plaque.height);
    Rect words{area.x + 16, area.y + 7, area.width - 32, area.height - 15};
    Symbol face;
    face.add(plaqueFace(plaque.width, plaque.height, plaque.colour));
    if (plaque.icon) {
        // A clear gap between the icon and the words, so that a long label does not run into it.
        const double room = plaque.height * .62, gap = 6;
        face.add(carved(*plaque.icon).scaled(room / 54))
            .at(plaque.caption.empty() ? 0 : words.x + room / 2 - 2, 0);
        // Moving the left edge and narrowing the box by the same amount keeps the right edge
        // still. At 220 by 72, room is 44.64, so x goes from -94 to -45.36 and the width from 188
        // to 139.36.
        words.x += room + gap - 2;
        words.width -= room + gap - 2;
    }
    if (!plaque.caption.empty())
        face.add(plaque.captionName, Caption{plaque.caption, words, labelText(plaque.height * .42)});
    return sinking(face, area);
}

Symbol roundButton(Icon icon, Colour colour, double radius) {
    return button(roundFace(icon, colour, radius), centred(2 * radius + 8, 2 * radius + 8));
}

Symbol closeButton(double radius) {
    return button(roundFace(Icon::Close, red, radius), centred(goodTouch, goodTouch));
}

// The area leaves 6 units at the ends of the 104 by 46 face and 9 above and below.
Symbol toggleSwitch(bool onFirst) {
    return twoStates(switchFace, onFirst, centred(116, 64));
}

} // namespace ui

// Dialogs, and the boards, frames and sheets that they are made of.
#include "art/interface/panels.h"

#include <algorithm>

namespace ui {
using namespace kit;
namespace {

// The base tone of both the frame's rails and the board, so that they match.
constexpr Colour frameWood = "#5f3622";
// dialogContent keeps 48 units clear at the sides, 20 more than this. A wider frame would eat into
// that margin, as the two numbers are not linked.
constexpr double dialogFrameWidth = 28;

/// A rectangle whose edges wander a little, as hand-made paper's do.
Path deckled(Random& random, Rect area) {
    constexpr double stride = 11, reach = 1.3;
    const Point corners[] = {area.point(0, 0), area.point(1, 0), area.point(1, 1), area.point(0, 1)};
    std::vector<Point> edge;
    for (int side = 0; side < 4; ++side) {
        // The remainder leads the last side back to the first corner and closes the sheet.
        const Point from = corners[side], to = corners[(side + 1) % 4];
        const double length = distance(from, to);
        // Keeping 3 units away from the corners stops the shifted points of two sides from
        // tangling there; the polygon cuts the corner off slightly.
        for (double along : steps(3, length - 3, stride))
            edge.push_back(between(from, to, along / length) +
                           Point{random.spread(reach), random.spread(reach)});
    }
    return polygon(edge);
}

Node foxing(Random& random, Rect area) {
    Node stains;
    // The number of stains follows the area: 600 by 400 gets 17, and a sheet under 14000 square
    // units gets none.
    for (int index = 0; index < int(area.width * area.height / 14000); ++index) {
        const Point centre = random.within(area);
        const Radii size{random.between(25, 90), random.between(18, 55)};
        stains += glow(centre, size, "#b9853f", random.between(.04, .12));
    }
    return {stains, motes(random, area, {.count = int(area.width / 12), .colour = "#b98f55", .radius = 1})};
}

/// One mitred side of a frame, lying along the x axis with its outer edge on top.
Node rail(double length, double width, double light) {
    // A rail's light shifts all its bands together. The frame gives the top and left rails more
    // than the bottom and right ones, as if lit from the upper left.
    const Colour wood = tone(frameWood, light);
    const Paint profile = linear({{0, tone(wood, -.5)},
                                  {.2, tone(wood, .2)},
                                  {.42, wood},
                                  {.6, tone(wood, -.55)},
                                  {.74, tone(wood, .1)},
                                  {1, tone(wood, -.45)}});
    const double half = length / 2;
    // The inner edge is shorter by the width at both ends, which makes 45 degree mitres. A rail
    // 200 long and 28 wide has an inner edge from -72 to 72. The length must be more than twice
    // the width, or the slanted ends cross.
    return shape(polygon({{-half, 0}, {half, 0}, {half - width, width}, {width - half, width}}), profile);
}

Node softShadow(Rect area, double cornerRadius) {
    return rect(area, black, cornerRadius).opacity(.6).filtered(blur(8, .3)).at(2, 7);
}

} // namespace

Symbol veil(double darkness) {
    Symbol cover;
    // The darkness affects only the fill; the touch shape covers the stage whatever its value.
    cover.addFill(stage, "#0a0712").alpha(darkness);
    cover.touch(stage);
    return cover;
}

Node parchment(Rect area) {
    // The fixed seed gives the same sheet for the same area. The outline draws its numbers before
    // the stains do, so a change to deckled also moves the stains.
    Random random("parchment");
    const Path outline = deckled(random, area);
    const Paint sheet = radial({{0, "#fbf0cf"}, {.6, "#f1dfb0"}, {1, "#dcbd80"}}, {{.47, .42}, .75});
    // The strokes are centred on the outline and later clipped to it, so only their inner halves
    // show: 11 units of the broad, blurred one.
    const Node age{foxing(random, area), line(outline, "#94571f", 22).opacity(.5).filtered(blur(9, .15)),
                   line(outline, "#5e3414", 2.4).opacity(.6)};
    return Node{fill(outline, sheet), age.clipped(outline)}.filtered(
        grain({.frequency = {.3}, .strength = .055, .octaves = 2}));
}

Node frame(Rect area, double width) {
    // Each rail is turned about the middle of its outer edge, which then lies on a side of the
    // area with the wood facing inwards. Lying and upright rails stay in separate groups because
    // the grain filter differs.
    const Node lying{rail(area.width, width, .08).at(area.point(.5, 0)),
                     rail(area.width, width, -.18).rotated(180).at(area.point(.5, 1))};
    const Node upright{rail(area.height, width, 0).rotated(-90).at(area.point(0, .5)),
                       rail(area.height, width, -.14).rotated(90).at(area.point(1, .5))};
    return {lying.filtered(lyingWood()), upright.filtered(uprightWood()), giltRim(area, 3.4),
            giltRim(area.inset(width), 1.8)};
}

Node cornerOrnaments(Rect area, double scale) {
    // The negative inset moves the mounts outwards, 8 units at scale 2, so they reach past the
    // corners.
    return gilded(cornerMounts(area.inset(-4 * scale), gold, scale));
}

Node framedParchment(Rect area) {
    const Rect opening = area.inset(dialogFrameWidth);
    // The dark backing fills the gap that the parchment, 2 units short of the opening and uneven
    // at its edge, leaves beside the frame. The ornaments reach their full scale of 2 once the
    // shorter side is 340; at 255 it is 1.5.
    return {
        softShadow(area, 4),
        rect(area.inset(4), "#2a170e"),
        parchment(opening.inset(2)),
        frame(area, dialogFrameWidth),
        rectLine(area.inset(dialogFrameWidth * .6), gold, 2.2).dotted(9).opacity(.55),
        cornerOrnaments(area, std::min(2., std::min(area.width, area.height) / 170)),
    };
}

Node board(Rect area, double cornerRadius) {
    // Chooses the grain and makes the polish run across the shorter side. A square board counts as
    // upright.
    const bool lying = area.width > area.height;
    const Paint polish =
        linear({{0, tone(frameWood, .08)}, {.5, tone(frameWood, -.15)}, {1, tone(frameWood, -.45)}},
               lying ? downwards : rightwards);
    return {
        softShadow(area, cornerRadius),
        rect(area, polish, cornerRadius).filtered(lying ? lyingWood() : uprightWood()),
        rectLine(area.inset(3), ink, 3, cornerRadius).opacity(.4),
        giltRim(rounded(area, cornerRadius), 3),
    };
}

Node well(Rect area, double cornerRadius) {
    const Path outline = rounded(area, cornerRadius);
    // The blurred black line is moved first and clipped afterwards, so it shades only the inside
    // and is heaviest at the top left, which makes the well look deep.
    return {
        fill(outline, radial({{0, "#35505a"}, {.6, "#21333c"}, {1, "#131c24"}}, {{.5, .55}, .72})),
        line(outline, black, 7).opacity(.7).filtered(blur(2.5, .2)).at(1, 2).clipped(outline),
        giltRim(outline, 1.6),
    };
}

Node inset(Rect area) {
    constexpr double radius = 9;
    // The white line, 1.2 lower and drawn first, shows as a thin light under the ink line.
    return {rectLine(area, white, 1.2, radius).opacity(.5).at(0, 1.2),
            rect(area, "#a06c2c", radius).opacity(.16), rectLine(area, fadedInk, 1.2, radius).opacity(.7)};
}

Node banner(Rect area) {
    // Full strength holds from 13 to 87 per cent of the width, so a strip 600 wide fades over 78
    // units at each end.
    const auto fading = [](Colour colour, double strength) {
        return linear({{0, colour, 0}, {.13, colour, strength}, {.87, colour, strength}, {1, colour, 0}},
                      rightwards);
    };
    return {
        rect(area, fading("#120b12", .88)),
        rect({area.x, area.y, area.width, 1.6}, fading(gold, 1)),
        rect({area.x, area.bottom() - 1.6, area.width, 1.6}, fading(gold, 1)),
        gilded(flourish(gold).scaled(.8).at(area.point(.5, 0) - Point{0, 2})),
    };
}

Node titlePlaque(double width, Colour colour) {
    // The ends are curves from shoulder to shoulder whose control points lie 8 beyond half. At
    // width 300 the shoulder is at 120 and the curve reaches about 148.5, so the plaque keeps
    // within its width.
    const double half = width / 2, shoulder = half - 30;
    const Path outline = Path(Point{-shoulder, -27})
                             .curveTo({-shoulder + 24, -40}, {-shoulder * .5, -38}, {0, -38})
                             .curveTo({shoulder * .5, -38}, {shoulder - 24, -40}, {shoulder, -27})
                             .curveTo({half + 8, -26}, {half + 8, 26}, {shoulder, 29})
                             .curveTo({0, 45}, {-shoulder, 29})
                             .curveTo({-half - 8, 26}, {-half - 8, -26}, {-shoulder, -27})
                             .close();
    return {
        gilded({flourish(gold).scaled(2).at(0, -46),
                mirrored(leaf(gold).scaled(1.3).rotated(90).at(half + 7, 1))}),
        fill(outline, ink).filtered(castShadow({.offset = {1, 4}, .softness = 3})),
        enamel(outline, centred(width, 76), colour),
        giltRim(outline, 3.6),
    };
}

Node divider(double width, Colour colour) {
    // The taper starts 50 units out to leave room for the flourish, so the width must be over 100.
    const Path taper = polygon({{50, 0}, {width / 2, 1}, {50, 2}});
    return {flourish(colour), mirrored(fill(taper, colour))};
}

Symbol dialog(Rect area, const std::string& titleId, const std::string& titleName) {
    Symbol panel;
    // The parchment is drawn from 0, 0 and then moved to the area's corner. The picture is 36
    // units larger on each side, to hold the shadow and the ornaments.
    panel
        .add(Picture(framedParchment({0, 0, area.width, area.height}),
                     centred(area.width + 72, area.height + 72, {area.width / 2, area.height / 2})))
        .at(area.x, area.y);
    panel.touch(area);
    if (titleId.empty())
        return panel;
    // An area 500 wide gets a plaque of 280. The limits take over below 480 and above 680.
    const double width = std::clamp(area.width - 220, 260., 460.);
    const Point place = area.point(.5, 0) + Point{0, 8};
    panel.add(titlePlaque(width)).at(place);
    panel.add(titleName, Caption{titleId, centred(width - 56, 58), labelText(34)}).at(place);
    return panel;
}

} // namespace ui

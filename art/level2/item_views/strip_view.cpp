// The printed strip from the office printer: tapped, its curl unrolls on the desk and shows the four gauges
// of the inner door and the ring diagram that opens the ring puzzle.
#include "art/level2/item_views/staging.h"
#include "art/level2/items/draw.h"
#include "levels/level2/answers.h"

namespace level2::art::item_views {
namespace {

constexpr int flat = 12;
constexpr double scale = 7.4, length = 96, width = 9;
constexpr Colour slip = "#f0e6cc";

/// The strip's own units, laid along the band of the closed item's flat end.
constexpr Point along{.96 * scale, -.28 * scale}, across{.24 * scale, .97 * scale};
/// The closed strip's left end, so that the curled item stands in the middle of the window.
constexpr Point origin = middle + Point{-46, 22} * scale;
constexpr Point itemPlace = origin - Point{-46, 20} * scale;
constexpr Placement onDesk{along, across, origin};
constexpr Point ringCentre{81, 4.5};

Point toStage(Point local) {
    return origin + along * local.x + across * local.y;
}

Path paperOutline(double shown) {
    // Torn off the printer at its far end.
    Path edge = Path(Point{0, 0}).lineTo({shown, 0});
    if (shown >= length - .1)
        for (int tooth = 1; tooth <= 5; ++tooth)
            edge.lineTo({length + (tooth % 2 ? 1.2 : -.4), width * tooth / 5.0});
    return edge.lineTo({shown, width}).lineTo({0, width}).close();
}

/// A gauge glass printed in violet ink: the tube, its five marks and the water at one of them.
Node gauge(Point foot, int height) {
    constexpr double glass = 6, bore = 3.4;
    const double water = glass * height / 5.0;
    Node marks;
    for (int mark = 1; mark <= 5; ++mark)
        marks += line(
            segment({foot.x - 2.6, foot.y - glass * mark / 5.0}, {foot.x - 1.5, foot.y - glass * mark / 5.0}),
            printInk, .22);
    return {rect({foot.x - bore / 2, foot.y - water, bore, water}, printInk).opacity(.85),
            line(Path(Point{foot.x - bore / 2, foot.y - water})
                     .curveTo({foot.x - .4, foot.y - water - .5}, {foot.x + .4, foot.y - water + .5},
                              {foot.x + bore / 2, foot.y - water}),
                 slip, .18),
            rectLine({foot.x - bore / 2, foot.y - glass, bore, glass}, printInk, .3),
            rect({foot.x - bore / 2 - .6, foot.y - glass - .8, bore + 1.2, .8}, printInk),
            rect({foot.x - bore / 2 - .6, foot.y, bore + 1.2, .8}, printInk),
            marks};
}

/// Three rings, each broken by a notch, as the ring puzzle's board shows them.
Node ringDiagram() {
    Node rings;
    for (int ring = 0; ring < 3; ++ring) {
        const double radius = 1.6 + ring * 1.2;
        rings += ovalLine(ringCentre, {radius}, printInk, .3).dashed({radius * 5.2, .9});
        rings += line(segment(ringCentre + polar({radius - .5}, 40.0 + ring * 120),
                              ringCentre + polar({radius + .5}, 40.0 + ring * 120)),
                      printInk, .5);
    }
    return Node{rings, dot(ringCentre, .5, printInk)}.at(onDesk);
}

Node printing() {
    Node print;
    for (int index = 0; index < 4; ++index)
        print += gauge({10.0 + index * 15, 7.6}, level2::innerDoorCode[index]);
    // The printer's dotted margins and the rule that sets the ring diagram apart.
    for (double y : {.9, width - .9})
        print += line(segment({1.5, y}, {length - 2, y}), printInk, .2).dashed({.5, .7}).opacity(.7);
    print += line(segment({70, .4}, {70, width - .4}), printInk, .2).dashed({.4, .5});
    return print;
}

Node paper(double shown) {
    Random random("printed strip");
    const Path outline = paperOutline(shown);
    // The lamp catches the strip's near end; its far end still lifts a little from the curl it had.
    const Node sheet{
        fill(outline, linear({{0, tone(slip, .2)}, {.6, slip}, {.92, tone(slip, -.15)}, {1, tone(slip, -.4)}},
                             {1, .1})),
        fill(outline, linear({{0, white, .0}, {.5, white, .12}, {1, black, .1}}, {0, 1})),
        printing().clipped(outline),
        scuffs(random, {2, 1, length - 4, width - 2}, {.count = 14, .length = 3, .width = .12})
            .opacity(.4)
            .clipped(outline),
        line(outline, tone(slip, -.45), .15)};
    return Node{underShadow(Plane::oblique(onDesk)(outline), 5), sheet.at(onDesk)}.filtered(
        grain({.frequency = {.5}, .strength = .08}));
}

/// What is still rolled up rides ahead of the flat part and shrinks as it goes.
Node roll(double front, double radius) {
    const Rect curl{front - radius * .3, -.3, radius * 1.6, width + .6};
    const Node body{
        fill(Path(curl),
             linear({{0, tone(slip, -.35)}, {.35, tone(slip, .3)}, {1, tone(slip, -.55)}}, {1, 0})),
        ovalLine({curl.right() - radius * .3, width / 2}, {radius * .3, radius * .5}, tone(slip, -.5), .15)};
    return {underShadow(Plane::oblique(onDesk)(Path(curl)), 4 + radius * 2), body.at(onDesk)};
}

Node unrolling(double share) {
    const double front = 42 + (length - 42) * share;
    return {paper(front), roll(front, 4 * (1 - share) + .9)};
}

Symbol stripView() {
    const View view{lampLightMap()};
    Symbol clip(flat);
    clip.label("a1", 1).label("a2", flat);
    clip.add(officeBehind(view, {820, 360}, 3));
    const Node curled = items::printedStrip().scaled(scale).at(itemPlace);
    clip.add(view.sprite({underShadow(Plane::oblique(onDesk)(Path(Rect{0, 0, 56, width})), 5), curled}))
        .frame(1);
    clip.touch({middle.x - 380, middle.y - 200, 760, 400}).frame(1);
    addMovement(clip, view, 1, flat, unrolling);
    clip.add(view.sprite(paper(length))).from(flat);
    const Point ring = toStage(ringCentre);
    clip.add("zoom51", view.thing(ringDiagram(), {ring.x - 60, ring.y - 60, 120, 120})).from(flat);
    return clip;
}

const Export exportView{"VRN_2", "iner1", stripView};

} // namespace
} // namespace level2::art::item_views

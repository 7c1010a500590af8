// The clockwork behind the bookcase's tiles: gears, the socket for the winding key and four toggles.
#include "art/level1/study/secret.h"
#include "levels/level1/answers.h"

namespace level1::art::study {
namespace {

// Draws the parts of the clockwork: gears, socket, toggle plate and the shutter over it. The gears
// and the socket are shaped round the origin and moved to their places last, so the close-up can
// turn a wheel about its centre. One tooth pitch sets the size of all the gears. It makes 18 and
// 12 teeth 8.64 and 5.76 in radius, 14.4 together, for centres about 14.7 apart, so the teeth
// reach into one another.
constexpr double toothPitch = .48;

Path toothedRim(int teeth) {
    const double radius = teeth * toothPitch, step = 360. / teeth;
    std::vector<Point> outline;
    // With 18 teeth a step is 20 degrees. The tooth rises from 0 to 3.2, is flat to 8.4 and falls
    // to 11.6, and the rest is the valley. The outline swings .6 either side of the radius.
    for (double angle : steps(0, 359, step))
        for (const auto [share, reach] : {std::array{0., -.6}, {.16, .6}, {.42, .6}, {.58, -.6}})
            outline.push_back(polar({radius + reach}, angle + share * step));
    Path rim = polygon(outline);
    // The inner ring becomes a hole when the gear fills this path as pierced.
    return rim += ring({}, {radius - 1.9});
}

Node cornerScrews(Rect plate) {
    // The fixed name gives both toggle plates the same screws, so they do not jump when one plate
    // replaces the other.
    Random random("clockwork screws");
    const Rect inner = plate.inset(1.6);
    Node screws;
    for (Point corner : {inner.point(0, 0), inner.point(1, 0), inner.point(0, 1), inner.point(1, 1)})
        screws += screw(random, brass).scaled(.7).at(corner);
    return screws;
}

} // namespace

Node gear(const Gear& wheel) {
    const double radius = wheel.teeth * toothPitch;
    // A tooth count that divides by 4 gets the copper colour. Of the pairs 18 and 12, and 11 and
    // 16, one wheel is copper and the other brass, which keeps them apart where they mesh.
    const Colour colour = wheel.teeth % 4 ? tone(brass, -.1) : Colour("#a86a40");
    Node casting = fill(toothedRim(wheel.teeth), colour).pierced();
    // Five curved spokes. They end .3 beyond the edge of the hole, so they join the rim.
    for (double angle : steps(0, 359, 72))
        casting += line(Path(Point{}).curveTo(polar({radius * .5}, angle + 22), polar({radius - 1.6}, angle)),
                        colour, 1);
    casting += dot({}, 1.9, colour);
    // The relief goes over rim, spokes and hub together, so they look cast in one piece with no
    // edges where they meet.
    return Node{casting.filtered(relief({.softness = .2, .depth = 2.5})),
                ovalLine({}, {radius - 1.25}, ink, .12).opacity(.5), dot({}, .9, ball(silver))}
        .at(wheel.centre);
}

/// A gilt boss round a square arbor.
Node socket() {
    const Node boss{dot({.5, .8}, 9.6, black).opacity(.6),
                    dot({}, 9.3, sheen(tone(brass, .15))).stroked(tone(brass, -.7), .25),
                    ovalLine({}, {8.4}, tone(brass, -.5), .4).dotted(.9),
                    dot({}, 3.6, metal(tone(brass, -.2))).stroked(ink, .15),
                    dot({}, 2.6, "#0d0708"),
                    rect({-.95, -.95, 1.9, 1.9}, face(silver))};
    // The arc covers three quarters of a circle clockwise, the way the winding key turns.
    const Node arrow{line("M-5.9 0 A5.9 5.9 0 1 1 0 5.9", "#3a220e", .6),
                     fill("M.4 4.4 L-2.2 5.7 L.4 7.4Z", "#3a220e")};
    return Node{boss, arrow}.at(socketPlace);
}

Node toggles(bool solved) {
    // Unsolved shows the first starting pattern, solved the last target.
    const TogglePattern& notches = solved ? toggleTargets.back() : toggleStarts.front();
    Node plate{rect(togglePlate, sheen(tone(brass, -.05)), 1).stroked(ink, .25),
               rectLine(togglePlate.inset(.8), tone(brass, -.5), .15, .6), cornerScrews(togglePlate)};
    for (int index = 0; index < 4; ++index) {
        const Node slot{line("M-2.6 -6 H2.6 M-2.6 0 H2.6 M-2.6 6 H2.6", "#3a220e", .3),
                        rect({-1, -8, 2.2, 16.3}, tone(brass, .7), 1),
                        rect({-1.1, -8.2, 2.2, 16.2}, "#120a08", 1)};
        const Node knob{glow({.6, 1}, {4}, black, .9), dot({}, 2.6, metal(silver)),
                        dot({}, 2, ball("#efe2c0"))};
        // Notch 2 is the middle: 1, 2 and 3 put the knob at -6, 0 and 6, on the three engraved
        // marks. The slots stand at .2, .4, .6 and .8 of the plate's width, 7.6 cm apart.
        plate += Node{slot, knob.at(0, 6 * (notches[index] - 2))}.at(togglePlate.point(.2 + .2 * index, .5));
    }
    return plate;
}

/// Engraved with the key that lifts it.
Node toggleShutter() {
    // Takes its colour as an argument because it is drawn twice: a pale copy, slightly offset,
    // under the dark one makes the lines look cut into the metal.
    const auto windingKey = [](Colour colour) {
        return Node{ovalLine({-6, -3.6}, {2.6, 3}, colour, 1.7), ovalLine({-6, 3.6}, {2.6, 3}, colour, 1.7),
                    line("M-8.6 0 H6", colour, 1.7), rect({4.6, -1.4, 6, 2.8}, colour, .4),
                    rect({-1.4, -1.4, 1, 2.8}, colour, .4)};
    };
    const Node engraving{windingKey(tone(brass, .7)).at(.15, .25), windingKey("#3a220e")};
    return {rect(togglePlate, sheen(tone(brass, -.25)), 1).stroked(ink, .25),
            rectLine(togglePlate.inset(2.6), "#3a220e", .3, 2).dotted(.8),
            engraving.scaled(-1, 1).at(togglePlate.centre()), cornerScrews(togglePlate)};
}

} // namespace level1::art::study

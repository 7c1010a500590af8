// The roll-top bureau with the copper lock, and its close-up (a19).
#include "art/level1/lumber_room/attic.h"
#include "art/level1/props/things.h"

#include <algorithm>

namespace level1::art::attic {
namespace {

using things::copper;

// Draws the bureau in layers that the room view and the close-up share: carcass, ledger, roll
// shutter, then top and cheeks. The order matters, because the shutter has to cover the ledger and
// the cheek edges have to cover the shutter's ends. Cheeks, slats and inlay all take their points
// from onRoll, so they stay aligned. In the close-up the carcass goes into the backdrop, while
// unlockingAndRollingUp plays the key turn and the opening over it.
constexpr Colour mahogany = "#5c3222", veneer = "#94683c";
constexpr double half = 46, deskHeight = 74, topHeight = 116, depth = 52, rollDepth = 28;
// In the front's flat drawing, where y is negative upwards. base draws the lock plate here and the
// close-up takes its keyhole from the same point, so the key meets the plate.
constexpr Point lockPlace{0, -65.4};
constexpr int slats = 17;

/// A point on the curve that the shutter runs along, from the desk (0) to the top (1).
Position onRoll(double x, double share) {
    // A quarter ellipse: share 0 gives y = 74, z = 1 and share 1 gives y = 116, z = 29, while .5
    // gives about 103.7 and 9.2. It leaves the desk upright and flattens out at the top. Past 1 it
    // would turn down again, so rollShutter caps the share and inlay skips such strips.
    return {x, deskHeight + (topHeight - deskHeight) * sine(90 * share),
            1 + rollDepth * (1 - cosine(90 * share))};
}

Path cheek(const Sight& bureau, double x) {
    std::vector<Point> outline{bureau({x, topHeight, depth}), bureau({x, deskHeight, depth})};
    for (double share : steps(0, 1, .0625))
        outline.push_back(bureau(onRoll(x, share)));
    return polygon(outline);
}

Node cheekEdge(const Sight& bureau, double side) {
    std::vector<Point> outline;
    for (double share : steps(0, 1, .0625)) {
        outline.push_back(bureau(onRoll(side * half, share)));
        // Inner points go in at the front and outer ones at the end, so the outline runs down one
        // curve and up the other as a single loop: inner 2, 1, 0, outer 0, 1, 2.
        outline.insert(outline.begin(), bureau(onRoll(side * (half - 3), share)));
    }
    return shape(polygon(outline),
                 linear({{0, mahogany}, {.3, tone(mahogany, .35)}, {1, tone(mahogany, -.25)}}), 1);
}

Node drawer(Random& random, Rect area) {
    const Node pull{line("M-4 0 Q-4 4 0 4 Q4 4 4 0", black, 1).opacity(.5).at(.3, .6),
                    line("M-4 0 Q-4 4 0 4 Q4 4 4 0", copper, .9), mirrored(dot({4, 0}, 1.3, ball(copper)))};
    return {fieldedPanel(random, area, mahogany, .7), rectLine(area.inset(2.6), veneer, .3),
            pull.at(area.centre() - Point{0, 1.4})};
}

Node base(Random& random) {
    Node front = plank(random, {-half, -deskHeight, 2 * half, deskHeight - 6}, tone(mahogany, -.15));
    for (double y : {-55.4, -39.4, -23.4})
        front += {drawer(random, {-43, y, 42, 14.6}), drawer(random, {1, y, 42, 14.6})};
    // The top row has only two narrow drawers, one ending at -19 and the other starting at 19,
    // which leaves the middle free for the lock.
    front += {drawer(random, {-43, -70.6, 24, 13}), drawer(random, {19, -70.6, 24, 13})};
    front += mirrored(shape("M46 -8 V0 H38 Q37 -5 30 -6 V-8Z", face(mahogany), .4));
    front += moulding({-half, -deskHeight}, 2 * half, {{1.6, 1.6}, {1, .6}}, mahogany);
    front += embossed([](Colour colour) { return mirrored(curl(colour).scaled(.27).at(4.6, -63.4)); }, copper,
                      .16);
    // The plate is a lozenge, like the bow of its key.
    const Path lozenge = "M0 -8.4 L8.4 0 L0 8.4 L-8.4 0Z";
    const Node lock{fill(lozenge, black).opacity(.5).at(.4, .6), shape(lozenge, face(tone(copper, .1)), .2),
                    line(lozenge, tone(copper, .6), .4).dotted(.9).scaled(.88),
                    glow({-4, 3}, {3}, "#58b098", .7), escutcheon(tone(copper, .25)).scaled(.8, .72)};
    return {front, lock.at(lockPlace)};
}

Node pigeonholes(Random& random) {
    constexpr double height = topHeight - deskHeight;
    Node rack = plank(random, {-half, -height, 2 * half, height}, veneer);
    const Paint hollow = linear({{0, "#140a08"}, {1, "#4c2c18"}});
    rack += fill("M-14 0 V-30 Q0 -44 14 -30 V0Z", hollow);
    for (double x : {-42.5, -29., 16.5, 30.}) {
        rack +=
            {rect({x, -38, 12.4, 16}, hollow), rect({x, -20.8, 12.4, 10}, hollow),
             fieldedPanel(random, {x, -9.6, 12.4, 8}, mahogany, .5), dot({x + 6.2, -5.6}, .9, ball(copper))};
        // The offset serves as the tilt too, so letters lean more the further along they stand.
        // With an upper limit of 6 they stand at 1.4, 2.9, 4.4 and 5.9 and lean by as many
        // degrees.
        for (double along : steps(1.4, random.between(4, 9), 1.5))
            rack += block({0, -12, 1.3, 12}, tone(paper, random.whole(-4, 0) * .1), .12)
                        .rotated(along)
                        .at(x + along, -22);
        for (double along : steps(2.4, random.between(5, 11), 3.8))
            rack +=
                {dot({x + along, -12.7}, 1.8, face(paper)), ovalLine({x + along, -12.7}, {.8}, walnut, .35)};
    }
    return rack;
}

Node writingPlace(Random& random, const Sight& bureau) {
    const Plane desk = bureau.level(deskHeight);
    const Node inkwell{contactShadow(4), lathed({{3.4, 0}, {3.6, 3.6}, {1.5, 5}, {2, 6.4}}, "#385878", .3),
                       shape("M0 -6 C-1 -14 3 -21 8 -24 C8 -17 4 -11 0 -6Z", face("#e8e0d0"), .15)};
    return {shape(desk(Rect{-half, 0, 2 * half, depth}), face(veneer)),
            fill(desk(Rect{-38, 3, 76, 22}), face("#3c6448")),
            line(desk(Rect{-36.6, 4.4, 73.2, 19.2}), gilt, .2 * bureau.scale(0)),
            pigeonholes(random).at(bureau.at({0, deskHeight, rollDepth})),
            writtenSheet(random).scaled(.6).rotated(200).at(desk.at({-26, 14})),
            inkwell.at(bureau.at({26, deskHeight, 16}))};
}

Node carcass(const Sight& bureau) {
    Random random("bureau");
    Node piece{shadowUnder(bureau, 2 * half, depth),
               bureau.faces({-half, half, 4, deskHeight, 0, depth}, mahogany)};
    for (double side : {-1, 1})
        piece += shape(cheek(bureau, side * half), face(tone(mahogany, -.3)));
    piece += writingPlace(random, bureau);
    return {piece, base(random).at(bureau.at({}))};
}

/// What lies before and above the shutter.
Node topAndCheeks(const Sight& bureau) {
    Random random("bureau top");
    // Once the origin is further left than -46, even the bureau's right end lies left of the eye,
    // and the right cheek shows its outer face. It is painted here, after the shutter, so that it
    // hides the shutter's end.
    const bool fromTheRight = bureau.origin.x < -half;
    const Node candle{lathed({{4, 0}, {1, 2}, {1.8, 6}, {.9, 9}, {2.4, 12}}, gilt),
                      unlitCandle(8).scaled(.8).at(0, -12)};
    return {fromTheRight ? shape(cheek(bureau, half), face(tone(mahogany, -.3))) : Node{},
            cheekEdge(bureau, -1),
            cheekEdge(bureau, 1),
            bureau.faces({-half - 1, half + 1, topHeight - 1, topHeight + 2, rollDepth - 4, depth}, mahogany),
            moulding({-half, -topHeight - 2}, 2 * half, {{2, 1.4}, {1.2, .4}}, mahogany)
                .at(bureau.at({.z = rollDepth - 4})),
            standing(bureau, modelShip().scaled(.8), {14, topHeight + 2, 38}, 10),
            standing(bureau, candle, {-32, topHeight + 2, 36}, 4)};
}

/// Boxwood scrolls let into the slats. They ride up with the shutter, whose edge is `lowest` along its curve.
Node inlay(const Sight& bureau, double lowest) {
    constexpr Colour boxwood = "#d0a868";
    constexpr double length = 56;
    const Node design = stamp({rectLine({-38, -17, 76, 34}, boxwood, .5, 3),
                               cornerMounts({-36.6, -15.6, 73.2, 31.2}, boxwood, .2),
                               oval({}, {9, 10.6}, "#345850").stroked(boxwood, .8),
                               palmette(boxwood).scaled(.56), mirrored(curl(boxwood).scaled(.5).at(10, 1))});
    Node strips;
    for (double y : steps(-18, 16, 2)) {
        // Each strip of the design finds its own place on the curve. Fully raised, lowest is .78:
        // the strip at y = 14 lands on .97 and still shows, while the one at 12 lands on about
        // 1.006 and has gone into the top.
        const double share = lowest + .44 - y / length;
        if (share > 1)
            continue;
        const Placement top = bureau.at(onRoll(0, share));
        // Half the step between two points 2 units apart on the curve is one unit of the design's
        // y axis, so strips foreshorten with the slope. They are cut 2.1 high at a spacing of 2 to
        // keep seams from opening.
        const Point down = (bureau(onRoll(0, share - 2 / length)) - top.origin) * .5;
        strips += design.clipped(Rect{-40, y, 80, 2.1}).at(0, -y).at({top.xAxis, down, top.origin});
    }
    return strips.opacity(.8);
}

/// Raised from 0, shut, to 1.
Node rollShutter(const Sight& bureau, double raised) {
    Random random("slats");
    const double size = bureau.scale(0), reach = half - 3, lowest = .78 * raised;
    const auto band = [&](double from, double to) {
        const Position foot = onRoll(0, from), head = onRoll(0, std::min(to, 1.));
        return polygon({bureau({-reach, foot.y, foot.z}), bureau({reach, foot.y, foot.z}),
                        bureau({reach, head.y, head.z}), bureau({-reach, head.y, head.z})});
    };
    Node shutter =
        fill(band(std::max(0., lowest - .2), lowest + .01), linear({{0, black, .75}, {1, black, 0}}));
    // Stopping at .99 keeps an eighteenth slat from starting at share 1. The colours come from the
    // same seed each time, counted from the lower edge, so a slat keeps its shade as the shutter
    // rises, while the sine term shades by position.
    for (double share : steps(lowest, .99, 1. / slats)) {
        const Colour wood =
            tone(mix(mahogany, veneer, random.whole(2, 5) * .1), .2 * sine(170 * share) - .12);
        const double next = share + 1. / slats;
        shutter += shape(band(share, next), tube(wood, downwards), .15 * size);
    }
    shutter += inlay(bureau, lowest).clipped(band(lowest, 1));
    // Drawn after the inlay so that the joints between the slats cut through the scrolls as well.
    for (double share : steps(lowest, .99, 1. / slats))
        shutter += fill(band(share, share + .012), ink).opacity(.5);
    shutter += shape(band(lowest, lowest + .085), face(mahogany), .2 * size);
    const Node knob{glow({.4, .8}, {3}, black), dot({}, 1.6, ball(copper))};
    shutter += mirrored(knob.at(24, 0)).at(bureau.at(onRoll(0, lowest + .042)));
    return shutter.filtered(grain({.frequency = {.06 / size, 2.4 / size}, .strength = .3, .octaves = 2}));
}

Node ledger(const Sight& bureau) {
    return Node{contactShadow(12), prop(Ledger).scaled(.31).rotated(-3).at(0, -14.4)}.at(
        bureau.at({0, deskHeight, 18}));
}

Symbol unlockingAndRollingUp(const View& view, const Sight& bureau) {
    // The key has turned by frame 24, the shutter springs up a little from 26 to 32, where the
    // roll takes a touch, and it rolls up from 33 to 55. Frame 56 is the rest pose.
    constexpr int unlocked = 32, rolledUp = 56;
    constexpr double sprung = .1;
    const Point keyhole = bureau.front(0)(lockPlace);
    const Rect roll{300, 215, 650, 320};
    const auto shutter = [&](double raised) { return view.sprite(rollShutter(bureau, raised)); };

    Symbol stages(rolledUp);
    stages.label("a1", 1).label("turn", 10).label("a2", unlocked).label("a3", rolledUp);
    // The ledger appears with the first gap under the shutter and is only a picture until frame
    // 56, where the touchable obj19 takes over at the same spot.
    stages.add(view.sprite(ledger(bureau))).frames(unlocked - 6, rolledUp - 1);
    stages.add("obj19", view.thing(ledger(bureau), bureau.onStage({-14, -deskHeight - 31, 28, 32}, 18)))
        .frame(rolledUp);
    stages.add(shutter(0)).until(unlocked - 7);
    stages.flipbook(unlocked - 6, unlocked, 3,
                    [&](double share) { return shutter(sprung * (.4 + .6 * share)); });
    // As long as smooth stays within 0 and 1, these poses lie between .13 and .98, so they repeat
    // neither the .1 before them nor the 1 after.
    stages.flipbook(unlocked + 1, rolledUp - 1, 10, [&](double share) {
        return shutter(.13 + .85 * smooth(.1 + .8 * share)).withDetail(.8);
    });
    // The open shutter and the top are painted over the touchable ledger, hence passive.
    stages.add(shutter(1)).frame(rolledUp).passive();
    stages.add(view.sprite(topAndCheeks(bureau))).passive();
    addKeyTurn(stages, view,
               {.key = prop(CopperKey),
                .keyhole = keyhole,
                .scale = 1.7,
                .appears = 2,
                .home = 10,
                .turned = 24,
                .until = rolledUp});
    stages.touch(roll).frame(unlocked);
    // A rectangle without size at the keyhole, grown by 70 on each side to a square of 140.
    stages.touch(Rect{keyhole.x, keyhole.y}.inset(-70)).frame(1);
    addLockedSpot(stages, 1, {roll.x, roll.y, roll.width, 430}, keyhole);
    return stages;
}

Symbol bureauCloseUp() {
    constexpr Sight sight = closeOn({.subject = {bureauFoot.x, 88, bureauFoot.z},
                                     .onStage = {620, 420},
                                     .scale = 6.6,
                                     .aside = 16,
                                     .above = 44,
                                     .distance = 190});
    constexpr Lighting lighting{.lantern = {250, 150},
                                .lanternStrength = .95,
                                .moon = {1040, 160},
                                .moonStrength = 1,
                                .focus = {620, 500}};
    const View view = closeUpView(lighting);
    const Sight bureau = sight.from(bureauFoot);
    Symbol panel;
    panel.add(view.backdrop({surroundings(sight, 3.5), carcass(bureau)}, closeUpAir(lighting)));
    panel.add("mc19", unlockingAndRollingUp(view, bureau));
    return panel;
}

const Export a19("VRN_1", "a19", bureauCloseUp);

} // namespace

Node bureauFromAfar(State state) {
    const Sight bureau = roomSight.from(bureauFoot);
    // The ledger is drawn even while the bureau is shut, since the shutter then covers it. The
    // comparison relies on Emptied ranking above Open, so that an emptied bureau stays open.
    return {carcass(bureau), state == State::Emptied ? Node{} : ledger(bureau),
            rollShutter(bureau, state >= State::Open ? 1 : 0), topAndCheeks(bureau)};
}

} // namespace level1::art::attic

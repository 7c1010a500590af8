// What was left lying about the bedroom, and the two dark shapes that frame the view.
#include "art/level1/bedroom/plan.h"
#include "art/level1/house/decay.h"
#include "art/level1/house/things.h"
#include "art/level_kit/movement.h"

namespace level1::art::bedroom {
namespace {

/// A striped drum with a lid and a ribbon; `tilt` is how much of its top shows.
Node hatBox(double radius, double height, Colour colour, double tilt) {
    const auto drum = [&](double reach, double bottom, double top) {
        // A cubic curve reaches three quarters of the way to its control points, so 4/3 of the
        // wanted depth makes the base bulge by reach * tilt. For the large box that is 24 * .34,
        // about 8.2, the same roundness as its lid.
        const double bulge = 1.33 * reach * tilt;
        return Path(Point{-reach, -top})
            .lineTo({-reach, -bottom})
            .curveTo({-reach, bulge - bottom}, {reach, bulge - bottom}, {reach, -bottom})
            .lineTo({reach, -top})
            .close();
    };
    Path stripes;
    // Equal angles round the drum, turned into positions by the sine, crowd the stripes towards
    // the sides as on a real cylinder. Their lower ends follow the rounded front of the base.
    for (double angle : steps(-75, 75, 15))
        stripes +=
            segment({radius * sine(angle), -height}, {radius * sine(angle), radius * tilt * cosine(angle)});
    return {contactShadow({radius, radius * tilt + 1}), shape(drum(radius, 0, height), tube(colour), .3),
            line(stripes, cream, 1.2).opacity(.3),
            shape(drum(radius + 1, height - 5, height), tube(tone(colour, -.25)), .3),
            oval({0, -height}, {radius + 1, (radius + 1) * tilt}, face(tone(colour, .15)))};
}

Node hatBoxes() {
    const Node bow = mirrored(
        {shape("M0 0 C5 -9 13 -5 9 -1 Q5 1 0 0Z", face(wine), .3), line("M0 0 q5 2 7 8", wine, 1.6)});
    // Heights add up: the second box stands 24 up, on the first, and the bow 42 up, on the second,
    // which is 18 high.
    const Node pile{hatBox(24, 24, "#5f8088", .34), hatBox(17, 18, blush, .3).at(-2, -24), bow.at(-2, -42)};
    return pile.at(roomSight.at({.x = -178, .z = 392}));
}

Node slippers() {
    const Node slipper{glow({1, 0}, {9, 17}, black, .8), oval({}, {4.4, 13}, "#c8b090"),
                       shape("M-5 0 Q0 3 5 0 Q6 12 0 18 Q-6 12 -5 0Z", ball(blush), .3),
                       oval({0, 6}, {2.4, 3.6}, ball(linen))};
    const Plane floor = roomSight.level(0);
    return {slipper.rotated(58).at(floor.at({-118, 378})), slipper.rotated(82).at(floor.at({-122, 356}))};
}

Node stool() {
    const Node leg{line("M17 -36 C24 -26 12 -12 18 0", ink, 4.4),
                   line("M17 -36 C24 -26 12 -12 18 0", satinwood, 3.2)};
    const Node seat{shape("M-23 -44 V-37 Q0 -27 23 -37 V-44Z", tube(satinwood), .4),
                    shape("M-24 -43 C-27 -58 27 -58 24 -43 Q0 -33 -24 -43Z", ball("#a84c5c"), .4),
                    line("M-23 -42.5 Q0 -33 23 -42.5", gold, 1.3).dotted(2.4)};
    // The back legs are the same pair made smaller and raised by 9. They are painted before the
    // front pair, and the seat covers the tops of both.
    return Node{contactShadow({22, 6}).at(0, -4).opacity(.7), mirrored(leg).scaled(.75, .85).at(0, -9),
                mirrored(leg), seat}
        .at(roomSight.at({.x = 282, .z = 446}));
}

Node strewnLetters(Random& random) {
    const Plane floor = roomSight.level(0);
    // Braces are evaluated from left to right, so the sheets take their random draws in this
    // order, and swapping two of them can change their writing.
    return {house::writtenSheet(random).rotated(35).at(floor.at({205, 345})),
            house::writtenSheet(random).rotated(-20).at(floor.at({228, 362})),
            house::writtenSheet(random).rotated(70).at(floor.at({150, 462}))};
}

Node growth(Random& random) {
    // The roots are plain drawing positions, not places in the room put through roomSight, so they
    // must be moved by hand if the view changes.
    constexpr house::Vine vines[] = {
        {.root = {962, 84}, .leaves = 13},
        {.root = {984, 78}, .leaves = 8, .heading = 84},
        {.root = {958, 88}, .leaves = 8, .heading = 182},
        {.root = {1128, 76}, .leaves = 10},
        {.root = {1150, 64}, .leaves = 6},
    };
    Node ivy;
    for (const house::Vine& vine : vines)
        ivy += house::vine(random, vine);
    return {ivy, house::cobweb(random).scaled(.8).at(130, 82)};
}

/// The door to the study, standing open beside the eye.
Node openDoor(Random& random) {
    // The leaf runs almost straight along z, with .1 sideways for each unit, so it is seen nearly
    // edge-on. Heights on this plane are negative upwards: -270 is the top of the door.
    const Plane leaf = roomSight.plane({.x = -178, .z = 190}, {.x = .1, .z = 1}, {.y = -1});
    Node door = board(random, leaf, {0, -270, 62, 270}, mahogany, Run::Upright);
    for (Rect area : {Rect{0, -255, 48, 50}, Rect{0, -192, 48, 78}, Rect{0, -88, 48, 70}})
        door += panel(area, mahogany, 3, leaf);
    // The leaf is 62 wide and starts at z 190 and x -178, so its free end is at z 252 and x about
    // -172. These numbers repeat that end and must change with the leaf.
    const Node edge =
        board(random, roomSight.front(252), {-172, -270, 4.5, 270}, tone(mahogany, .2), Run::Upright);
    const Node handle{shape(leaf(Rect{51, -116, 8, 30}), metal(gold)),
                      knob(3.6).at(roomSight.at({-168, 104, 243}))};
    return {door, edge, handle};
}

/// A dressmaker's dummy in a half-made gown.
Node dressForm(Random& random) {
    constexpr Colour calico = "#b09c84", silk = "#7c3c58";
    const Path torso = "M-5 -152 Q-5 -144 -18 -141 Q-22 -138 -19 -130 C-22 -120 -13 -114 -11 -100 H11 "
                       "C13 -114 22 -120 19 -130 Q22 -138 18 -141 Q5 -144 5 -152Z";
    const Path bodice =
        "M-19.5 -129 C-22 -120 -13 -114 -11.4 -101 L0 -93 L11.4 -101 C13 -114 22 -120 19.5 -129 "
        "Q9 -133 0 -124 Q-9 -133 -19.5 -129Z";
    // The waist is only 1 below the top, so practically the whole skirt flares from 12 to 36 on
    // either side.
    const Drape skirt{silk, 7, {-103, -11, 11}, {-102, -12, 12}, {-2, -36, 36}};
    // The bodice is painted after the skirt and reaches below the skirt's top at -103, which hides
    // the join. The skirt draws from a fork named for it, apart from the other uses of the source.
    return Node{contactShadow(40),
                turned({{5, 0}, {6, 2}, {1, 3}, {4, 7}, {0, 11}}, tube(mahogany)).at(0, -152),
                shape(torso, tube(calico), .3),
                drape(random.fork("skirt"), skirt),
                lace("M-19 -129 Q-9 -133 0 -124 Q9 -133 19 -129", 3.4),
                shape(bodice, tube(silk), .3),
                line("M0 -121 V-96", gold, 1.2).dotted(3.4),
                line("M-5 -148 C-9 -130 8 -128 5 -148", linen, 1.2).dotted(1.3)}
        .at(roomSight.at({.x = 238, .z = 272}));
}

} // namespace

Node clutter() {
    Random random("bedroom clutter");
    // The letters and the ivy share one source, and the letters come first: another draw in
    // strewnLetters would also alter what growth receives.
    return {strewnLetters(random), slippers(), growth(random)};
}

std::vector<Node> foreground() {
    Random random("bedroom foreground");
    // Handed back as separate nodes, not merged into one, so that the caller can treat them
    // singly. The order of the list is part of the result.
    return {hatBoxes(), stool(), openDoor(random), dressForm(random)};
}

} // namespace level1::art::bedroom

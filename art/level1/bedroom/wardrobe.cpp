// The wardrobe, and its close-up (a15): a curtain is drawn back from the gowns and the bag.
#include "art/level1/bedroom/plan.h"
#include "art/level1/house/decay.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

#include <cmath>

namespace level1::art::bedroom {
namespace {

// Draws the wardrobe, its curtain and its bag at whatever Sight it is given, so the bedroom and
// the close-up use the same drawings. The wardrobe itself comes without curtain or bag; callers
// add these on top, because they change while the player acts. `bay`, the opening between the
// doors, ties the parts together: the interior is clipped to it, the doors take their height from
// it and the curtain hangs across it. closeUp() then turns the curtain into a sequence of frames
// that ends with the bag in reach.
constexpr Colour wood = "#7c4a2c";
constexpr double halfWidth = 57, depth = 55, height = 222;
// In a front plane heights are negative, so the opening reaches from 44 to 201 above the floor.
constexpr Rect bay{-32, -201, 64, 157};
// Positive, unlike `bay`, because it goes into a Position, where height grows upwards. The rail
// hangs 9 below the top of the opening.
constexpr double railHeight = 192, railDepth = 14;

// Drawn downwards from the hook at the origin. The hem is at 140, so on a rail at 192 it ends 52
// above the floor, just clear of the bottom of the opening at 44.
Node gown(const Random& random, Colour silk) {
    const Path bodice =
        "M-6 9 L-15 12 C-22 14 -22 24 -18 28 L-13 25 Q-11 36 -8 44 L0 48 L8 44 Q11 36 13 25 L18 28 "
        "C22 24 22 14 15 12 L6 9 Q0 22 -6 9Z";
    const Node hanger{line("M0 6 V2 C3 1 2 -2 0 -2 Q-1.6 -2 -1.8 -.6", "#b0b0b8", .5),
                      line("M-14 12 Q0 1 14 12", oak, 1.5)};
    const Node seams =
        mirrored(line("M13 25 Q12 18 14 12 M8 20 Q6 34 3 46 M16 14 Q19 19 17 26", tone(silk, -.5), .3));
    // The skirt comes before the bodice, whose point at 48 covers the skirt's gathered top at 42.
    return {hanger,
            drape(random.fork("skirt"), {silk, 6, {42, -8, 8}, {43, -8.5, 8.5}, {140, -22, 22}}),
            fill(bodice, tube(silk)),
            seams,
            lace("M-6.4 9.4 Q0 23 6.4 9.4", 2.6),
            line("M0 20 V44", linen, 1).dotted(3),
            line("M-8 44 L0 48 L8 44", gold, 1)};
}

Node interior(const Sight& sight) {
    Random random("wardrobe inside");
    Node planks = fill(sight.front(0)(bay), "#2c1a16");
    for (double x : steps(-60, 50, 12))
        planks += board(random, sight.front(30), {x, -215, 12, 180}, tone(oak, -.58), Run::Upright);
    // The last line is the empty hook that hangingBag hangs from; rail, hook and bag have to move
    // together.
    const Node rail{shape(Rect{-50, -.9, 100, 1.8}, metal(gold, downwards), .2),
                    gown(random, "#8ca4b0").scaled(.8, 1).at(-21, 0),
                    gown(random, "#9c4058").scaled(.8, 1).at(30, 0),
                    line("M6 9 q0 2.4 1.6 1 M6 9 V2 C9 1 8 -2 6 -2 Q4.4 -2 4.2 -.6", gold, .6)};
    const Node hung = rail.filtered(castShadow({.offset = {-2, 2}, .softness = 1.6}));
    // The dark edge is stroked on a shape already projected, so its width and blur are multiplied
    // by the scale to look alike in the room and the close-up. The clip keeps gowns and planks off
    // the doors, which are drawn earlier.
    return Node{planks, hung.at(sight.at({.y = railHeight, .z = railDepth})),
                overhang(sight.front(0), {bay.x, bay.y, bay.width, 24}),
                line(sight.front(0)(bay), plum, 9 * sight.scale(0))
                    .opacity(.8)
                    .filtered(blur(3 * sight.scale(0), .1))}
        .clipped(sight.front(0)(bay));
}

/// A narrow door with a painted oval.
Node door(Random& random, const Sight& sight, double centre) {
    const Plane front = sight.front(0);
    const Rect leaf{centre - 10, bay.y, 20, bay.height};
    const Node cameo{oval({}, {5.6, 9}, ball("#2c4448")), posy(blush).scaled(.5).rotated(90).scaled(.8, 1)};
    const Node mounts{ovalLine({}, {5.9, 9.3}, gold, .9), kit::scallop(gold).scaled(.3).at(0, -13),
                      kit::scallop(gold).scaled(.3, -.3).at(0, 13)};
    // Puts the knob on the side nearer the curtain: the left door, centred at -44, has it at 8.7
    // to the right.
    const double lockSide = centre < 0 ? 8.7 : -8.7;
    return {shape(front(leaf), face(wood), 1.4), panel({leaf.x + 2.6, -197, 14.8, 60}, wood, 1, front),
            panel({leaf.x + 2.6, -131, 14.8, 82}, wood, 1, front),
            figuring(random, front, leaf, Run::Upright),
            Node{cameo, raised(mounts), knob(1.2).at(lockSide, 33)}.at(sight.at({centre, 167, 0}))};
}

/// Mostly hidden by the front, which is drawn over it.
Node flank(Random& random, const Sight& sight) {
    // On a side plane the first coordinate is depth, so the rectangle runs from the front at 0 to
    // the back at 55. It stops 9 above the floor to leave room for the feet.
    const Plane side = sight.side(halfWidth);
    const Colour shaded = tone(wood, -.3);
    const Rect whole{0, -height, depth, height - 9};
    return {shape(side(whole), face(shaded)), panel({8, -205, depth - 16, 70}, shaded, 2.4, side),
            panel({8, -126, depth - 16, 100}, shaded, 2.4, side), figuring(random, side, whole, Run::Upright),
            shape(side(Rect{0, -height - 4, depth, 9}), tube(shaded, downwards))};
}

Node carcass(const Sight& sight) {
    Random random("wardrobe");
    const Plane front = sight.front(0);
    const Node pediment{shape("M-58 0 C-36 0 -30 -22 0 -22 C30 -22 36 0 58 0Z", face(wood)),
                        line("M-59 -1 C-36 -1 -30 -23 0 -23 C30 -23 36 -1 59 -1", tone(wood, .2), 3),
                        raised(acanthusScroll(gold).scaled(.62).at(0, -9))};
    const Node foot = spun({{0, 0}, {4, 0}, {7.5, 5}, {4, 10}}, wood, 16);
    const Node trim{pediment.at(0, -height - 4),
                    moulding({-halfWidth, -height - 4}, 2 * halfWidth, {{3, 5}, {4, 3}, {2, 1}}, wood),
                    moulding({-55, -205.6}, 110, {{1.6, 1}, {1, 0}}, wood),
                    raised(acanthusScroll(gold).scaled(.4).at(0, -210)),
                    moulding({-halfWidth, -14}, 2 * halfWidth, {{2, 1}, {4, 3}}, wood),
                    mirrored(foot.at(49, 0)),
                    mirrored(knob(2).at(26, -28))};
    const Node joinery{
        board(random, front, {-halfWidth, -height, 2 * halfWidth, height - 9}, tone(wood, -.1), Run::Upright),
        panel({-50, -39, 100, 22}, wood, 1.6, front), door(random, sight, -44), door(random, sight, 44)};
    // The pores are applied to the joinery alone, before the trim goes on, so the gilding stays
    // smooth.
    return {contactShadow({62, 9}).at(sight.at({.z = 12})), flank(random, sight),
            joinery.filtered(pores(Run::Upright)), trim.at(sight.at({}))};
}

/// Embroidery, which crowds together as the curtain gathers.
Node sprigs(const Drape& cloth) {
    const Node sprig =
        stamp({blossom(gold).scaled(.16), mirrored(curl(gold).scaled(.09).rotated(-40).at(.3, 3))});
    Node rows;
    for (int row = 0; row < 10; ++row) {
        // Ten rows, 14 apart, end 141 below the top of the cloth, which is above the hem.
        const double y = cloth.top.y + 15 + 14 * row;
        // The first row follows the gathered top; the others follow the waist, which lags while
        // the curtain moves.
        const double width = (row < 1 ? cloth.top : cloth.waist).right - cloth.top.left;
        // Alternate rows start one fold later, so the sprigs are staggered: folds 0, 2, 4 and 6,
        // then 1, 3, 5 and 7.
        for (int fold = row % 2; fold < cloth.folds; fold += 2)
            rows +=
                sprig.scaled(width / bay.width, 1).at(cloth.top.left + width * (fold + .45) / cloth.folds, y);
    }
    return rows.opacity(.55);
}

Symbol closeUp() {
    constexpr Sight sight =
        closeOn({.subject = {.y = 170}, .onStage = {630, 392}, .scale = 7.2, .distance = 170});
    constexpr Lighting lighting{
        .lamp = {1060, 560}, .lampStrength = .8, .moon = {260, 260}, .moonStrength = .9, .focus = {650, 380}};
    constexpr Rect reach{384, 150, 500, 544};
    constexpr int drawnBack = 22;
    const level_kit::View view = closeUpView(lighting);
    const auto curtain = [&](double drawn) {
        return view.sprite(wardrobeCurtain(sight, drawn).filtered(weave()), reach);
    };
    // Frame 1 is the closed curtain, 2 to 21 the movement, and 22 the curtain at rest with the bag
    // showing.
    Symbol stages(drawnBack);
    stages.label("a1", 1).label("a2", drawnBack);
    // While the curtain moves the bag is plain picture; it becomes obj15 on the last frame.
    stages.add(view.sprite(hangingBag(sight))).frames(2, drawnBack - 1);
    stages.add("obj15", view.thing(hangingBag(sight), {575, 320, 190, 220})).frame(drawnBack);
    stages.add(curtain(0)).frame(1);
    // The moving pictures stay between the resting ones: before smoothing, a share of 0 gives .12
    // and a share of 1 gives .92, since 0 and 1 themselves belong to the first and last frames.
    stages.flipbook(2, drawnBack - 1, 9, [&](double share) {
        return curtain(level_kit::smooth(.12 + .8 * share)).withDetail(.7);
    });
    // Added over obj15 and with a `reach` that covers it, hence passive.
    stages.add(curtain(1)).frame(drawnBack).passive();
    stages.touch(reach.inset(16)).frame(1);

    Random random("wardrobe web");
    // Converts the close-up's sight back to the room's, so the wall stands behind the wardrobe
    // where it does in the bedroom.
    const Node wall = setBack(wallBehind(roomFrom(sight, wardrobeFoot)));
    Symbol panel;
    panel.add(view.backdrop({wall, wardrobe(sight), house::cobweb(random).scaled(1.3).at(218, 84)},
                            closeUpAir(lighting)));
    panel.add("mc15", stages);
    return panel;
}

const Export a15("VRN_1", "a15", closeUp);

} // namespace

// The carcass includes a board across its whole front, so the interior must be painted afterwards
// or the opening would be closed.
Node wardrobe(const Sight& sight) {
    return {carcass(sight), interior(sight)};
}

Node wardrobeCurtain(const Sight& sight, double drawn) {
    constexpr int folds = 8;
    constexpr double rod = bay.y + 2;
    // The free edge travels from 32 to -15, leaving a gathered width of 17.
    const double edge = std::lerp(bay.right(), bay.x + 17, drawn);
    // Zero at both ends, so the curtain hangs straight at rest. Halfway, the edge is at 8.5 and
    // the hem at 21.5.
    const double lag = 13 * sine(180 * drawn); // The hem trails behind the rings.
    const Drape cloth{"#4f7a5c",
                      folds,
                      {rod + 2.4, bay.x, edge},
                      {-140, bay.x, edge + lag - 2.5},
                      {bay.bottom() - 1, bay.x, edge + lag}};
    Node rings;
    // Starts half a fold in, which puts one ring in the middle of each of the eight folds.
    for (double share : steps(.5 / folds, 1, 1. / folds))
        rings += ovalLine({std::lerp(bay.x, edge, share), rod + 1}, {.8, 2.3}, metal(gold), .55);
    const Node heading =
        line(segment({bay.x, rod + 6}, {edge, rod + 6}), gold, 2.6).dashed({.3, .25}).squareEnded();
    // The lag serves here as an angle in degrees, so the cord swings along with the hem.
    const Node pull =
        Node{line("M0 0 V36", gold, .6).dotted(.6), tassel().at(0, 35)}.rotated(-lag).at(edge - 2, rod + 2);
    // A Random made afresh under the same name on each call keeps the folds from depending on
    // earlier pictures in the sequence.
    const Node hanging{drape(Random("wardrobe curtain"), cloth), sprigs(cloth), heading, pull};
    return Node{hanging.filtered(castShadow({.offset = {1, 1}, .softness = 1})),
                shape(Rect{bay.x - 1, rod - .7, bay.width + 2, 1.4}, metal(gold, downwards), .2), rings}
        .at(sight.at({}));
}

Node hangingBag(const Sight& sight) {
    const Node bag{line("M0 0 L-3 9 M0 0 L3 9", gold, .6), prop(Bag).scaled(.29).at(0, 20)};
    // Ten below the rail is the bend of the hook drawn in interior().
    return bag.filtered(castShadow({.offset = {-2, 2}, .softness = 1.6}))
        .at(sight.at({6.5, railHeight - 10, railDepth}));
}

} // namespace level1::art::bedroom

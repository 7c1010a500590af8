// Where the lumber lies: along the gable, on the boards, under the beams and right before the eye.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {
namespace {

// Sets the drawings out in the room, each at a position of sideways place, height and depth. The
// three heaps along the gable are joined by heaps() under one shadow; the rug, litter, hangings
// and foreground are separate layers. Heaps and litter are drawn through the Sight they are given,
// so they can be seen from another viewpoint, while the other layers are tied to roomSight.
// Helpers draw from a Random passed by reference, so the order of the calls decides how the random
// details turn out.
Node bookPile(Random& random, int count) {
    Node pile;
    double height = 0;
    for (int book = 0; book < count; ++book) {
        const Book bound{random.between(4, 6), random.between(22, 29), bookColour(random)};
        const double slip = random.spread(3);
        // The spine is laid on its side, and half its height centres it: a book 26 tall that slips
        // by 1 spans x 14 to -12. The pile's height grows only afterwards, so the first book lies
        // at 0.
        pile += bookSpine(random, bound).rotated(-90).at(bound.height / 2 + slip, -height);
        height += bound.thickness;
    }
    return pile;
}

// The Sight is expected to have its origin at the foot of the chest. The body is drawn in
// perspective from there, and the flat front is put on the same point.
Node chestOfDrawers(Random& random, const Sight& piece) {
    constexpr Colour paint = "#7c4a3c";
    Node front = plank(random, {-48, -104, 96, 104}, tone(paint, -.2));
    // Four drawers, at -98, -75, -52 and -29, each 20 high with a gap of 3 below it.
    for (double y : steps(-98, -20, 23))
        front +=
            {fieldedPanel(random, {-43, y, 86, 20}, paint, 1), mirrored(dot({24, y + 10}, 2, ball(gilt)))};
    return {piece.faces({-48, 48, 0, 104, 0, 44}, paint),
            Node{front, moulding({-48, -106}, 96, {{3, 3}, {2, 1}}, paint)}.at(piece.at({}))};
}

// The rolled carpets are patterned like a code, so they are kept dull: nothing here is one.
Node leftHeap(Random& random, const Sight& sight) {
    // The pieces on the chest stand at height 106, level with the top of its moulding. The second
    // hat box is raised by 24, the height of the first.
    return {standing(sight, rolledCarpet(190, wine).filtered(hushed(.8)).rotated(9), {-352, 0, 505}, 12),
            chestOfDrawers(random, sight.from({-250, 0, 484})),
            Node{hatBox({21, 24}, "#8c6880"), hatBox({16, 18}, "#5c7c84").at(3, -24)}.at(
                sight.at({-274, 106, 496})),
            framedPicture({23, 30}, silhouettePortrait()).rotated(5).at(sight.at({-222, 106, 500})),
            standing(sight, cello().scaled(1.2).rotated(7), {-174, 0, 496}, 20)};
}

Node middleHeap(Random& random, const Sight& sight) {
    return {standing(sight, rolledCarpet(165, "#a8683c").filtered(hushed(.8)).rotated(5), {38, 0, 506}, 10),
            standing(sight, framedPicture({42, 34}, seascape()).rotated(-2), {8, 0, 500}, 40),
            standing(sight, bookPile(random, 7), {-22, 0, 470}, 14)};
}

Node rightHeap(Random& random, const Sight& sight) {
    // The chair lies upside down on the chest. Its feet are at height 152 and its seat, 52 tall
    // and scaled by .9, comes down to about 105, the top of the chest. Changing the scale or the
    // chest means changing that height.
    return {standing(sight, shroudedMirror().scaled(1.14), {226, 0, 498}, 40),
            chestOfDrawers(random, sight.from({338, 0, 470})),
            chair(oak, "#48685c").scaled(.9).rotated(168).at(sight.at({312, 152, 478})),
            standing(sight, spinningWheel(), {352, 0, 430}, 30),
            standing(sight, demijohn(), {194, 0, 462}, 15)};
}

Node pawPrints(const Plane& floor) {
    const Node paw{oval({}, {2.2, 1.9}, ink), line("M-2.8 2.4 Q0 6 3.2 2.2", ink, 1.5).dotted(2.3)};
    Node trail;
    // Every second print is moved sideways by 7 to give left and right paws: the first three are
    // at (84, 268), (100, 278) and (102, 288).
    for (int print = 0; print < 13; ++print)
        trail +=
            paw.opacity(.5).rotated(-35).at(floor.at({84 + print * 9. + print % 2 * 7, 268 + print * 10.}));
    return trail;
}

Node chain(Point from, Point to) {
    // The thin solid line joins the links where the dashes leave gaps. Both dashed lines need the
    // same pattern, or the brass would slide off its dark edge.
    return {line(segment(from, to), ink, 1.6), line(segment(from, to), ink, 4.4).dashed({3, 7}),
            line(segment(from, to), "#b08850", 1.2).dashed({3, 7})};
}

Node stairRail() {
    constexpr double z = 236;
    const Node baluster =
        turned({{2.4, 0}, {2.4, 8}, {1.2, 11}, {3.4, 20}, {1.3, 38}, {2.4, 42}, {1.6, 52}}, tube(timber));
    Node rail;
    // Five balusters, from -70 to -14. The rail and then the newel post are drawn over them, and
    // the post hides the end of the rail at x 0.
    for (double x : steps(-70, -12, 14))
        rail += baluster.at(x, 0);
    rail += {shape(Rect{-80, -56, 80, 6}, tube(timber, downwards)), block({-6, -60, 12, 60}, timber),
             panel({-3.6, -54, 7.2, 40}, timber, .9), moulding({-6, -63}, 12, {{2, 2}, {1.4, 1}}, timber),
             lathed({{4, 0}, {2, 2}, {5.6, 6}, {5.4, 10}, {.4, 13}}, timber, .25, tube).at(0, -63)};
    return rail.at(roomSight.at({-186, -14, z}));
}

} // namespace

Node heaps(const Sight& sight) {
    Random random("heaps");
    // All three heaps share one Random, so swapping these calls, or adding a draw to one of them,
    // changes what the later ones look like.
    const Node left = leftHeap(random, sight), middle = middleHeap(random, sight);
    const Node lumber =
        Node{left, middle, rightHeap(random, sight)}.filtered(castShadow({.offset = {4, 3}, .softness = 4}));
    // It sinks into the dark towards the floor, so that what stands before it reads clearly.
    const Path low = sight.front(gable)(Rect{-900, -170, 1800, 240});
    // The band starts 170 above the floor and ends 70 below it, clear at both ends so that no edge
    // shows. It is darkest at three quarters of the way, 10 below the floor line.
    return {lumber, fill(low, linear({{0, plum, 0}, {.4, plum, .42}, {.75, plum, .5}, {1, plum, 0}}))};
}

/// A plaited rag rug.
Node rug() {
    constexpr Colour rags[] = {"#8c3c34", "#b08850", "#3c5468", "#a8583c", "#5c6448", "#b8a480"};
    constexpr Point middle{-128, 336};
    const Plane floor = roomSight.level(0);
    Node plaits = fill(floor(ring(middle - Point{0, 2}, {88, 54})), black).opacity(.6);
    // Each ring covers the middle of the one before, so they must go from large to small. The
    // thirteenth still has a radius of 4 in depth; one more would have 0.
    for (int turn = 0; turn < 13; ++turn) {
        const Path plait = floor(ring(middle, {86 - turn * 4.6, 52 - turn * 4.}));
        // Steps of 5 through six colours visit all of them before any returns. On turns such as 2
        // the dashes pick the same colour as the plait, and only the darker fill keeps them
        // visible.
        plaits += {fill(plait, tone(rags[turn * 5 % 6], -.15)), line(plait, ink, 1).opacity(.6),
                   line(plait, rags[(turn + 2) % 6], 2.4).dashed({2, 6}).opacity(.55)};
    }
    return plaits.filtered(grain({.frequency = {.4, .9}, .strength = .4, .octaves = 1}));
}

Node litter(const Sight& sight) {
    Random random("litter");
    const Plane floor = sight.level(0);
    Node things = pawPrints(floor);
    // The turn of a sheet comes from its depth, not from the Random: 372 gives 2604 degrees, the
    // same as 84.
    for (Point place : {Point{-52, 372}, {-62, 284}, {132, 372}, {146, 356}})
        things += writtenSheet(random).rotated(place.y * 7).at(floor.at(place));
    const Node toyBall{dot({0, -7}, 7, ball("#c04838")), line("M-6 -10.4 Q0 -5 6.6 -8.6", paper, 1.8)};
    things += standing(sight, toyBall, {74, 0, 356}, 7);
    things += standing(sight, teddyBear().scaled(.8), {-104, 0, 328}, 15);
    things += standing(sight, rockingHorse().scaled(.9), {14, 0, 398}, 34);
    return things;
}

Node hangings() {
    Random random("hangings");
    constexpr Position cage{232, 176, 404};
    const Point hook = roomSight(lanternFoot) - Point{0, 96};
    // The chain of the cage ends 56 above its foot, just inside the ring that birdcage() draws at
    // the top.
    Node hung{chain({hook.x, 58}, hook),
              chain(roomSight({cage.x, 238, cage.z}), roomSight({cage.x, cage.y + 56, cage.z})),
              birdcage().at(roomSight.at(cage))};
    // The first pair spells out its types so that the list has one; the shorter entries are
    // converted to it.
    for (const auto& [x, colour] :
         {std::pair{-128., Colour("#6c5488")}, {-108., "#8c7438"}, {22., "#647848"}, {40., "#985450"}})
        hung += driedBunch(random, colour).at(roomSight.at({x, 309, 392}));
    hung += cobweb(random).scaled(.9).rotated(-6).at(64, 372).opacity(.7);
    hung += cobweb(random).scaled(-.7, .7).at(884, 60);
    hung += cobweb(random).scaled(-.9, .9).at(1220, 372);
    return hung;
}

Node foreground() {
    // The lid of the barrel is at -72, so the shadow at -71 and the gramophone at -70 rest on it.
    // The negative scale turns the horn to the other side.
    const Node music{barrel(), contactShadow(20).at(0, -71), gramophone().scaled(-.8, .8).at(0, -70)};
    return {stairRail(), music.at(roomSight.at({162, -62, 244}))};
}

} // namespace level1::art::attic

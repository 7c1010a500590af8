// Close-up a28: the crowbar leaning on the iron under the glazing, its claw hooked over the sill, where the
// keeper left it after prising out a cracked pane. The moon comes in from the upper left.
#include "art/level2/lamp_room/lamp_room.h"

#include <cmath>

namespace level2::art::lamp_room {
namespace {

constexpr Camera near{.vanishingPoint = {620, -40}, .focalLength = 950, .eyeHeight = 130};
constexpr double wallZ = 205, ledgeZ = 232, bayLeft = -150, bayRight = 150;
// It leans to the left with its claw bent over the sill, as the room shows it.
constexpr Position foot{30, 0, 178}, claw{-8, sillHeight, wallZ - 1};

Rect wallFace() {
    const Point a = near({bayLeft, sillHeight, wallZ}), b = near({bayRight, 0, wallZ});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// The sill's top, the glazing's copper bead along its back, and the putty tin the keeper left on it.
Node ledge() {
    const Plane top = near.level(sillHeight);
    const Path board = top(Path(Rect{bayLeft, wallZ - 4, bayRight - bayLeft, ledgeZ - wallZ + 4}));
    Random random("a28 ledge");
    Node crumbs;
    for (int i = 0; i < 24; ++i)
        crumbs += dot(top({random.between(-140, 140), random.between(wallZ, ledgeZ - 1)}),
                      random.between(.8, 2), "#8a8470");
    // The lip of the sill overhangs the iron below it, its edge worn bright.
    const Point lipLeft = near({bayLeft, sillHeight, wallZ - 4}),
                lipRight = near({bayRight, sillHeight, wallZ - 4});
    const Node lip{
        rect({lipLeft.x, lipLeft.y, lipRight.x - lipLeft.x, 16}, linear({{0, "#7a8498"}, {1, "#2a2e38"}})),
        line(segment(lipLeft, lipRight), "#c8d4f0", 2.4),
        rect({lipLeft.x, lipLeft.y + 16, lipRight.x - lipLeft.x, 10},
             linear({{0, black, .5}, {1, black, 0}}))};
    // The keeper's putty tin and knife, left where he took out the cracked pane.
    const Point tin = near({-66, sillHeight, wallZ + 8});
    const Node puttyTin{
        contactShadow({44, 8}).at(tin),
        rect({tin.x - 36, tin.y - 34, 72, 34},
             linear({{0, "#c8b89a"}, {.3, "#8a7a5e"}, {.8, "#3a3024"}, {1, "#2a2018"}}, rightwards)),
        ovalLine(tin + Point{0, -17}, {36, 7}, "#4a3a28", 2),
        oval(tin + Point{0, -34}, {36, 8}, "#d8d0b0"),
        fill(Path("M-20 -36 C-10 -44 10 -42 18 -36 C8 -32 -10 -32 -20 -36Z"), "#b8ae90").at(tin),
        ovalLine(tin + Point{0, -34}, {36, 8}, "#5a4a38", 2),
        line(segment(tin + Point{-4, -38}, tin + Point{60, -70}), metal("#aab0bc"), 6),
        line(segment(tin + Point{42, -61}, tin + Point{78, -79}), "#5a3a24", 9)};
    return {
        fill(board, linear({{0, "#3a4252"}, {1, "#5a6274"}})),
        line(segment(near({bayLeft, sillHeight, ledgeZ}), near({bayRight, sillHeight, ledgeZ})), copper, 6),
        crumbs, lip, puttyTin};
}

/// Two iron mullions, the glazing bar between the panes, and the pane the keeper took out, cracked.
Node glazingAbove() {
    Node bars;
    for (double x : {-54.0, 54.0}) {
        const Point low = near({x, sillHeight, ledgeZ}), high = near({x, 200, ledgeZ});
        bars += rect({low.x - 15, high.y, 30, low.y - high.y},
                     linear({{0, "#3a4258"}, {.3, "#14161e"}, {1, "#08090e"}}, rightwards));
        bars += line(segment(near({x + 3.5, sillHeight, ledgeZ}), near({x + 3.5, 200, ledgeZ})), copper, 4);
    }
    const Point crack = near({-10, 96, ledgeZ});
    const Node cracked{
        line(polyline({crack, crack + Point{30, -20}, crack + Point{44, -60}}), "#d8ecff", 1.4),
        line(polyline({crack, crack + Point{-40, -14}, crack + Point{-70, -30}}), "#d8ecff", 1.1),
        line(polyline({crack, crack + Point{10, 18}}), "#d8ecff", 1)};
    const Rect above{170, 84, 920, near({0, sillHeight, ledgeZ}).y - 84};
    // The panes give back a little of the moonlit room.
    Node sheen;
    for (double x : {260.0, 560.0, 860.0})
        sheen += fill(
            polygon({{x, above.y}, {x + 70, above.y}, {x + 20, above.bottom()}, {x - 50, above.bottom()}}),
            linear({{0, white, 0}, {.5, "#d8e4ff", .18}, {1, white, 0}}, rightwards));
    return {nightThroughGlass(above), sheen.filtered(blur(4)), cracked.opacity(.8), bars};
}

/// The cracked pane itself, taken out and stood against the iron on the right, its edges catching the moon.
Node leaningPane() {
    const Point foot0 = near({44, 0, wallZ - 12}), foot1 = near({104, 0, wallZ - 10});
    const Point top0 = near({40, 74, wallZ - 1}), top1 = near({100, 74, wallZ - 1});
    const Path pane = polygon({foot0, foot1, top1, top0});
    const Point crack = between(between(foot0, top1, .55), between(foot1, top0, .5), .5);
    return {
        contactShadow({90, 8}).at(between(foot0, foot1)),
        fill(pane, linear({{0, "#c8dcf0", .22}, {.5, "#8aa8c8", .08}, {1, "#c8dcf0", .2}}, {1, -1})),
        fill(polygon({top0, between(top0, top1, .3), between(foot0, foot1, .1), foot0}), white).opacity(.08),
        line(pane, "#e8f4ff", 2).opacity(.6),
        line(polyline({crack, crack + Point{-30, -60}, crack + Point{-24, -130}}), "#f0f8ff", 1.4)
            .opacity(.7),
        line(polyline({crack, crack + Point{40, 30}, crack + Point{60, 90}}), "#f0f8ff", 1.2).opacity(.7),
        line(polyline({crack, crack + Point{50, -40}}), "#f0f8ff", 1).opacity(.6)};
}

/// Bits of the cracked pane fallen on the plates, catching the moon.
Node shards() {
    Random random("a28 shards");
    Node glass;
    const Plane ground = near.level(0);
    for (int i = 0; i < 7; ++i) {
        const Point at = ground({random.between(-90, 110), random.between(180, 200)});
        const double size = random.between(4, 12), turn = random.between(0, 360);
        const Path shard = polygon({at + polar({size}, turn), at + polar({size * .6}, turn + 130),
                                    at + polar({size * .8}, turn + 220)});
        glass += Node{fill(shard, "#8ab0c0").opacity(.5), line(shard, "#e8f4ff", 1).opacity(.8)};
    }
    return glass;
}

Node crowbar() {
    const Point low = near(foot), high = near(claw);
    const double length = distance(low, high) - 30;
    const double lean = std::atan2(high.x - low.x, low.y - high.y) * 57.2958;
    return Node{contactShadow({30, 6}).at(low), crowbarBar(length, true).rotated(lean).at(low)}.filtered(
        castShadow({.offset = {26, 8}, .softness = 5, .strength = .8}));
}

/// Moonlight from the upper left: a slanting patch across the iron and the floor, barred by the mullions.
Node lightMap() {
    const Rect face = wallFace();
    const std::vector<Point> patch{{150, face.y},         {760, face.y}, {980, face.bottom()},
                                   {1100, face.bottom()}, {1100, 720},   {150, 720}};
    return {rect(stage, "#1e2850"), glow({420, 300}, {520, 420}, "#4a5c98", .9),
            moonBars(patch, 470, 60, {.45, 1}).opacity(.7).screened(),
            glow({1000, 420}, {260, 340}, "#06081a", .5), vignette(closeUp, .75)};
}

Symbol crowbarCloseUp() {
    const View view{lightMap()};
    const Plane ground = near.level(0);
    const Node paint{upstand(wallFace(), 470.0 / 2, "a28 upstand"), ledge(),
                     ringPlates(ground, {-190, 150, 380, 56}, 96, "a28 plates"), shards(), leaningPane()};
    Symbol panel;
    panel.add(view.backdrop(paint, Node{glazingAbove(), nightAir({170, 100, 500, 560}, "a28 air")}));
    panel.add("obj28", view.thing(crowbar(), {500, 150, 320, 540}));
    return panel;
}

const Export a28("VRN_2", "a28", crowbarCloseUp);

} // namespace
} // namespace level2::art::lamp_room

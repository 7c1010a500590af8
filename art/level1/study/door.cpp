// The door of the lumber room, with its chain and padlock. All but the leaf are drawn from the door's foot.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Draws a panelled door in its frame, and the chain and padlock that hold it shut. The leaf is
// drawn from its hinge and turned by doorLeaf, while the other pieces are placed about the door's
// foot and come as separate drawings, so a caller can animate them one by one. The shared points
// staple and padlockKeyhole tie ironwork, plates and lock together. Details on one side are drawn
// once and mirrored.
constexpr Colour mahogany = "#7c4a2c", wroughtIron = "#605f68";

/// Drawn from its hinge, which is on the right.
Node sixPanels() {
    Random random("study door");
    Node wood;
    // The rail at -104 is 28 high and the others 18. The uprights follow, so they cover the rails'
    // ends.
    for (double y : {-218, -174, -104, -18})
        wood += plank(random, {-88, y, 88, y == -104 ? 28. : 18.}, mahogany);
    for (double x : {-88., -49., -10.})
        wood += plank(random, {x, -218, 10, 218}, tone(mahogany, .04));
    // Panels 29 wide exactly fill the gaps between the uprights, -78 to -49 and -39 to -10.
    for (double x : {-78, -39})
        for (Rect area : {Rect{x, -206, 29, 32}, Rect{x, -166, 29, 62}, Rect{x, -78, 29, 62}})
            wood += fieldedPanel(random, area, tone(mahogany, -.14), 1.7);
    wood += scuffs(random, {-80, -140, 72, 135}, {.count = 90, .length = 4, .width = .2});
    const Node knob{rect({-3.6, -8, 7.2, 20}, black, 3).opacity(.5),
                    rect({-4, -9, 7.2, 20}, sheen(tone(brass, -.15)), 3).stroked(ink, .2),
                    glow({1.2, 2}, {6}, black, .8),
                    dot({-.4, 0}, 4.2, ball(tone(brass, .1))).stroked(ink, .2),
                    oval({-1.9, -1.7}, {.9, .7}, white).opacity(.8)};
    return {wood, knob.at(-82.4, -91)};
}

Node jamb(Random& random) {
    return {plank(random, {44, -228, 12, 228}, tone(walnut, -.1)), rect({44, -220, 2.2, 220}, tube(walnut)),
            rect({53, -228, 3, 228}, tube(walnut)), block({43.4, -20, 13.2, 20}, tone(walnut, -.2), .3)};
}

Node staplePlate(Random& random) {
    Node plate{rect({-4, -7.4, 9, 16}, black, 1).opacity(.55),
               rect({-4.5, -8, 9, 16}, face(tone(wroughtIron, -.4)), 1).stroked(ink, .2)};
    for (Point corner : {Point{-2.6, -6}, {2.6, -6}, {-2.6, 6}, {2.6, 6}})
        plate += screw(random, wroughtIron).scaled(.9).at(corner);
    plate += dot({0, 0}, 3, ball(wroughtIron));
    return plate.at(staple);
}

Node link(bool faceOn) {
    // The same link is drawn in four passes, from a wide dark outline to a thin highlight, either
    // as a rounded ring or, seen edge on, as a bar.
    const auto bar = [faceOn](Colour colour, double width) {
        return faceOn ? rectLine({-4.2, -2.1, 8.4, 4.2}, colour, width, 2.1)
                      : line("M-4 0 H4", colour, width);
    };
    return {bar("#17151c", 1.9), bar(tone(wroughtIron, -.3), 1.45), bar(wroughtIron, .85).at(.05, .18),
            bar("#c8c8d0", .22).opacity(.85).at(.1, .36)};
}

} // namespace

Node doorFrame() {
    Random random("study door frame");
    const Node pediment{
        shape("M-56 -242 Q0 -280 56 -242Z", face(walnut)),
        moulding({-56, -242}, 112, {{4, 7}, {5, 4}, {5, 1}}, walnut),
        embossed([](Colour colour) { return acanthusScroll(colour).scaled(.75).at(0, -250); }, brass, .5),
    };
    return {mirrored(jamb(random)), plank(random, {-56, -229, 112, 11}, tone(walnut, -.1)), pediment,
            mirrored(staplePlate(random))};
}

Node doorLeaf(const Camera& camera, Position foot, double degrees) {
    const Leaf leaf{{-88, -218, 88, 218}, 4.5, sixPanels(), {}, mahogany};
    const Node lintelShade =
        rect({-44, -218, 88, 20}, linear({{0, ink, .6}, {1, ink, 0}})).at(camera.at(foot));
    // The hinge is at x = 44, so the 88 wide leaf fills -44 to 44. The negative angle swings it
    // away from the viewer. The lintel's shade stays still over the moving leaf, and the clip
    // keeps both within the doorway.
    return Node{swungDoor(camera, leaf, {foot.x + 44, 0, foot.z}, -degrees), lintelShade}.clipped(
        camera.plane(foot, {.x = 1}, {.y = -1})(doorOpening));
}

Node chain() {
    constexpr int links = 9;
    constexpr Point shackle{3, -117};
    // A straight line from staple to shackle, plus a sag that is zero at both ends and 9 * .25 =
    // 2.25 in the middle.
    const auto along = [&](double share) {
        return between(staple, shackle, share) + Point{0, 9 * share * (1 - share)};
    };
    Node faceOn, edgeOn;
    for (int index = 0; index < links; ++index) {
        // The half step centres each link in its ninth of the chain: the first is at 1/18 and the
        // fifth at one half.
        const double share = (index + .5) / links;
        (index % 2 ? edgeOn : faceOn) += link(index % 2 == 0).rotated(139.5 + 17 * share).at(along(share));
    }
    // The edge-on links lie over the face-on ones, as if threaded through them. This is the
    // right-hand half only; the caller mirrors it.
    return {faceOn, edgeOn};
}

Node padlock(bool open) {
    // The seed does not depend on open, so rust and scratches stay put when one drawing replaces
    // the other.
    Random random("padlock");
    const Path body = "M-11 -10 Q0 -13.5 11 -10 C14 -3 13 7 0 13 C-13 7 -14 -3 -11 -10Z";
    const Path hoop = "M-6.4 -8 V-15 A6.4 6.4 0 0 1 6.4 -15 V-10";
    const Node shackle{line(hoop, "#17151c", 3.3), line(hoop, tone(wroughtIron, -.2), 2.8),
                       line(hoop, tone(wroughtIron, .2), 1.5).at(-.2, -.3),
                       line(hoop, "#d8d8e0", .3).at(-.5, -.6)};
    Node rust, rivets;
    for (int stain = 0; stain < 12; ++stain)
        rust += glow(random.within({-13, -12, 26, 25}), {2.6, 3.6}, "#8a4820", .6);
    for (Point rivet : {Point{8.2, -7.4}, {9.2, -.6}, {5.6, 6.2}})
        rivets += {dot(rivet + Point{.15, .3}, 1.05, ink).opacity(.7), dot(rivet, .95, ball("#9a9eaa"))};
    const Node casing{
        fill(body, ink).at(.5, .7),
        shape(body, linear({{0, "#8c8c96"}, {.4, tone(wroughtIron, -.15)}, {1, "#26242c"}}, {.6, 1}), .3),
        Node{rust, scuffs(random, {-12, -11, 24, 22}, {.count = 40, .length = 2, .width = .1})}.clipped(body),
        embossed([&](Colour colour) { return line(body, colour, .7).scaled(.93); }, wroughtIron, .22),
        mirrored(rivets),
        escutcheon("#80808a").scaled(.95),
    };
    // To open, the foot of the left leg at (-6.4, -8) is moved to the origin, the hoop turned 32
    // degrees about it, and that foot set back 2.5 higher. The right leg swings clear. The casing
    // comes after the hoop and hides the legs' lower ends.
    return Node{open ? shackle.at(6.4, 8).rotated(-32).at(-6.4, -10.5) : shackle,
                casing.filtered(grain({.frequency = {1.4}, .strength = .3}))}
        .at(padlockKeyhole);
}

} // namespace level1::art::study

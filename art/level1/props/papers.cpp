// The scroll and the loose sheets.
#include "art/level1/props/things.h"

#include <array>
#include <vector>

using namespace kit;

namespace level1::art::things {
namespace {

Filter paperGrain() {
    return grain({.frequency = {.22}, .strength = .11});
}

Node rolledParchment() {
    Random random("scroll");
    const Path roll = "M-44 -11 Q0 -8.4 44 -11.6 V11 Q0 8.4 -44 11 Q-50 0 -44 -11Z";
    // The torn edge of the outer sheet. The cosine takes degrees, so the edge sits near y 4.5 at
    // the ends and rises to 3 in the middle. Each point is then nicked upwards by up to .6, or up
    // to 2.6 for about one in ten.
    std::vector<Point> tear;
    for (double x : steps(-47, 44, 1.3))
        tear.push_back({x, 4.4 - 1.4 * cosine(x * 2) - random.between(0, random.chance(.1) ? 2.6 : .6)});
    // The flap closes well above and beyond the roll, so its torn edge is the only one left after
    // clipping to the roll.
    const Path flap = polyline(tear).lineTo({44, -13}).lineTo({-50, -13}).close();
    const Paint sheen = linear({{.08, "#9c7c4c"}, {.3, "#ecd8a8"}, {.52, "#fff2cc"}, {1, "#d8bc84"}});
    Node skin{fill(flap, ink).opacity(.5).at(0, .9).filtered(blur(.5)),
              fill(flap, sheen).stroked("#7a5428", .25)};
    // The stains grow with the index, from radii of 2 by 1.4 up to 7.5 by 4.15. The divisors are
    // floating point, so each step counts.
    for (int stain = 0; stain < 12; ++stain)
        skin += glow(random.within({-46, -9, 90, 14}), {2. + stain / 2., 1.4 + stain / 4.}, "#8a5620", .2);
    // The writing stays outside the grain filter, which keeps its thin strokes crisp. It draws
    // from the generator after the tear and the stains, so changing their number changes the
    // writing as well.
    return {Node{shape(roll, tube(paper, downwards), .3), skin.clipped(roll)}.filtered(paperGrain()),
            line(handwriting(random, {-39, -4.4, 76, 5}, 2.4), "#5a3c20", .2).opacity(.6)};
}

Node spiralEnd() {
    std::vector<Point> coil;
    // From 90 to 1350 degrees is three and a half turns. The reach shrinks from about 1 to .28
    // while the coil drifts right by about 1, so the middle of the roll seems to stand out.
    for (double angle : steps(90, 1350, 10)) {
        const double reach = 1.05 - angle / 1750;
        coil.push_back(polar({4.6 * reach, 11.2 * reach}, angle) + Point{angle / 1200, 0});
    }
    return Node{oval({0, 0}, {4.6, 11.2}, radial({{.2, "#1e120a"}, {1, "#8a6434"}})),
                line(polyline(coil), "#b8965c", 1).at(-.25, 0), line(polyline(coil), "#f8e8bc", .45)}
        .at(44, -.3);
}

// The tails come first because the band reaches down to y 10 and hides their cut tops.
Node ribbon() {
    const auto silk = [](Point direction) {
        return linear({{0, "#5c1018"}, {.3, "#a82830"}, {.5, "#dc5a52"}, {.7, "#9c222c"}, {1, "#741820"}},
                      direction);
    };
    return {shape("M-3 6 C-4 14 -12 18 -13 28 L-8.4 26 L-6 31 C-4 22 3 16 3 7Z", silk(downwards), .3),
            shape("M0 7 C2 15 8 17 9 28 L12 23.6 L16.4 25 C15 15 7 12 5 4Z", silk({.3, 1}), .3),
            shape("M-4.6 -10.2 H4.6 Q2 0 4.6 10 H-4.6 Q-7.2 0 -4.6 -10.2Z", tube("#b02c34", downwards), .3),
            line("M-3.6 -10 Q-6.2 0 -3.6 10 M3.6 -10 Q1 0 3.6 10", gold, .3)};
}

/// A sheet that was folded in four, with one corner turned down.
Node foldedSheet(Colour colour) {
    // The top right corner is cut off between (23, -48) and (37, -34). The turned-down flap below
    // uses those same two points and must follow any change.
    const Path outline =
        "M-37 -48 L0 -46.6 L23 -48 L37 -34 L36 0 L38 47 L12 48 L9 44 L7 48 L-1 49 L-37 47 L-35.6 0Z";
    // The shade is strongest at the crease and gone halfway across, so on the 40 wide right half
    // it fades out by x 20.
    const auto fold = [](Point direction, double strength) {
        return linear({{0, "#6a4a20", strength}, {.5, "#6a4a20", 0}}, direction);
    };
    const Node wear{rect({0, -50, 40, 100}, fold(rightwards, .26)),
                    rect({-40, 0, 80, 50}, fold(downwards, .2)),
                    line("M-.4 -48 V49 M-37 -.4 H37", white, .5).opacity(.7),
                    line(outline, "#a07838", 5).opacity(.16), glow({-26, 34}, {16, 14}, "#a07030", .3)};
    return Node{shape(outline, linear({{0, tone(colour, .5)}, {1, colour}}, {.5, 1}), .4),
                wear.clipped(outline), fill("M23 -48 L22 -31 L37 -34Z", ink).opacity(.25),
                shape("M23 -48 Q25 -41 24 -34 Q31 -35.6 37 -34Z", tone(colour, .7), .4)}
        .filtered(paperGrain());
}

} // namespace

Node waxSeal() {
    constexpr Colour wax = "#ac2226";
    Random random("seal");
    Node blob = dot({0, 0}, 8, wax);
    Node impression = dot({0, 0}, 1.2, tone(wax, .12));
    // Nine lumps, each reaching 8.6 to 9.8 from the centre, break up the edge of the disc of
    // radius 8.
    for (double angle : steps(0, 359, 40))
        blob += dot(polar({random.between(4, 5.2)}, angle), 4.6, wax);
    // The step of 72 degrees closes the flower only while ringTiles is 5.
    for (int petal = 1; petal <= ringTiles; ++petal)
        impression +=
            fill("M0 -1.6 C-3 -3.4 -2 -5.8 0 -5 C2 -5.8 3 -3.4 0 -1.6Z", tone(wax, .12)).rotated(72 * petal);
    return {blob.filtered(relief({.softness = .7, .depth = 5, .shine = .6}))
                .filtered(castShadow({.offset = {.4, .7}, .softness = .6})),
            dot({0, 0}, 6.4, linear({{0, tone(wax, -.65)}, {1, tone(wax, -.1)}}, {.7, 1}))
                .stroked(tone(wax, .2), .3),
            impression.filtered(relief({.softness = .35, .shine = .5}))};
}

// Kept apart from the ribbon and seal so that the roll can be drawn without them; scroll() lays
// them on top.
Node bareScroll() {
    return {rolledParchment(), spiralEnd()};
}

Node scrollRibbon() {
    return {ribbon(), waxSeal().at(-1, 3)};
}

Node scroll() {
    return {bareScroll(), scrollRibbon()};
}

Node writtenPaper() {
    Random random("paper");
    return {foldedSheet(paper), line(handwriting(random, {-28, -26, 56, 62}, 8), "#4a3320", .6)};
}

Node blankNote() {
    return {foldedSheet("#efe4c8"), flame().scaled(.7).at(25, 41).opacity(.4)};
}

} // namespace level1::art::things

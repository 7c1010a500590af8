// The scroll and the loose sheets.
#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::things {
namespace {

Filter paperGrain() {
    return grain({.frequency = {.22}, .strength = .11});
}

Node rolledParchment() {
    Random random("scroll");
    const Node roll =
        shape("M-44 -12 Q0 -8 44 -13 L45 12 Q0 8 -44 12 Q-51 0 -44 -12Z", tube(paper, downwards));
    const Node tornFlap = shape("M-45 -11 Q0 -8 44 -12 V2 L36 4 L33 1 L30 4 Q0 2 -22 5 L-25 2 L-28 5 L-47 4Z",
                                linear({{0, "#b89c68"}, {.45, "#fff2cc"}, {1, "#dcc28c"}}), .4);
    return {Node{roll, tornFlap, glow({-39, 0}, {8, 11}, "#7a4c20", .45)}.filtered(paperGrain()),
            line(handwriting(random, {-39, -5, 72, 7}, 3.2), "#5a3c20", .35).opacity(.75)};
}

Node spiralEnd() {
    return Node{oval({0, -.5}, {6, 12.6}, "#e8d4a4").stroked("#6a4c28", .6),
                oval({0, -.5}, {4.4, 10.4}, "#3e2814"),
                line("M0 9.6 C-6 4 -4 -10 1 -7 C4.4 -3 2 8 -1 4 Q-2 -2 1 -1", paper, 1.2)}
        .at(44, 0);
}

Node ribbon() {
    return {shape("M-2 6 L-14 28 L-8 26 L-5 32 L3 8 L8 29 L11 24 L17 25 L5 4Z", face("#a82830"), .4),
            shape("M-6 -10.8 H6 Q9 0 6 10.4 H-6 Q-3 0 -6 -10.8Z", tube("#b02c34", downwards), .4)};
}

/// A sheet that was folded in four, with one corner turned down.
Node foldedSheet(Colour colour) {
    const Path outline =
        "M-37 -48 L0 -46.6 L23 -48 L37 -34 L36 0 L38 47 L12 48 L9 44 L7 48 L-1 49 L-37 47 L-35.6 0Z";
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

Path handwriting(Random& random, Rect area, double leading) {
    const double stride = leading * .24;
    Path script;
    for (double y : steps(area.y, area.bottom(), leading)) {
        Point pen{area.x + random.between(0, stride), y};
        script.moveTo(pen);
        for (const double end = area.right() - random.between(0, 6 * stride); pen.x < end;) {
            if (random.chance(.16)) {
                pen.x += 1.3 * stride;
                script.moveTo(pen);
            }
            const double reach = random.pick({-.3, -.3, -.34, -.26, -.3, -.75, -.75, .6}) * leading;
            script.curveTo(pen + Point{stride * 1.5, reach}, pen + Point{0, reach},
                           pen + Point{stride * .5, 0});
            pen.x += stride;
            script.curveTo(pen + Point{-stride * .3, stride * .3}, pen);
        }
    }
    return script;
}

Node waxSeal() {
    Random random("seal");
    Node blob = dot({0, 0}, 9, "#c23030");
    for (double angle : steps(0, 359, 40))
        blob += dot(polar({random.between(5.6, 6.8)}, angle), 4, "#c23030");
    return {blob.filtered(relief({.softness = 1, .depth = 5, .shine = .6})), dot({0, 0}, 6.6, "#84181e"),
            fill(star(ringTiles, .55), "#e86a58").scaled(.46)};
}

Node bareScroll() {
    return {rolledParchment(), spiralEnd()};
}

Node scrollRibbon() {
    return {ribbon(), waxSeal().at(1, 3)};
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

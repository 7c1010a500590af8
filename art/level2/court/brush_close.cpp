// The wire brush on the fountain's rim, close (a16): the keeper left it lying where he scrubbed last, on
// the rope moulding of the rim, white with lime.
#include "art/level2/court/court.h"
#include "art/level2/items/items.h"

namespace level2::art::court {
namespace {

constexpr double zoom = 8;
constexpr Colour lime = "#e6e0d2";

Shot brushShot() {
    return {brushOnStage() + Point{-8, -5}, zoom};
}

/// A place on the rim's top, by how far out from the basin's middle and round it.
Point onRim(double radius, double degrees) {
    return camera(
        {basinMiddle.x + radius * cosine(degrees), rimHeight, basinMiddle.z + radius * sine(degrees)});
}

/// The rim's top under the brush, sharp where the eye is focused: worn stone, lime crust along the inner
/// arris, grit and dry leaves blown in from the court.
Node rimSurface(const Shot& s) {
    Random random("brush rim");
    const double inner = basinRadius - rimWidth;
    Node grit, crust, pits;
    // A continuous band of lime along the inner arris, where the water stood at the brim.
    std::vector<Point> arris;
    for (double degrees = 280; degrees <= 344; degrees += 2)
        arris.push_back(enlarged(onRim(inner + 1.2, degrees), s));
    crust += line(polyline(arris), linear({{0, "#d8d0c0"}, {1, lime}}), 16).opacity(.85);
    for (int i = 0; i < 260; ++i) {
        const Point p =
            enlarged(onRim(random.between(inner + 1, basinRadius - 1), random.between(290, 350)), s);
        grit += dot(p, random.between(.8, 2.4), random.chance(.5) ? Colour("#4a3c34") : Colour("#efe4d4"));
    }
    for (double degrees = 286; degrees < 344; degrees += random.between(.8, 2.2)) {
        const Point p = enlarged(onRim(inner + random.between(.3, 2.2), degrees), s);
        crust += oval(p, {random.between(5, 12), random.between(2, 5)},
                      mix(lime, "#bfae90", random.between(0, .5)));
    }
    for (int i = 0; i < 40; ++i)
        pits += oval(enlarged(onRim(random.between(inner + 2, basinRadius - 2), random.between(290, 350)), s),
                     {random.between(2, 6), random.between(1, 3)}, "#3a2c24");
    const Path leaf("M0 0 C14 -10 34 -8 46 0 C34 8 14 10 0 0Z");
    const Node leaves{fill(leaf, linear({{0, "#7a4a22"}, {1, "#c89048"}})), line("M0 0 H46", "#5a3a1a", 1.2)};
    return {Node{pits}.opacity(.45).filtered(blur(.8)),
            Node{crust}.filtered(relief({.softness = 1.5, .depth = 2, .shine = .4})), Node{grit}.opacity(.7),
            leaves.filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .6}))
                .rotated(14)
                .scaled(1.3)
                .at(enlarged(onRim(basinRadius - 6, 302), s)),
            leaves.filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .6}))
                .rotated(-160)
                .at(enlarged(onRim(basinRadius - 4, 336), s))};
}

/// Close to, the brush's wires show one by one: tufts of steel splayed and bent from scrubbing, some rusted,
/// lime caked where they meet the stock.
Node wires() {
    Random random("brush wires");
    Node tufts, caked;
    for (double middle = -39; middle < 16; middle += 6.2) {
        for (int i = 0; i < 16; ++i) {
            const double root = middle + random.spread(2.2),
                         splay = (root - middle) * .5 + random.spread(1.2);
            const Colour steel = random.chance(.18)  ? Colour("#9a5a34")
                                 : random.chance(.5) ? Colour("#8c92a2")
                                                     : Colour("#c4c8d2");
            tufts += line(
                Path(Point{root, 6}).curveTo({root + splay * .3, 11}, {root + splay, 16 + random.spread(1)}),
                steel, random.between(.22, .4));
        }
        caked += fill(ragged(random, {{middle - 3, 6},
                                      {middle + 3, 6},
                                      {middle + 2.2, 8.6 + random.between(0, 2)},
                                      {middle - 2.4, 8 + random.between(0, 2)}}),
                      mix(lime, "#c8b898", random.between(0, .5)));
    }
    return {tufts, Node{caked}.opacity(.85)};
}

/// The brush large: an oak stock rounded on its top edge and dark with grime near the wires, a worn handle
/// with its hanging hole, and its shadow thrown east on the stone by the low sun.
Node brush(const Shot& s) {
    Random random("brush stock");
    constexpr Colour oak = "#b07840";
    const Path stock(
        "M-44 -7 H16 C20 -7 23 -5 24 -3 V7 H-44 C-45.5 7 -46 6 -46 5 V-5 C-46 -6 -45.5 -7 -44 -7Z");
    const Path handle("M22 -4 H45 C49 -4 51 -2 51 0 C51 2 49 4 45 4 H22Z");
    const Node wood{
        shape(stock, tube(oak, downwards), .6),
        figure(random, {-44, -6, 66, 12}, 7).opacity(.45).clipped(stock),
        fill(stock,
             linear({{0, "#ffe0b0", .35}, {.25, "#ffe0b0", 0}, {.7, ink, 0}, {1, ink, .45}}, downwards)),
        rect({-44, 3.6, 68, 3.4}, linear({{0, "#2a2018", 0}, {1, "#2a2018", .55}}, downwards)),
        scuffs(random, {-42, -6, 60, 9}, {.count = 14, .length = 3.5, .width = .25}).opacity(.6),
        line("M-43 -6.3 H17", "#ffd8a0", .5).opacity(.8),
        shape(handle, tube(tone(oak, -.1), downwards), .5),
        figure(random, {22, -4, 28, 8}, 3).opacity(.4).clipped(handle),
        oval({43.5, 0}, {2, 1.9}, "#1a120c"),
        ovalLine({43.5, 0}, {2.1, 2}, tone(oak, .4), .4).opacity(.6),
        line("M23 -3.4 H45", "#ffd8a0", .4).opacity(.7),
    };
    return Node{wires(), wood}
        .rotated(-12)
        .filtered(castShadow({.offset = {3.5, 5}, .softness = 2.2, .strength = .8}))
        .scaled(.58 * s.zoom)
        .at(enlarged(brushOnStage(), s));
}

/// The rope moulding along the rim's top.
Node closeRope(const Shot& s, double thickness) {
    std::vector<Point> course;
    for (double degrees = 250; degrees <= 360; degrees += 2)
        course.push_back(enlarged(camera({basinMiddle.x + (basinRadius + 1) * cosine(degrees), rimHeight - 2,
                                          basinMiddle.z + (basinRadius + 1) * sine(degrees)}),
                                  s));
    return coiledRope(course, thickness, lavenderStone, "close rope");
}

/// Down on the dry basin's floor, past the focus: leaves blown in and flakes of lime fallen from the plinth.
Node basinLitter() {
    Random random("basin litter");
    const Path leaf("M0 0 C14 -10 34 -8 46 0 C34 8 14 10 0 0Z");
    Node litter;
    for (int i = 0; i < 11; ++i) {
        const Point at{random.between(closeUp.x, closeUp.x + closeUp.width * .75),
                       random.between(closeUp.y + 20, closeUp.y + closeUp.height * .45)};
        if (random.chance(.55))
            litter +=
                fill(leaf, linear({{0, "#6a3a1a"}, {1, mix("#b07838", "#8a6a3a", random.between(0, 1))}}))
                    .rotated(random.between(0, 360))
                    .scaled(random.between(1.6, 2.4), random.between(.7, 1.1))
                    .at(at);
        else
            litter += fill(ragged(random, {at + Point{-14, -4}, at + Point{12, -7}, at + Point{16, 5},
                                           at + Point{-10, 7}}),
                           "#ddd6c8");
    }
    return Node{litter}.filtered(blur(4, .3)).opacity(.8);
}

/// Stone grain and the sun's warmth on the rim's top, its outer face falling into shade.
Node rimStone(const Shot& s) {
    const Rect c = closeUp;
    return {
        Node{enlarged(basinFront(), s), rimSurface(s)}.filtered(grain({.frequency = {.35}, .strength = .18})),
        closeRope(s, 10 * s.zoom * .72),
        rect(c, linear({{0, "#ffc890", .16}, {.45, "#ffc890", 0}}, {.6, .8})).screened().clipped(Path(c))};
}

Symbol brushCloseUp() {
    const Shot s = brushShot();
    const View view = closeUpView(s);
    Symbol panel;
    panel.add(view.backdrop({courtBehind(s, 6), basinLitter(), rimStone(s)},
                            {enlarged(air(), s), closeAir("brush air")}));
    const Point at = enlarged(brushOnStage(), s);
    panel.add("obj16", view.thing(brush(s), Rect{at.x - 240, at.y - 80, 480, 190}));
    return panel;
}

const Export a16("VRN_2", "a16", brushCloseUp);

} // namespace
} // namespace level2::art::court

// The portal: the great stone ring on its plinth, chain links carved round its band, four chains over pulleys
// for the counterweights, the crank's boss at the plinth's side and the keystone that takes the feather.
#include "art/level4/vault/vault.h"

#include <algorithm>
#include <cmath>

namespace level4::art::vault {
namespace {

constexpr Colour ringStone = "#5a5c66";
constexpr double hangLength = 290, raisedLength = 60;

double smoothStep(double share) {
    return share * share * (3 - 2 * share);
}

std::vector<Point> circle(Point middle, double radius, double from, double to, int steps) {
    std::vector<Point> points;
    for (int i = 0; i <= steps; ++i)
        points.push_back(middle + polar({radius}, from + (to - from) * i / steps));
    return points;
}

Node plinth() {
    const Rect p = plinthArea;
    const Path top = polygon({p.point(0, 0), p.point(1, 0), p.point(1.04, .2), p.point(-.04, .2)});
    return Node{
        fill(polygon({p.point(-.04, .2), p.point(1.04, .2), p.point(1.04, 1), p.point(-.04, 1)}),
             linear({{0, tone(ringStone, .2)}, {.7, ringStone}, {1, tone(ringStone, -.6)}}, rightwards)),
        fill(top, linear({{0, tone(ringStone, .5)}, {1, tone(ringStone, .05)}}, rightwards)),
        chainLinks({p.point(.03, .6), p.point(.97, .6)}, 24, tone(ringStone, .1), true)}
        .filtered(grain({.frequency = {.8}, .strength = .25}))
        .filtered(castShadow({.offset = {26, 8}, .softness = 10, .strength = .7}));
}

/// What shows through the ring: the dark wall behind it, or, as `light` grows, bright air far off.
Node opening(double light, double turn) {
    const Path hole = ring(ringMiddle, {ringInner});
    // The wall behind shows through, darker in the ring's own shade, deepest under its top.
    Node air{
        fill(hole, radial({{0, "#05060a", .35}, {1, "#05060a", .75}}, {.centre = {.65, .3}, .radius = .7}))};
    if (light > 0) {
        air += fill(hole, radial({{0, "#fffbe8"}, {.5, "#ffe6a0"}, {.85, "#b8d8ff"}, {1, "#6080c0"}}))
                   .opacity(light);
        // Swirls of brightness turning with the ring.
        Node swirl;
        for (int i = 0; i < 6; ++i)
            swirl += line(Path(ringMiddle + polar({20}, turn * 2 + i * 60))
                              .curveTo(ringMiddle + polar({80}, turn * 2 + i * 60 + 40),
                                       ringMiddle + polar({ringInner - 6}, turn * 2 + i * 60 + 90)),
                          white, 6)
                         .opacity(.35 * light);
        air += Node{swirl}.filtered(blur(4)).clipped(hole);
        // Far off through the light, soft hills under a morning sky: wherever she went.
        const Node far{fill(Path(Point{ringMiddle.x - ringInner, ringMiddle.y + 40})
                                .curveTo(ringMiddle + Point{-60, 10}, ringMiddle + Point{-10, 36})
                                .curveTo(ringMiddle + Point{50, 0}, ringMiddle + Point{ringInner, 30})
                                .lineTo(ringMiddle + Point{ringInner, ringInner})
                                .lineTo(ringMiddle + Point{-ringInner, ringInner})
                                .close(),
                            linear({{0, "#9ab0c8"}, {1, "#c8c0a0"}})),
                       fill(Path(Rect{ringMiddle.x + 20, ringMiddle.y - 6, 10, 26}), "#6a7890")};
        air += far.filtered(blur(3)).opacity(.45 * light * light).clipped(hole);
    }
    return air;
}

/// The band of stones, turned by some degrees; the joints between them show the turn.
Node band(double turn, double light) {
    const Path stoneBand = Path(ring(ringMiddle, {ringOuter})) += ring(ringMiddle, {ringInner});
    Node joints;
    for (int i = 0; i < 12; ++i) {
        const double a = turn + i * 30 + 15;
        joints += line(segment(ringMiddle + polar({ringInner}, a), ringMiddle + polar({ringOuter}, a)),
                       "#14141a", 3);
    }
    const double mid = (ringOuter + ringInner) / 2;
    return Node{
        fill(stoneBand, radial({{.68, tone(ringStone, -.2)}, {.84, ringStone}, {1, tone(ringStone, -.55)}}))
            .pierced(),
        // The lantern lights the band's left; its right falls into shade.
        fill(stoneBand,
             linear({{0, "#ffcf90", .4}, {.4, "#ffcf90", 0}, {.6, black, 0}, {1, black, .6}}, {.9, .3}))
            .pierced(),
        Node{joints}.clipped(stoneBand),
        chainLinks(circle(ringMiddle, mid, turn, turn + 360, 90), 28, tone(ringStone, .2), true)
            .clipped(stoneBand),
        ovalLine(ringMiddle, {ringOuter}, "#0a0a0e", 3), ovalLine(ringMiddle, {ringInner}, "#0a0a0e", 3),
        // Light pours round the inner edge like water.
        light > 0
            ? ovalLine(ringMiddle, {ringInner + 4}, "#fff0c0", 10).opacity(light).filtered(blur(5)).screened()
            : Node{}}
        .filtered(grain({.frequency = {.7}, .strength = .28}));
}

Node keystoneOf(bool ready, bool lit) {
    const Point k = keystone;
    const Path wedge =
        polygon({k + Point{-34, -34}, k + Point{34, -34}, k + Point{24, 36}, k + Point{-24, 36}});
    Node drawn{fill(wedge, linear({{0, "#7a7c86"}, {.5, "#54565e"}, {1, "#2a2a30"}}, rightwards)),
               line(wedge, "#0a0a0e", 2.5),
               // The socket where the feather goes.
               oval(k + Point{0, 2}, {9, 18}, "#08080a")};
    // With every weight drawn up, the empty socket glows faintly, waiting.
    if (ready && !lit)
        drawn +=
            Node{glow(k, {40, 50}, "#ffb040", .45).screened(), oval(k + Point{0, 2}, {9, 18}, "#5a2a10")};
    if (lit)
        drawn += Node{glow(k, {90, 90}, "#ffb040", 1).screened(), fireFeather().at(k + Point{0, 2}),
                      glow(k, {30, 40}, "#fff6d0", .9).screened()};
    return drawn.filtered(castShadow({.offset = {10, 6}, .softness = 5, .strength = .6}));
}

Node pulley(double x) {
    const Point at{x, pulleyY};
    return Node{line(segment({x, ceilingY - 20}, at), ironGrey, 5), dot(at, 18, metal(ironGrey, {.7, .7})),
                ovalLine(at, {14}, "#2a2c30", 2), dot(at, 5, "#1a1a1e")}
        .filtered(castShadow({.offset = {8, 6}, .softness = 4, .strength = .6}));
}

Node emptyHook(Point at) {
    return line(Path(at).lineTo(at + Point{0, 10}).curveTo(at + Point{0, 22}, at + Point{10, 18}),
                metal(ironGrey), 3.5);
}

/// One chain: its length down from the pulley, and whether a weight hangs on it.
Node chain(double x, double length, bool weighted) {
    const Point bottom{x + 18, pulleyY + length};
    return {hangingChain({x + 18, pulleyY}, length, 14),
            // The chain's free end runs back up over the pulley's far side.
            hangingChain({x - 18, pulleyY}, 60, 14),
            weighted ? counterweight().at(bottom) : emptyHook(bottom)};
}

Node boss(bool withCrank) {
    const Point b = crankBoss;
    Node drawn{dot(b, 26, metal("#4a4c52", {.7, .7})), ovalLine(b, {26}, "#101014", 2),
               rect({b.x - 7, b.y - 7, 14, 14}, "#060608")};
    if (withCrank)
        drawn += crank().at(b);
    return drawn.filtered(castShadow({.offset = {10, 6}, .softness = 4, .strength = .6}));
}

} // namespace

Node counterweight() {
    // A squat lead bell with a ring on top, hung from the hook at the origin.
    return Node{ovalLine({0, 8}, {7}, metal(ironGrey), 3),
                fill(Path(Point{-10, 16}).lineTo({10, 16}).lineTo({22, 64}).lineTo({-22, 64}).close(),
                     linear({{0, "#9a9ca4"}, {.4, "#6a6c74"}, {1, "#2c2e34"}}, rightwards)),
                oval({0, 64}, {22, 5}, "#24262a"), line(segment({-14, 30}, {14, 30}), "#3a3c42", 1.5)}
        .filtered(castShadow({.offset = {9, 5}, .softness = 4, .strength = .65}));
}

Node crank() {
    // A bronze arm from the boss and a turned wooden grip at its end.
    constexpr Colour bronze = "#a07838";
    return Node{line(segment({0, 0}, {58, -40}), metal(bronze, {0, 1}), 11),
                dot({0, 0}, 13, metal(bronze, {.7, .7})),
                line(segment({58, -40}, {62, -82}), linear({{0, "#7a4a22"}, {1, "#3a2010"}}, rightwards), 14),
                dot({58, -40}, 6, "#4a3010")};
}

Node fireFeather() {
    // A long feather of flame, tip up.
    const Path vane = Path(Point{0, 26}).curveTo({-14, 0}, {0, -34}).curveTo({14, 0}, {0, 26}).close();
    return Node{fill(vane, linear({{0, "#fff4c0"}, {.4, "#ffb030"}, {1, "#e04010"}}, {0, 1})),
                line(segment({0, 30}, {0, -28}), "#fff8e0", 1.4),
                glow({0, -6}, {20, 34}, "#ff9a30", .7).screened()};
}

Symbol turningRing(const std::function<Picture(const PortalState&)>& draw) {
    // One stone's pitch a loop, so that it turns on without a jump.
    constexpr int frames = 24;
    Symbol loop(frames);
    loop.playing();
    loop.flipbook(1, frames, 8,
                  [&](double share) { return draw({.stage = 6, .turn = 16 + 30 * share, .light = 1}); });
    return loop;
}

Node portal(const PortalState& state) {
    // The lantern on the left throws the ring's shadow on the wall to its right.
    const Path stoneBand = Path(ring(ringMiddle, {ringOuter})) += ring(ringMiddle, {ringInner});
    Node drawn{fill(stoneBand, black).pierced().at(46, 14).opacity(.55).filtered(blur(12)),
               opening(state.light, state.turn), plinth()};
    for (int chainIndex = 0; chainIndex < 4; ++chainIndex) {
        const int hungAt = chainIndex + 2;
        const bool newest = state.stage == hungAt;
        const bool weighted = state.stage > hungAt || (newest && state.approach >= 1);
        // Hung weights have been drawn up under their pulleys.
        double length = hangLength;
        if (weighted)
            length = newest ? hangLength + (raisedLength - hangLength) * smoothStep(state.weightRise)
                            : raisedLength;
        // Once the feather is in, the chains draw tight and lift the weights a last few links.
        if (state.stage >= 6)
            length -= 12 * state.light;
        drawn += chain(chainX[chainIndex], length, weighted);
        if (newest && state.approach < 1)
            drawn += counterweight()
                         .at(chainX[chainIndex] + 18, pulleyY + hangLength + 90 * (1 - state.approach))
                         .opacity(std::min(1.0, state.approach * 3));
        drawn += pulley(chainX[chainIndex]);
    }
    drawn += band(state.turn, state.light);
    drawn += keystoneOf(state.stage >= 5 && (state.stage > 5 || state.weightRise >= 1), state.stage >= 6);
    if (state.stage == 5 && state.featherIn > 0)
        drawn += fireFeather().at(keystone + Point{0, 2 + 120 * (1 - state.featherIn)});
    drawn += boss(false);
    if (state.stage >= 1)
        drawn += crank()
                     .rotated(-30 * (1 - state.crankIn) + state.turn)
                     .at(crankBoss + Point{70, 50} * (1 - state.crankIn));
    if (state.light > 0)
        drawn += Node{glow(ringMiddle, {ringOuter * 1.6}, "#ffd890", .5 * state.light),
                      // It spills out over the plinth and the wet floor before it.
                      glow({ringMiddle.x, plinthArea.bottom() + 20}, {300, 60}, "#fff0c8", .45 * state.light)}
                     .screened();
    return drawn;
}

} // namespace level4::art::vault

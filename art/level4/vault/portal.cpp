// The portal: the great stone ring on its plinth, chain links carved round its band, four chains over pulleys
// for the counterweights, the crank's boss at the plinth's side and the keystone that takes the feather.
#include "art/level4/vault/vault.h"

#include <algorithm>
#include <cmath>

namespace level4::art::vault {
namespace {

constexpr Colour ringStone = "#74706a";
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
    // A wide step, the block over it with the chain frieze, and the ring standing in it.
    const Rect step{p.x - 40, p.y + 40, p.width + 80, p.height - 40};
    const Rect body{p.x, p.y + 8, p.width, 36};
    const Path top = polygon({p.point(.02, 0), p.point(.98, 0), p.point(1, .14), p.point(0, .14)});
    const Path stepTop = polygon({step.point(.02, 0) + Point{0, -6}, step.point(.98, 0) + Point{0, -6},
                                  step.point(1, 0), step.point(0, 0)});
    return Node{
        fill(Path(step),
             linear({{0, tone(ringStone, .1)}, {.6, tone(ringStone, -.15)}, {1, tone(ringStone, -.7)}},
                    rightwards)),
        fill(stepTop, linear({{0, tone(ringStone, .55)}, {1, tone(ringStone, .1)}}, rightwards)),
        line(segment(step.point(0, 0), step.point(1, 0)), "#d0c8bc", 1.2).opacity(.6),
        fill(Path(body),
             linear({{0, tone(ringStone, .25)}, {.7, ringStone}, {1, tone(ringStone, -.6)}}, rightwards)),
        fill(top, linear({{0, tone(ringStone, .6)}, {1, tone(ringStone, .1)}}, rightwards)),
        line(segment(p.point(0, .14), p.point(1, .14)), "#e0d8c8", 1.2).opacity(.5),
        rect({body.x + 10, body.y + 6, body.width - 20, 24}, black, 2).opacity(.35),
        chainLinks({{body.x + 18, body.y + 18}, {body.right() - 18, body.y + 18}}, 22, tone(ringStone, .2),
                   true),
        line(segment(body.point(0, 1), body.point(1, 1)), black, 3).opacity(.7)}
        .filtered(grain({.frequency = {.8}, .strength = .25, .octaves = 2}))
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

/// The band of stones, turned by some degrees: wedge-cut voussoirs between a rolled outer lip and an inner
/// one, the chain carved deep in the channel between; the joints show the turn.
Node band(double turn, double light) {
    const Path stoneBand = Path(ring(ringMiddle, {ringOuter})) += ring(ringMiddle, {ringInner});
    const double lipOut = ringOuter - 12, lipIn = ringInner + 12;
    const Path channel = Path(ring(ringMiddle, {lipOut})) += ring(ringMiddle, {lipIn});
    Random random("ring stones");
    Node stones, joints, wear;
    for (int i = 0; i < 16; ++i) {
        const double a = turn + i * 22.5;
        const Path wedge =
            polygon({ringMiddle + polar({ringInner}, a), ringMiddle + polar({ringOuter}, a),
                     ringMiddle + polar({ringOuter}, a + 22.5), ringMiddle + polar({ringInner}, a + 22.5)});
        stones += fill(wedge, tone(ringStone, random.between(-.12, .14)));
        joints += line(segment(ringMiddle + polar({ringInner}, a), ringMiddle + polar({ringOuter}, a)),
                       "#0c0c10", 3.2);
        joints += line(segment(ringMiddle + polar({ringInner + 2}, a + 1.2),
                               ringMiddle + polar({ringOuter - 2}, a + 1.2)),
                       "#a8a4a0", 1)
                      .opacity(.35);
        // Chipped arrises and the green of old damp on some stones.
        if (random.chance(.5))
            wear += glow(ringMiddle + polar({random.between(lipIn, lipOut)}, a + random.between(4, 18)),
                         {random.between(8, 16)}, "#3e5a34", .5);
        if (random.chance(.4))
            wear += dot(ringMiddle + polar({ringOuter - 3}, a + random.between(3, 19)), random.between(3, 6),
                        "#1a1a20");
    }
    const double mid = (lipOut + lipIn) / 2;
    // The eye stands a little below the ring's middle, so the underside of its top shows inside the opening:
    // the stone is that thick.
    const Path soffit = Path(ring(ringMiddle, {ringInner})) += ring(ringMiddle + Point{0, 16}, {ringInner});
    Node depth{
        fill(soffit, linear({{0, "#3a3a40"}, {.1, "#202026"}, {1, "#08080a"}}))
            .pierced()
            .clipped(ring(ringMiddle, {ringInner})),
        light > 0
            ? fill(soffit, "#ffe0a0").pierced().clipped(ring(ringMiddle, {ringInner})).opacity(.5 * light)
            : Node{}};
    return Node{
        depth, Node{stones}.clipped(stoneBand),
        // The lips stand proud of the channel: lit on their upper left, dark below right.
        fill(Path(ring(ringMiddle, {ringOuter})) += ring(ringMiddle, {lipOut}),
             linear({{0, "#d8ccb8", .5}, {.5, "#d8ccb8", 0}, {.55, black, 0}, {1, black, .5}}, {.7, .7}))
            .pierced(),
        fill(Path(ring(ringMiddle, {lipIn})) += ring(ringMiddle, {ringInner}),
             linear({{0, black, .45}, {.45, black, 0}, {.55, "#d8ccb8", 0}, {1, "#d8ccb8", .4}}, {.7, .7}))
            .pierced(),
        fill(channel, radial({{.7, black, .35}, {.85, black, .1}, {1, black, .45}})).pierced(),
        Node{wear}.filtered(blur(3)).clipped(stoneBand), Node{joints}.clipped(stoneBand),
        chainLinks(circle(ringMiddle, mid, turn, turn + 360, 90), 26, tone(ringStone, .25), true)
            .clipped(channel),
        ovalLine(ringMiddle, {lipOut}, "#0e0e12", 2), ovalLine(ringMiddle, {lipIn}, "#0e0e12", 2),
        // The lantern lights the band's left; its right falls into shade.
        fill(stoneBand,
             linear({{0, "#ffcf90", .35}, {.4, "#ffcf90", 0}, {.6, black, 0}, {1, black, .6}}, {.9, .3}))
            .pierced(),
        ovalLine(ringMiddle, {ringOuter}, "#0a0a0e", 3), ovalLine(ringMiddle, {ringInner}, "#0a0a0e", 3),
        // The lantern catches the carving's edges on the side towards it: the outer lip's upper left, the
        // inner lip's lower right across the opening, and the links' rims in the channel between.
        Node{line(polyline(circle(ringMiddle, ringOuter - 3, 130, 260, 30)), "#ffd8a0", 2.4).opacity(.6),
             line(polyline(circle(ringMiddle, lipIn - 2, -60, 40, 24)), "#ffd0a0", 1.6).opacity(.45),
             line(polyline(circle(ringMiddle, mid - 5, 140, 250, 30)), "#ffe0b0", 1.2)
                 .dashed({7, 9})
                 .opacity(.5)}
            .filtered(blur(.6))
            .screened(),
        // Light pours round the inner edge like water.
        light > 0
            ? ovalLine(ringMiddle, {ringInner + 4}, "#fff0c0", 10).opacity(light).filtered(blur(5)).screened()
            : Node{}}
        .filtered(grain({.frequency = {.7}, .strength = .28, .octaves = 2}));
}

Node keystoneOf(bool ready, bool lit) {
    const Point k = keystone;
    // It stands out from the band, taller than any stone of it, carved with a ring of links round the socket.
    const Path wedge =
        polygon({k + Point{-40, -44}, k + Point{40, -44}, k + Point{28, 46}, k + Point{-28, 46}});
    const Path face =
        polygon({k + Point{-32, -36}, k + Point{32, -36}, k + Point{22, 38}, k + Point{-22, 38}});
    Node drawn{fill(wedge, linear({{0, "#9a968e"}, {.45, "#66666c"}, {1, "#2a2a30"}}, rightwards)),
               fill(face, linear({{0, "#76747a"}, {1, "#44454c"}}, {.6, 1})),
               line(polyline({k + Point{-22, 38}, k + Point{-32, -36}, k + Point{32, -36}}), "#c8beb0", 1.4)
                   .opacity(.6),
               line(wedge, "#0a0a0e", 2.5),
               chainLinks(circle(k + Point{0, 2}, 24, -90, 270, 24), 12, "#7a7880", true),
               // The socket where the feather goes.
               oval(k + Point{0, 2}, {10, 19}, "#08080a"),
               ovalLine(k + Point{0, 2}, {10, 19}, "#9a968e", 1.2).opacity(.5).at(-1, -1)};
    drawn = drawn.filtered(grain({.frequency = {.8}, .strength = .25, .octaves = 2}));
    // With every weight drawn up, the empty socket glows faintly, waiting.
    if (ready && !lit)
        drawn +=
            Node{glow(k, {40, 50}, "#ffb040", .45).screened(), oval(k + Point{0, 2}, {10, 19}, "#5a2a10")};
    if (lit)
        drawn += Node{glow(k, {90, 90}, "#ffb040", 1).screened(), fireFeather().at(k + Point{0, 2}),
                      glow(k, {30, 40}, "#fff6d0", .9).screened()};
    return drawn.filtered(castShadow({.offset = {10, 6}, .softness = 5, .strength = .6}));
}

Node pulley(double x) {
    const Point at{x, pulleyY};
    // An iron strap let into the cornice, a fork, and the grooved wheel turning in it.
    return Node{rect({x - 14, ceilingY - 26, 28, 10}, metal("#3a3c42", downwards), 2),
                line(segment({x, ceilingY - 16}, at + Point{0, -10}), metal(ironGrey), 6),
                line(Path(at + Point{-16, -4})
                         .lineTo(at + Point{-8, -20})
                         .lineTo(at + Point{8, -20})
                         .lineTo(at + Point{16, -4}),
                     "#2a2c30", 4),
                dot(at, 18, metal(ironGrey, {.7, .7})),
                ovalLine(at, {14}, "#2a2c30", 2),
                ovalLine(at, {9}, "#8a8e96", 1).opacity(.6),
                dot(at, 5, "#1a1a1e")}
        .filtered(castShadow({.offset = {8, 6}, .softness = 4, .strength = .6}));
}

/// The chain from each pulley down to an iron eye on the ring's rim, which the weights will pull.
Node driveChain(int index) {
    constexpr double rim[] = {196, 222, 318, 344};
    const Point eye = ringMiddle + polar({ringOuter - 4}, rim[index]);
    const Point from{chainX[index] + (index < 2 ? 14 : -14), pulleyY + 10};
    return {chainLinks({from, eye}, 12, ironGrey, false),
            ovalLine(eye, {7}, metal("#8a8e96", {.7, .7}), 3.5)};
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
    // The crank's housing: an iron case bolted to the plinth's end, a toothed wheel showing through its slot.
    const Rect housing{b.x - 48, b.y - 46, 96, 84};
    Node teeth;
    for (int i = 0; i < 14; ++i)
        teeth += rect({-4, -40, 8, 10}, "#5a5c62").rotated(i * 360.0 / 14);
    Node bolts;
    for (const Point corner :
         {housing.point(0, 0), housing.point(1, 0), housing.point(0, 1), housing.point(1, 1)})
        bolts += dot(corner + (housing.centre() - corner) * .14, 4, metal("#a0a4ac", {.7, .7}));
    Node drawn{rect(housing, linear({{0, "#6a6e76"}, {.5, "#44474e"}, {1, "#1e2024"}}, rightwards), 6),
               rectLine(housing, "#0c0c10", 2.5, 6),
               line(segment(housing.point(0, 0) + Point{6, 1.5}, housing.point(1, 0) + Point{-6, 1.5}),
                    "#c0c4cc", 1.2)
                   .opacity(.6),
               rect({housing.x + 8, housing.y + 6, housing.width - 16, 14}, "#0a0a0c", 3),
               Node{teeth, dot({}, 32, metal("#4a4c52", {.7, .7}))}
                   .at(b.x, b.y - 60)
                   .clipped(Path(Rect{housing.x + 8, housing.y + 6, housing.width - 16, 14})),
               bolts,
               dot(b, 26, metal("#4a4c52", {.7, .7})),
               ovalLine(b, {26}, "#101014", 2),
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
    for (int chainIndex = 0; chainIndex < 4; ++chainIndex)
        drawn += driveChain(chainIndex);
    drawn += keystoneOf(state.stage >= 5 && (state.stage > 5 || state.weightRise >= 1), state.stage >= 6);
    if (state.stage == 5 && state.featherIn > 0)
        drawn += fireFeather().at(keystone + Point{0, 2 + 120 * (1 - state.featherIn)});
    drawn += boss(false);
    if (state.stage >= 1)
        drawn += crank()
                     .rotated(-30 * (1 - state.crankIn) + state.turn)
                     .at(crankBoss + Point{70, 50} * (1 - state.crankIn));
    if (state.light > 0) {
        // Rays stream out of the opening past the stones, turning with them.
        Node rays;
        for (int i = 0; i < 18; ++i) {
            const double a = state.turn * 1.5 + i * 20;
            rays += fill(polygon({ringMiddle + polar({ringInner * .6}, a - 2),
                                  ringMiddle + polar({ringOuter * 2.1}, a - 5),
                                  ringMiddle + polar({ringOuter * 2.1}, a + 5),
                                  ringMiddle + polar({ringInner * .6}, a + 2)}),
                         radial({{0, "#fff4d0", .5}, {1, "#fff4d0", 0}}, {.centre = {.5, .5}, .radius = .5}));
        }
        drawn += Node{rays}.filtered(blur(6)).opacity(.55 * state.light).screened();
    }
    if (state.light > 0)
        drawn += Node{glow(ringMiddle, {ringOuter * 1.6}, "#ffd890", .5 * state.light),
                      // It spills out over the plinth and the wet floor before it.
                      glow({ringMiddle.x, plinthArea.bottom() + 20}, {300, 60}, "#fff0c8", .45 * state.light)}
                     .screened();
    return drawn;
}

} // namespace level4::art::vault

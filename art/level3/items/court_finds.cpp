// What the fallen court gives: the pole, the river stone, the bone shard, the carved beetle and lizard, and
// the clay bowl, empty and full of juice.
#include "art/level3/items/draw.h"

#include <cmath>

namespace level3::art::items {
namespace {

/// The pressed band of overlapping scales round the bowl's belly, two rows, offset.
Node scaleBand(Point centre, Radii belly, double height) {
    Node band;
    for (int row = 0; row < 2; ++row)
        for (double degrees = 8 + row * 10; degrees < 172; degrees += 20) {
            const Point at =
                centre + Point{belly.x * cosine(degrees), belly.y * sine(degrees) + row * height};
            const double narrow = std::abs(sine(degrees)) * .8 + .2;
            band += line(Path(at + Point{-4.6 * narrow, 0})
                             .curveTo(at + Point{-4.6 * narrow, 5.6}, at + Point{4.6 * narrow, 5.6},
                                      at + Point{4.6 * narrow, 0}),
                         tone(redClay, -.5), .9)
                        .opacity(.8);
            band += line(Path(at + Point{-3.6 * narrow, 1.4})
                             .curveTo(at + Point{-3.6 * narrow, 5.4}, at + Point{3.6 * narrow, 5.4},
                                      at + Point{3.6 * narrow, 1.4}),
                         tone(redClay, .4), .5)
                        .opacity(.6);
        }
    return band;
}

} // namespace

Path bowlMouth() {
    return ring({0, -5}, {40, 14.6});
}

Node bowlFront() {
    // Below the front half of the rim, down the outside to the foot.
    std::vector<Point> edge;
    for (double degrees = 0; degrees <= 180; degrees += 10)
        edge.push_back(Point{0, -6} + polar({44, 18}, degrees));
    edge.push_back({-44, 40});
    edge.push_back({44, 40});
    return bowlWith({}).clipped(polygon(edge));
}

Node bowlWith(const Node& inside) {
    Random random("clay bowl");
    constexpr Radii rim{44, 18};
    const Path outside = "M-44 -6 C-44 22 -24 36 0 36 C24 36 44 22 44 -6Z";
    const Node body{
        fill(outside,
             linear(
                 {{0, tone(redClay, .2)}, {.3, tone(redClay, .35)}, {.62, redClay}, {1, tone(redClay, -.55)}},
                 rightwards)),
        fill(outside, linear({{0, black, 0}, {.7, black, 0}, {1, black, .35}})),
        rect({-10, 34, 20, 4}, tone(redClay, -.5), 2)};
    const Node mouth{
        oval({0, -6}, rim, tone(redClay, -.3)),
        oval({0, -5}, {rim.x - 4, rim.y - 3.4},
             radial({{0, tone(redClay, -.35)}, {.8, tone(redClay, -.6)}, {1, tone(redClay, -.2)}},
                    {.centre = {.55, .6}})),
        inside.clipped(ring({0, -5}, {rim.x - 4, rim.y - 3.4})),
        ovalLine({0, -6}, rim, tone(redClay, .5), 1.2).clipped(Rect{-46, -26, 70, 16}),
        ovalLine({0, -6}, rim, tone(redClay, -.1), 1.4).clipped(Rect{-46, -6, 92, 20})};
    // A bite out of the near rim, right of the middle.
    const Node chip{
        fill("M14 9.8 C15 12 16.4 13 17.6 14.6 L20 13.6 L22.4 14.6 C24 13 25.6 11 27 8.6Z",
             tone(redClay, -.6)),
        fill("M15.4 10.4 C16.4 12 17.4 12.8 18 13.6 L20 12.6 L22.2 13.4 C23.6 12 24.6 10.6 25.6 9Z",
             tone(redClay, .2))};
    return {
        body, scaleBand({0, 6}, {40, 14}, 8),      stoneFlecks(random, {-38, 0, 76, 30}, 30, redClay), mouth,
        chip, glow({-26, 6}, {10, 14}, cream, .35)};
}

Node pole() {
    Random random("pole");
    // Grey weathered bark, peeled in strips to the pale dead wood.
    constexpr Colour deadWood = "#d2c3a0";
    const std::vector<Point> spine = along({-60, 1}, {-20, -1}, {20, 1.4}, {60, -.6}, 24);
    std::vector<double> widths;
    for (std::size_t index = 0; index < spine.size(); ++index)
        widths.push_back(6.6 - 1.6 * double(index) / spine.size());
    const Path stem = ribbon(spine, widths);
    // Long strips of bark gone, the pale wood beneath, each edged with the bark's torn rim.
    Node peeled, rims;
    for (double x : {-52.0, -22.0, 8.0, 36.0}) {
        const double reach = random.between(18, 26), top = random.between(-7, -5);
        const Path strip =
            Path(Point{x, top})
                .curveTo({x + reach * .3, top - 1}, {x + reach * .7, top + .6}, {x + reach, top})
                .curveTo({x + reach * 1.05, top + 3}, {x + reach * .9, top + 5.4},
                         {x + reach * .8, top + 6.4})
                .curveTo({x + reach * .5, top + 5.4}, {x + reach * .2, top + 7.4}, {x + 1, top + 5.6})
                .close();
        peeled += fill(strip, linear({{0, tone(deadWood, .6)}, {.6, deadWood}, {1, tone(deadWood, -.3)}}));
        rims += line(strip, tone(bark, -.5), .7);
    }
    Node cracks;
    for (int crack = 0; crack < 12; ++crack) {
        const double x = random.between(-56, 50), y = random.between(-3, 4);
        cracks +=
            line(segment({x, y}, {x + random.between(5, 12), y + random.spread(.6)}), tone(bark, -.6), .6);
    }
    Node curls;
    for (double x : {-32.0, -4.0, 44.0})
        curls += line(Path(Point{x, -4.6}).curveTo({x + 3, -7.4}, {x + 8, -7}, {x + 10, -4.4}),
                      tone(bark, .25), 1.2);
    return {
        fill(stem, tube(tone(bark, -.1), downwards)), cracks.clipped(stem), peeled.clipped(stem),
        rims.clipped(stem), line(polyline(spine), tone(bark, .55), 1.4).at(0, -3).opacity(.45).clipped(stem),
        scuffs(random, {-56, -3, 110, 6}, {.count = 26, .length = 5, .width = .35}).opacity(.6), curls,
        // A snapped end and a cut one.
        fill("M58 -5 L63 -3 L60 -1 L64 1 L59 4.4Z", tone(deadWood, -.1)),
        oval({-60, 1}, {2.2, 5.4}, radial({{0, deadWood}, {.7, tone(deadWood, -.2)}, {1, tone(bark, -.4)}})),
        oval({-60, 1}, {.8, 1.6}, tone(deadWood, -.4)), oval({12, 4}, {3.4, 1.6}, tone(bark, -.5))};
}

Node riverStone() {
    Random random("river stone");
    // Water-worn, heavier below: its underside in shade, a pale band of quartz round it.
    const Path outline = "M-40 4 C-42 -16 -20 -30 4 -30 C28 -30 44 -16 42 2 C40 22 22 32 0 32 C-22 32 -38 22 "
                         "-40 4Z";
    return {fill(outline, radial({{0, tone(riverGrey, .55)}, {.55, riverGrey}, {1, tone(riverGrey, -.55)}},
                                 {.centre = {.34, .3}, .radius = .8})),
            line("M-38 10 C-20 -2 10 -6 40 -4", tone(riverGrey, .6), 3.2).opacity(.55).clipped(outline),
            line("M-38 12.6 C-20 .6 10 -3.4 40 -1.4", tone(riverGrey, -.3), .8).opacity(.5).clipped(outline),
            stoneFlecks(random, {-36, -24, 74, 52}, 60, riverGrey).clipped(outline),
            fill(outline, riverGrey).filtered(grain({.frequency = {.8}, .strength = .3})).opacity(.35),
            glow({-14, -16}, {14, 8}, white, .45)};
}

Node boneShard() {
    Random random("bone shard");
    // Split along its length: the smooth outer wall above, the broken edge and the spongy inside below, the
    // point sharp at the right where the split ran out.
    const Path outer =
        "M-56 -6 C-40 -14 -10 -16 14 -12 C30 -9 46 -4 60 0 C46 4 26 7 6 10 C-14 12 -40 12 -56 8 "
        "C-60 5 -60 -3 -56 -6Z";
    const Path broken = "M-54 3 C-36 0 -12 -1 8 0 C28 0 44 -1 60 0 C46 4 26 7 6 10 C-14 12 -40 12 -54 8Z";
    Node pores;
    for (int pore = 0; pore < 40; ++pore) {
        const Point at{random.between(-50, 34), random.between(2.4, 9)};
        pores += dot(at, random.between(.4, 1.1), tone(boneStain, -.45)).opacity(.7);
    }
    return {fill(outer, linear({{0, tone(ivory, .4)}, {.5, ivory}, {1, tone(ivory, -.35)}})),
            glow({-30, -5}, {18, 6}, boneStain, .8).clipped(outer),
            glow({16, -6}, {12, 4}, boneStain, .6).clipped(outer),
            glow({-50, 0}, {9, 9}, "#5a3a1a", .7).clipped(outer),
            line("M-50 -9 C-30 -6 -20 -10 -6 -8", tone(boneStain, -.2), .6).opacity(.5),
            fill(broken, linear({{0, "#cdb890"}, {1, "#8e7048"}})),
            pores.clipped(broken),
            line("M-54 3 C-36 0 -12 -1 8 0 C28 0 44 -1 60 0", tone(ivory, .6), .9),
            line("M-48 -9 C-24 -13 10 -12 44 -5", white, 1.2).opacity(.55),
            scuffs(random, {-50, -11, 90, 8}, {.count = 14, .length = 5, .width = .3}).opacity(.5),
            glint({42, -3}, 2.6)};
}

Node stoneBeetle() {
    Random random("stone beetle");
    constexpr Colour carved = "#7a8676";
    Node legs;
    for (double y : {-12.0, 0.0, 12.0})
        for (double side : {-1.0, 1.0})
            legs += line(Path(Point{side * 16, y})
                             .curveTo({side * 24, y - 1}, {side * 26, y + 4}, {side * 26, y + 8 + y * .2}),
                         carved, 4.6);
    const Path body = "M0 -20 C14 -20 22 -10 22 6 C22 24 12 34 0 34 C-12 34 -22 24 -22 6 C-22 -10 -14 -20 0 "
                      "-20Z";
    const Path thorax = "M0 -32 C10 -32 16 -26 16 -20 C16 -16 8 -15 0 -15 C-8 -15 -16 -16 -16 -20 C-16 -26 "
                        "-10 -32 0 -32Z";
    const Path head = "M-7 -33 C-6 -40 6 -40 7 -33Z";
    Node scoring;
    for (double x : {-14.0, -8.0, 8.0, 14.0})
        scoring +=
            line(Path(Point{x, -14}).curveTo({x * 1.1, 6}, {x * .8, 22}, {x * .4, 30}), ink, .8).opacity(.5);
    const Node carving{legs.filtered(relief({.softness = 1, .depth = 2.4, .shine = .5})),
                       slab(body, carved, 3.4, 1.2),
                       slab(thorax, tone(carved, .05), 2.6, 1),
                       slab(head, tone(carved, -.05), 2, .8),
                       line("M0 -15 V34", ink, 1.4).opacity(.7),
                       line("M.8 -15 V34", tone(carved, .6), .6).opacity(.6),
                       scoring,
                       stoneFlecks(random, {-20, -30, 40, 62}, 50, carved).clipped(body),
                       glow({-10, -6}, {7, 12}, cream, .3)};
    return carving.rotated(90);
}

Node clayBowl() {
    return bowlWith({});
}

Node bowlOfJuice() {
    Random random("bowl of juice");
    const Node juice{oval({0, -5}, {40, 14.6},
                          radial({{0, "#d0303a"}, {.6, juiceRed}, {1, "#5a0a16"}}, {.centre = {.4, .4}})),
                     oval({-10, -9}, {16, 3.4}, white).opacity(.3),
                     glint({-16, -9}, 2.6),
                     ovalLine({0, -5}, {40, 14.6}, "#f07080", .6).opacity(.5).clipped(Rect{-44, -20, 60, 12}),
                     dot({14, -3}, 1.8, "#e05060").opacity(.6),
                     dot({20, -6}, 1.2, "#e05060").opacity(.6)};
    // A curl of orange peel caught on the rim, its spines bent.
    const Node peel{fill("M22 -19 C30 -22 38 -18 40 -12 C36 -13 32 -14 28 -11 C26 -14 24 -16 22 -19Z",
                         linear({{0, "#f0a040"}, {1, "#b0501a"}})),
                    line("M27 -19 l1 -3 M33 -18 l2 -3 M37 -15 l3 -2", "#8a3a10", .8)};
    return {bowlWith(juice), peel};
}

Node stoneLizard() {
    Random random("stone lizard");
    constexpr Colour carved = "#a49c88";
    // Head to the right, the tail curled back on itself into a spiral at the left.
    std::vector<Point> spine = along({40, -4}, {20, -12}, {-4, 8}, {-22, 2}, 14);
    const std::vector<Point> curl = along({-22, 2}, {-40, -4}, {-46, -24}, {-32, -26}, 10);
    const std::vector<Point> curlEnd = along({-32, -26}, {-22, -27}, {-22, -14}, {-30, -15}, 8);
    spine.insert(spine.end(), curl.begin() + 1, curl.end());
    spine.insert(spine.end(), curlEnd.begin() + 1, curlEnd.end());
    std::vector<double> widths;
    for (std::size_t index = 0; index < spine.size(); ++index) {
        const double along = double(index) / (spine.size() - 1);
        widths.push_back(index < 2     ? 4 + index * 2.4
                         : along < .35 ? 8.6 - along * 4
                                       : 7.4 * (1 - along) + .6);
    }
    const Path body = ribbon(spine, widths);
    Node legs;
    struct Leg {
        Point hip, knee, foot;
    };
    const Leg legSet[] = {{{26, -8}, {30, -20}, {36, -24}},
                          {{24, -2}, {30, 8}, {38, 10}},
                          {{2, 2}, {-2, -10}, {4, -16}},
                          {{-2, 6}, {-6, 16}, {2, 20}}};
    for (const Leg& leg : legSet) {
        legs += line(Path(leg.hip).curveTo(leg.knee, leg.foot), carved, 5);
        for (double spread : {-30.0, 0.0, 30.0})
            legs += line(segment(leg.foot, leg.foot + polar({3.6}, spread - 40)), carved, 1.4);
    }
    Node scales;
    for (std::size_t index = 2; index + 4 < spine.size(); index += 2)
        scales += dot(spine[index], 1, tone(carved, -.5)).opacity(.5);
    return Node{Node{legs, fill(body, carved)}.filtered(relief({.softness = 1.2, .depth = 3, .shine = .7})),
                scales,
                dot({41, -7}, 1.2, ink),
                line(polyline(spine), tone(carved, .55), 1.2).at(-.6, -1.2).opacity(.45),
                stoneFlecks(random, {-44, -26, 88, 40}, 40, carved).clipped(body),
                glow({14, -4}, {14, 5}, cream, .25)}
        .scaled(1.12);
}

} // namespace level3::art::items

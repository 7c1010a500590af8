// The court's loose things, drawn about 100 units long round the origin, lit from the upper right as the
// court's sun comes through the canopy.
#include "art/level3/court/court.h"

#include <cmath>

namespace level3::art::court {
namespace {

Paint lumpy(Colour colour) {
    return radial({{0, tone(colour, .35)}, {.55, colour}, {1, tone(colour, -.5)}},
                  {.centre = {.66, .3}, .radius = .8});
}

} // namespace

Node poleItem() {
    Random random("pole bark");
    const Point from{-52, 44}, to{52, -44};
    const Point along = (to - from) * (1 / distance(from, to)), across{-along.y, along.x};
    const double turn = std::atan2(along.y, along.x) * 180 / 3.14159265;
    // A dead stem in its grey-brown bark, round, with a paler streak where the light runs along it.
    Node pole{line(segment(from, to), tube("#7a6244", across), 8),
              line(segment(from + across * 1.8, to + across * 1.8), "#a8906a", 1.2).opacity(.6)};
    // Where the bark has split and peeled, the pale dead wood shows in long scars with ragged edges.
    for (int i = 0; i < 7; ++i) {
        const Point at = between(from, to, random.between(.08, .9)) + across * random.between(-.5, 2);
        const double length = random.between(6, 13), width = random.between(.8, 1.5);
        const Path strip = polygon({{-length, 0},
                                    {-length * .6, -width * random.between(.7, 1.1)},
                                    {-length * .1, -width},
                                    {length * .5, -width * random.between(.6, 1)},
                                    {length, -.2},
                                    {length * .4, width * random.between(.7, 1)},
                                    {-length * .3, width},
                                    {-length * .8, width * .6}});
        const Node scar{fill(strip, linear({{0, "#c4b896"}, {1, "#8a7a5a"}}, downwards)),
                        line(segment({-length * .7, -.2}, {length * .7, .1}), "#9a8a68", .25).opacity(.8),
                        line(strip, "#3a2c1c", .35).opacity(.8),
                        // A strip of bark lifting off at the scar's end, its shadow under it.
                        fill(Path(Point{length * .7, -width})
                                 .curveTo({length * 1.3, -width * 2.2}, {length * 1.6, -width * .6}),
                             "#4a3a28")};
        pole += scar.rotated(turn).at(at);
    }
    // The bark's fine lengthwise furrows.
    for (double offset : {-2.6, -1., .6, 2.2})
        pole +=
            line(segment(from + across * offset + along * 3, to + across * offset - along * 3), "#4a3a28", .3)
                .opacity(.5);
    for (double share = .1; share < .9; share += random.between(.08, .14))
        pole +=
            line(segment(between(from, to, share) + across * -3.8, between(from, to, share) + across * -1),
                 "#3a2c1c", .5)
                .opacity(.6);
    // Stubs of side twigs and the broken ends.
    for (double share : {.3, .62})
        pole += line(
            segment(between(from, to, share) + across * 3, between(from, to, share) + across * 7 + along * 3),
            "#5a4630", 2.2);
    pole += Node{dot(to, 4, "#d8c8a0"), ovalLine(to, {2.2}, "#8a7050", .5), dot(from, 4, "#8a7a5a")};
    return pole;
}

Node stoneItem() {
    Random random("river stone");
    Node speckles;
    for (int i = 0; i < 160; ++i) {
        // Spread evenly over the face, not crowded in its middle.
        const double reach = std::sqrt(random.between(0, 1));
        const Point at = polar({38 * reach, 28 * reach}, random.between(0, 360)) + Point{0, 4};
        speckles +=
            dot(at, random.between(.3, .8), random.chance(.5) ? Colour("#4a4e48") : Colour("#b8bcb4"));
    }
    // Worn by the river into a lopsided egg, a little flattened where it lies.
    const Path body =
        "M-40 8 C-42 -10 -26 -25 -2 -26 C22 -27 40 -16 41 2 C42 20 28 33 2 34 C-22 35 -38 24 -40 8 Z";
    return {fill(body, lumpy("#6e746c")),
            // Bands of darker and paler rock laid down in it, and two veins of quartz round it.
            fill(Path("M-44 -6 C-20 4 14 2 44 -10 L44 0 C14 12 -20 14 -44 4 Z"), "#585e58")
                .opacity(.35)
                .clipped(body),
            fill(Path("M-44 18 C-20 26 14 24 44 12 L44 18 C14 30 -20 32 -44 24 Z"), "#8a8e84")
                .opacity(.25)
                .clipped(body),
            Node{speckles}.opacity(.5).clipped(body),
            line(Path("M-38 -2 C-20 8 10 6 38 -6"), "#d8dccc", 1.8).opacity(.6).clipped(body),
            line(Path("M-30 -18 C-10 -10 8 -14 24 -22"), "#c8ccc0", .9).opacity(.45).clipped(body),
            fill(body, linear({{0, black, 0}, {.62, black, 0}, {1, black, .5}})),
            // Still wet from the shower: a soft sheen and a sharp glint from the sun on the right.
            glow({14, -10}, {18, 10}, white, .3), glow({18, -14}, {5, 2.5}, white, .8),
            line(body, "#2a2e2a", .8)};
}

Node shardItem() {
    const Path sliver =
        "M-50 8 C-30 2 -4 -4 20 -8 C34 -10 44 -14 52 -18 C44 -8 30 0 14 6 C-8 12 -30 14 -50 8 Z";
    return {fill(sliver, linear({{0, tone(bone, .25)}, {.6, bone}, {1, tone(bone, -.35)}}, {.2, 1})),
            glow({-20, 8}, {14, 4}, boneStain, .7), glow({16, 2}, {8, 3}, boneStain, .6),
            line(Path("M-44 8 C-20 4 10 -2 48 -16"), tone(bone, .45), .7).opacity(.8),
            line(sliver, "#5a4a30", .8)};
}

Node beetleItem() {
    const Colour c = "#7c8478";
    const Path body =
        "M0 -30 C16 -30 24 -14 24 4 C24 22 12 34 0 34 C-12 34 -24 22 -24 4 C-24 -14 -16 -30 0 -30 Z";
    Node legs;
    for (double side : {-1.0, 1.0})
        for (double y : {-8.0, 6.0, 20.0})
            legs += line(Path(Point{side * 20, y}).lineTo({side * 30, y - 6}).lineTo({side * 34, y + 4}),
                         tone(c, -.3), 3);
    return {legs,
            fill(body, lumpy(c)),
            fill("M-11 -30 C-10 -40 10 -40 11 -30 C6 -33 -6 -33 -11 -30 Z", lumpy(tone(c, -.1))),
            line("M0 -28 L0 33 M-20 -6 C-12 -10 -4 -10 0 -8 M20 -6 C12 -10 4 -10 0 -8", "#2a3028", 1.4),
            line("M-16 6 L-6 4 M-16 14 L-6 12 M16 6 L6 4 M16 14 L6 12 M-12 22 L-4 20 M12 22 L4 20", "#3a4038",
                 .9),
            line(body, "#1e2420", .9)};
}

Node lizardItem() {
    // Seen from above: a blunt head, four splayed legs with spread toes, and the tail curled round.
    const Colour c = "#8a8a78";
    const Path body =
        "M0 -46 C6 -46 9 -40 8 -33 C7 -28 6 -26 7 -22 C10 -16 10 -6 8 4 C7 12 6 18 4 24 "
        "C2 30 4 36 12 38 C20 40 26 34 24 27 C23 23 18 22 16 25 C18 19 28 20 30 27 C33 38 24 46 "
        "12 46 C0 46 -6 38 -5 28 C-5 20 -8 12 -9 4 C-11 -6 -11 -16 -8 -22 C-7 -26 -8 -28 -9 -33 "
        "C-10 -40 -6 -46 0 -46 Z";
    Node legs;
    for (const char* leg : {"M-7 -20 L-18 -26 L-22 -34 M-18 -26 L-26 -28 M-18 -26 L-24 -22",
                            "M6 -20 L17 -26 L21 -34 M17 -26 L25 -28 M17 -26 L23 -22",
                            "M-8 6 L-20 10 L-24 20 M-20 10 L-28 10 M-20 10 L-26 16",
                            "M7 6 L19 10 L23 20 M19 10 L27 10 M19 10 L25 16"})
        legs += line(leg, tone(c, -.2), 3.4);
    Node scalesOnBack;
    for (double y = -18; y < 20; y += 5)
        scalesOnBack += line(Path(Point{-6, y}).curveTo({0, y + 3}, {6, y}), tone(c, -.35), .7);
    return {legs.filtered(castShadow({.offset = {-2, 2}, .softness = 1.5, .strength = .5})),
            fill(body, radial({{0, tone(c, .3)}, {.6, c}, {1, tone(c, -.45)}},
                              {.centre = {.62, .3}, .radius = .8})),
            scalesOnBack,
            line("M0 -40 L0 -30", tone(c, -.4), .7),
            dot({-4, -38}, 1.4, "#1a1c18"),
            dot({4, -38}, 1.4, "#1a1c18"),
            line(body, "#2a2c24", .8)};
}

Node bowlItem(bool full) {
    Random random("bowl chips");
    const Path body = "M-44 -10 C-42 18 -24 32 0 32 C24 32 42 18 44 -10 Z";
    Node bowl{fill(body, radial({{0, tone(clay, .3)}, {.6, clay}, {1, tone(clay, -.45)}},
                                {.centre = {.7, .2}, .radius = .9})),
              scales({-42, -4, 84, 12}, 7, tone(clay, -.05)).clipped(body),
              oval({0, -10}, {44, 12}, tone(clay, -.2)),
              oval({0, -9}, {39, 9.5},
                   full ? Paint(radial({{0, "#d03040"}, {.7, juice}, {1, "#5a0a14"}}, {.centre = {.6, .4}}))
                        : Paint(linear({{0, "#3a1a10"}, {1, tone(clay, -.1)}})))};
    if (full)
        bowl += Node{glow({12, -12}, {12, 3}, "#ffb0a0", .5),
                     fill("M20 -14 C26 -18 34 -16 36 -12 C30 -10 24 -10 20 -14 Z", "#e88a2a"),
                     line("M22 -14 L33 -13", "#8a4a10", .6)};
    // A chip out of the rim, showing the paler fired clay.
    bowl += fill("M-30 -19 L-22 -21 L-25 -14 Z", tone(clay, .45));
    bowl += ovalLine({0, -10}, {44, 12}, "#4a1a10", .8);
    bowl += line(body, "#4a1a10", .8);
    return bowl;
}

} // namespace level3::art::court

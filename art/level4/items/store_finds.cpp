// What the store room gives: the star box, the chisel, the gems, the storekeeper's list, the three tokens,
// the winding key, the tin case and the orb.
#include "art/level4/items/draw.h"

#include <cmath>

namespace level4::art::items {
namespace {

/// A five-pointed star's outline, one point straight up.
Path star(double outer, double inner) {
    return starburst(5, inner, outer);
}

/// The outline drawn again smaller round `heart`, the middle of its broadest part.
Node inset(const Node& drawing, Point heart, double share) {
    return drawing.at(Point{-heart.x, -heart.y}).scaled(share).at(heart);
}

/// Enamel over a brass back: the token's own colour, a brass edge and a gloss on its upper left. Inside, a
/// brass wire keeps a field of a second enamel with a coil of wire in it.
Node enamel(const Path& outline, Point heart, Colour colour, Colour inlay) {
    const Node field{
        fill(outline, radial({{0, tone(inlay, .4)}, {.8, inlay}, {1, tone(inlay, -.3)}}, {{.35, .3}, .8})),
        line(outline, metal(brass, {1, 1}), 2.6), line(outline, tone(brass, -.55), .6).at(.5, .7)};
    // a brass wire coiled in the field
    Path coil(heart + Point{1, 0});
    for (int step = 1; step <= 30; ++step)
        coil.lineTo(heart + polar({1 + step * .24, 1 + step * .24}, step * 26.0));
    const Node pins = line(coil, metal(brass, {1, 1}), 1.1);
    return {fill(outline, tone(brass, -.6)).at(1.6, 3.6),
            line(outline, tone(brass, -.6), 6.4).at(1.6, 3.6),
            line(outline, metal(brass, {1, 1}), 6),
            fill(outline,
                 radial({{0, tone(colour, .35)}, {.8, colour}, {1, tone(colour, -.35)}}, {{.35, .3}, .8})),
            inset(field, heart, .56),
            pins,
            line(outline, tone(colour, -.5), .8),
            line(outline, tone(brass, .5), .8).at(-1.4, -1.6).opacity(.6),
            glow(heart + Point{-8, -10}, {8, 4}, white, .45)};
}

} // namespace

Node starBox() {
    // Round, turned from pale wood, its lid inlaid with a dark star; seen from above the front.
    constexpr Colour wood = "#b8885a";
    const Radii lid{44, 30};
    Node starInlay = fill(star(22, 9), "#4a2a18").scaled(1, .68).at(0, -10);
    return {disc({0, -10}, lid, 22,
                 linear({{0, tone(wood, -.1)}, {.5, tone(wood, -.35)}, {1, tone(wood, -.6)}}, rightwards),
                 radial({{0, tone(wood, .3)}, {1, tone(wood, -.2)}}, {{.35, .3}, .8})),
            line("M-44 0 C-30 18 30 18 44 0", tone(wood, -.55), 1).at(0, 2),
            ovalLine({0, -10}, {40, 27}, tone(wood, -.3), 1.2).opacity(.7),
            oval({0, -10}, {lid.x - 1, lid.y - 1}, tone(wood, .1)).filtered(lyingWood()).opacity(.35),
            starInlay,
            line(star(22, 9), tone(brass, .1), .9).scaled(1, .68).at(0, -10),
            glow({-16, -22}, {20, 7}, white, .35),
            glint({-28, -18}, 3)};
}

Node chisel() {
    // A mason's chisel lying along x: an octagonal steel bar, its head mushroomed by the hammer, a broad
    // edge.
    const Path bar = "M-44 -7 L24 -6.4 L46 -14 L48 14 L24 6.4 L-44 7Z";
    return {fill(bar, linear({{0, "#9aa0a6"}, {.3, "#d4d8dc"}, {.55, "#7a8088"}, {1, "#3e444c"}})),
            line("M-44 -2.4 L24 -2.2", white, 1).opacity(.6),
            line("M-44 3 L24 2.8", "#3e444c", .8).opacity(.6),
            line("M24 -6.4 L24 6.4", "#4a5058", 1),
            fill("M46 -14 L48 14 L51 14 L49 -14Z", "#eef0f2"),
            fill("M-44 -10 C-52 -12 -56 -4 -53 0 C-56 5 -52 12 -44 10Z", "#6a6e74"),
            line("M-52 -6 L-54 -8 M-52 6 L-54 8", "#6a6e74", 1.4),
            line("M-50 -8 C-54 -4 -54 2 -52 4", "#b8bcc0", .8).opacity(.7),
            glow({-30, 4}, {12, 3}, "#6a3a1a", .4),
            glint({38, -5}, 3)};
}

Node gem() {
    // A round brilliant seen from above its crown: a broad table, star and bezel facets round it, and the
    // pavilion's facets deep below, where the light that enters on the upper left comes back out.
    const Point girdle{0, -6}, table{0, -14};
    const Radii girdleRadii{44, 15}, tableRadii{23, 7.4};
    const auto rim = [&](double degrees) { return girdle + polar(girdleRadii, degrees); };
    const auto tableCorner = [&](int corner) { return table + polar(tableRadii, corner * 45 + 22.5); };
    // How much of the upper left's light a facet facing `degrees` sends back; alternate facets flash.
    const auto facing = [](double degrees, int index) {
        return .42 * std::cos((degrees - 225) * 3.14159 / 180) + (index % 2 ? .14 : -.1);
    };
    const Point culet{2, 42};
    Node pavilion;
    for (int facet = 0; facet < 8; ++facet) {
        const double from = facet * 22.5, to = from + 22.5;
        const double light = -.5 +
                             .45 * std::sin(((from + to) / 2) * 3.14159 / 180 * 2) * (facet % 2 ? 1 : .4) +
                             (facet > 4 ? .2 : 0);
        pavilion += fill(polygon({rim(from), rim(to), culet}),
                         linear({{0, tone(gemBlue, light + .15)}, {1, tone(gemBlue, light - .25)}}));
    }
    Node crown;
    for (int corner = 0; corner < 8; ++corner) {
        const double middle = corner * 45 + 22.5;
        crown += fill(polygon({tableCorner(corner), rim(middle - 22.5), rim(middle - 11.25), rim(middle),
                               rim(middle + 11.25), rim(middle + 22.5)}),
                      tone(gemBlue, facing(middle, corner)));
        crown += fill(polygon({tableCorner(corner), tableCorner(corner + 1), rim(middle + 22.5)}),
                      tone(gemBlue, facing(middle + 22.5, corner + 1) + .18));
    }
    Node edges;
    for (int corner = 0; corner < 8; ++corner) {
        const double middle = corner * 45 + 22.5;
        edges += line(polyline({rim(middle - 22.5), tableCorner(corner), rim(middle + 22.5)}),
                      tone(gemBlue, .6), .5);
    }
    Path tableOutline = polygon({tableCorner(0), tableCorner(1), tableCorner(2), tableCorner(3),
                                 tableCorner(4), tableCorner(5), tableCorner(6), tableCorner(7)});
    return {pavilion, line(polyline({rim(0), culet, rim(180)}), tone(gemBlue, -.7), .8),
            // light gathered in the pavilion and thrown back up through the stone
            glow({8, 16}, {10, 9}, "#8ad0ff", .6), dot({10, 18}, 1.6, "#e8f8ff"), crown, edges.opacity(.55),
            fill(tableOutline,
                 linear({{0, tone(gemBlue, .6)}, {.55, tone(gemBlue, .1)}, {1, tone(gemBlue, .3)}}, {1, 1})),
            // the pavilion's facets seen again through the table
            line(polyline({tableCorner(5), table + Point{2, 2}, tableCorner(1)}), tone(gemBlue, -.3), .6)
                .opacity(.6),
            line(tableOutline, "#d8f0ff", .7).opacity(.8),
            ovalLine(girdle, girdleRadii, tone(gemBlue, -.6), .9),
            ovalLine(girdle + Point{0, .8}, girdleRadii, "#bfe6ff", .6)
                .opacity(.6)
                .clipped(Rect{-10, -6, 56, 30}),
            glint(tableCorner(5) + Point{2, 1}, 5)};
}

Node paperRoll() {
    // A roll of paper lying along x, its end showing the spiral, tied round its middle with string.
    const Node body{rect({-44, -14, 84, 28}, tube(paper, downwards), 4),
                    line("M-44 -8 H38", white, 1).opacity(.4), glow({10, 8}, {30, 4}, "#8a6a3a", .3)};
    return {body,
            oval({40, 0}, {6, 14}, tone(paper, -.1)),
            line("M40 0 C42 -4 44 2 40 5 C36 7 34 -6 40 -9 C46 -10 46 10 40 11", tone(paper, -.5), .7),
            line("M-6 -15 C-4 -4 -4 6 -6 15", "#7a5a3a", 2),
            line("M-2 -15 C0 -4 0 6 -2 15", "#9a7a52", 1.6),
            line("M-4 15 C-10 22 -16 22 -20 30 M-4 15 C2 22 0 28 6 34", "#8a6a42", 1.4),
            fill("M-44 -14 L-40 -14 L-40 14 L-44 14Z", tone(paper, -.2))};
}

Node crescentToken() {
    return enamel(
        "M-18 -28 C10 -34 34 -12 32 12 C30 30 12 38 -4 34 C14 28 20 10 14 -4 C8 -18 -4 -26 -18 -28Z", {20, 4},
        enamelRed, "#e8c060");
}

Node triangleToken() {
    return enamel(
        "M0 -32 C2 -32 3 -31 4 -29 L32 24 C33 27 31 29 28 29 L-28 29 C-31 29 -33 27 -32 24 L-4 -29 C-3 "
        "-31 -2 -32 0 -32Z",
        {0, 10}, "#2e8a6a", "#e8e0c8");
}

Node discToken() {
    return enamel(ring({0, 0}, {30}), {0, 0}, "#7a3a9a", "#3a7ac0");
}

Node windingKey() {
    // A tiny steel key: a butterfly bow of two rounded wings, a short stem with a square socket.
    const Path wing = "M0 0 C-6 -14 -28 -20 -32 -8 C-34 2 -18 8 0 0Z";
    const Node bow{fill(wing, metal("#b8bcc0", {1, 1})), fill(wing, metal("#a8acb0", {1, 1})).scaled(-1, 1),
                   line(wing, "#5a5e64", .8), line(wing, "#5a5e64", .8).scaled(-1, 1),
                   oval({-18, -7}, {6, 3}, white).opacity(.5)};
    return {bow.at(0, -14),
            rect({-4, -14, 8, 36}, metal("#9aa0a6"), 2),
            rect({-6, 18, 12, 10}, metal("#8a9098"), 1.4),
            rect({-2.4, 20, 4.8, 5}, "#1a1a1e"),
            line("M-2 -12 V16", white, .8).opacity(.6),
            glint({-20, -24}, 2.6)};
}

Node tinCase() {
    Random random("tin case");
    // Flat and oblong like a cigar case, its lid edge a fine line, the catch at the front.
    const Plane top = lyingFlat(-4);
    const Rect lid{-40, -22, 80, 44};
    Node scratches;
    for (int scratch = 0; scratch < 8; ++scratch) {
        const Point from = top(random.within({-36, -18, 72, 36}));
        scratches +=
            line(segment(from, from + Point{random.between(4, 10), random.spread(2)}), white, .4).opacity(.5);
    }
    return {
        lyingBox(lid, 8, linear({{0, "#d0d4d4"}, {.5, "#a0a6a8"}, {1, "#7a8084"}}, {1, 1}), "#8a9094", top),
        line(polyline({top({-40, -22}), top({-40, 22}), top({40, 22})}), "#4a5054", .8).at(0, 3),
        // a pressed oval in the lid's middle
        fill(top(ring({0, 0}, {14, 9})), "#b8bec0")
            .filtered(relief({.softness = .8, .depth = 1.2, .shine = .7})),
        line(top(Path(Rect{-34, -16, 68, 32})), "#6a7074", .8).opacity(.6), scratches,
        rect({-5, 0, 10, 4}, metal("#c8ccd0", downwards), 1).at(top({0, 22}) + Point{0, 2}),
        glow(top({-18, -8}), {20, 6}, white, .4)};
}

Node orb() {
    // A clouded glass ball glowing white-violet, held in a brass cradle ring; its six blue sockets filled.
    Random random("orb");
    const Point middle{0, -8};
    Node veils;
    for (int veil = 0; veil < 5; ++veil)
        veils += glow(middle + Point{random.spread(14), random.spread(14)},
                      {random.between(6, 14), random.between(3, 6)}, "#f4ecff", .6);
    Node sockets;
    for (int socket = 0; socket < 6; ++socket) {
        const Point at{-30 + socket * 12.0, 30 + 3 * std::abs(socket - 2.5)};
        sockets += dot(at, 3.2, radial({{0, tone(gemBlue, .5)}, {1, gemBlue}}));
    }
    return {
        glow(middle, {50}, "#c8a8ff", .45),
        // the back of the cradle ring, behind the glass
        line("M-37 22 C-37 12 37 12 37 22", tone(brass, -.45), 3),
        dot(middle, 32,
            radial({{0, "#ffffff"}, {.45, "#e8dcff"}, {.85, "#a888e0"}, {1, "#6a4aa8"}}, {{.45, .4}, .6})),
        veils, oval(middle + Point{-12, -14}, {9, 5}, white).rotated(-30).opacity(.8),
        // the cradle ring round its waist and its three feet
        fill("M-38 20 C-38 34 38 34 38 20 L36 28 C34 40 -34 40 -36 28Z", metal(brass, downwards)),
        ovalLine({0, 22}, {37, 8}, tone(brass, .4), 1.6),
        line("M-30 36 L-34 46 M0 40 L0 48 M30 36 L34 46", tone(brass, -.3), 3), sockets,
        glint({-14, -24}, 3.4)};
}

} // namespace level4::art::items

// What lies about on the tables of the item close-ups.
#include "art/level1/item_views/trinkets.h"

#include "art/level1/props/things.h"

using namespace kit;

namespace level1::art::item_views {
namespace {

using things::gold;

// The gradient starts dark at the upper left and is brightest at .8, the reverse of a raised
// surface, so a disc filled with it looks hollow.
Paint dished(Colour colour) {
    return linear({{0, tone(colour, -.6)}, {.45, tone(colour, -.1)}, {.8, tone(colour, .5)}, {1, colour}},
                  {1, 1});
}

// The radius is that of the stroke's middle line: rim(86, 10) covers 81 to 91 from the centre.
Node rim(double radius, double width, Colour colour) {
    return ovalLine({0, 0}, {radius}, colour, width).filtered(relief({.softness = width / 4, .depth = 5}));
}

} // namespace

Node quill() {
    Random random("quill");
    const Path vane = "M0 -50 C-26 -70 -34 -130 -26 -170 L-12 -166 L-24 -184 C-16 -240 6 -290 34 -320 "
                      "C46 -270 46 -220 40 -186 L26 -172 L37 -168 C34 -120 22 -76 0 -50Z";
    Node barbs;
    for (double y : steps(-300, -50, 3.5)) {
        // The root follows the bend of the shaft: x is 26 at y = -300, 6.5 at -175 and 0 at -50.
        const Point root{26 * (y + 50) * (y + 50) / 62500, y};
        barbs += line(polyline({root + Point{-44, -42}, root, root + Point{44, -52}}), "#6a5a50", .7)
                     .opacity(random.between(.1, .5));
    }
    return {fill(vane, linear({{0, "#6a5648"}, {.25, "#e8dcc8"}, {1, "#fff8e8"}})), barbs.clipped(vane),
            fill("M-3.4 50 Q-8 -150 33 -316 Q0 -150 3.4 50 L0 76Z", tube("#ead8a8")),
            fill("M-3 54 H3 L0 78Z", ink)};
}

Node inkwell() {
    constexpr Colour glass = "#5f8f9a";
    Node facets;
    // Eight facets; the last runs from 337.5 to 382.5 degrees and so closes on the first. The tone
    // goes from about -.75 at 22.5 degrees to +.35 on the facet opposite.
    for (double angle : steps(22.5, 359, 45))
        facets += fill(polygon({polar({62}, angle), polar({62}, angle + 45), polar({40}, angle + 45),
                                polar({40}, angle)}),
                       tone(glass, -.2 - .55 * cosine(angle - 22)))
                      .stroked(white, .8, .4);
    return {facets, dot({0, 0}, 40, "#16283c"), rim(28, 11, gold), dot({0, 0}, 22, "#06060e"),
            line("M-14 -6 A15 15 0 0 1 -4 -14", "#a8c0e0", 3).opacity(.8)};
}

Node chamberstick() {
    Node wax = dot({0, 0}, 25, "#f6e8c4");
    // The drips keep the candle's flat colour, because one relief is laid over the whole sum below
    // and would show any seam.
    for (Point drip : {Point{22, 14}, {30, 22}, {-20, 18}, {6, -25}})
        wax += dot(drip, 8, "#f6e8c4");
    Node flutes;
    // The doubled angle gives two bright and two dark sectors, as on turned metal: the tone is 0
    // at 45 and 225 degrees and -.6 at 135 and 315.
    for (double angle : steps(0, 359, 15))
        flutes += oval({58, 0}, {21, 5.4}, tube(tone(brass, -.3 + .3 * cosine(2 * angle - 90)), downwards))
                      .rotated(angle);
    // The ring handle comes first so that the dish covers its near edge: it reaches in to about 82
    // from the centre, and the rim extends to 91.
    return {rim(19, 9, brass).at(-16, 104),
            dot({0, 0}, 86, dished(tone(brass, -.35))),
            flutes,
            rim(86, 10, tone(brass, -.15)),
            glow({4, 6}, {70}, ink),
            rim(33, 9, brass),
            wax.filtered(relief({.softness = 3, .depth = 6, .shine = .3})),
            dot({0, 0}, 15, "#f2bf68")};
}

Node sealingWax() {
    const Node stick{rect({-70, -11, 132, 22}, "#b8262a", 4), oval({64, 0}, {17, 14}, "#b8262a")};
    return {stick.filtered(relief({.softness = 3, .depth = 7})), glow({68, 2}, {14}, ink, .6),
            acanthusScroll(gold).scaled(.8).at(-10, 0)};
}

Node petal() {
    // The base sits at the origin, which is the pivot when rose() scales and turns the petal.
    return shape("M0 4 C-26 0 -30 -30 -12 -37 Q-4 -39 0 -35 Q6 -40 14 -36 C30 -28 24 0 0 4Z",
                 linear({{0, "#e0687a"}, {.35, "#b42a44"}, {1, "#4a0c20"}}), .6);
}

Node rose() {
    constexpr Colour green = "#4f7040";
    const Node blade{
        shape("M0 0 C10 -26 48 -28 74 0 C48 24 12 24 0 0Z", face(green)),
        line("M0 0 H66 M16 0 l12 -14 M32 0 l12 -14 M16 0 l12 12 M32 0 l12 12", tone(green, .4), 1)};
    const Path stem = "M0 0 C-16 90 20 190 -4 320";
    // Leaves and thorns stand at fixed points along the stem, which passes x = 0 near y = 128. If
    // its curve changes, they have to move with it.
    Node flower{line(stem, tone(green, -.4), 8), line(stem, green, 3).at(-1.4, 0),
                blade.rotated(-24).at(0, 128), blade.rotated(212).scaled(.9).at(3, 196),
                fill("M-6 84 l-13 8 l13 4Z M6 244 l13 8 l-13 4Z", tone(green, -.3))};
    // Large petals go first, from 1.65 down to about .35, so that the small ones lie on top. The
    // golden angle keeps them from lining up in rows.
    for (int index = 0; index < 22; ++index)
        flower += petal().scaled(1.65 - index * .062).rotated(index * 137.5);
    return flower;
}

Node pearls(const Path& course) {
    const auto beads = [&](Colour colour, double size) { return line(course, colour, size).dotted(17); };
    // All four strokes share the course and the spacing, so their dots coincide; each is smaller,
    // lighter and further up and left, which rounds the bead.
    return {beads("#8c8494", 17), beads("#ded6d8", 13.5).at(-1, -1.2), beads("#f6eee8", 8).at(-2, -2.4),
            beads(white, 3.4).at(-3, -3.6)};
}

Node pocketWatch() {
    // The minute marks are one dashed line: its length is 2 x 50 x pi, about 314, and a dash with
    // its gap takes 5.23, which gives 60. Another radius needs another pattern.
    Node dial{dot({0, 0}, 56, radial({{.7, "#fbf3dc"}, {1, "#b8a47c"}})),
              ovalLine({0, 0}, {50}, ink, 3).dashed({.7, 4.53}).squareEnded(),
              ovalLine({0, 22}, {11}, ink, .7)};
    for (double angle : steps(0, 359, 30))
        dial += line("M0 -45 v9", ink, 2.2).squareEnded().rotated(angle);
    const Node hand = fill("M-2 7 L-1.4 -26 L-4 -30 L0 -44 L4 -30 L1.4 -26 L2 7Z", "#1c2444");
    // The hands agree on 1:56, so turn them together: -24 degrees is minute 56, and 58 degrees is
    // 1.93 hours at 30 degrees each. The rim follows them and covers the dial's edge.
    return {rim(17, 5, gold).at(0, -90),
            rect({-10, -84, 20, 20}, metal(gold), 5),
            dial,
            hand.rotated(-24),
            hand.scaled(1.1, .7).rotated(58),
            dot({0, 0}, 3.4, gold),
            rim(61, 12, gold),
            fill("M-46 -10 A47 47 0 0 1 4 -47 Q-28 -36 -46 -10Z", white).opacity(.55)};
}

// Inside this function the parameter hides kit's metal(), which the other trinkets use as a paint.
Node coin(Colour metal) {
    return {dot({1, 2}, 26, tone(metal, -.55)), dot({0, 0}, 25, face(tone(metal, -.15))), rim(24, 3.4, metal),
            Node{level_kit::emblem(level_kit::Emblem::Crown, metal).scaled(.54),
                 ovalLine({0, 0}, {19}, metal, 2).dotted(4.2)}
                .filtered(relief({.softness = .7}))};
}

Node spectacles() {
    const Node lens{dot({52, 0}, 37, "#cfe4ea").opacity(.16),
                    fill("M24 -6 A29 29 0 0 1 54 -29 Q36 -22 24 -6Z", white).opacity(.6)};
    const Node wire{ovalLine({52, 0}, {38}, gold, 4),
                    line("M0 -14 Q10 -14 15 -6 M90 -4 h9 L-44 -62 q-26 -8 -34 12", gold, 3.4)};
    // The lens is shifted and not mirrored, so that the glint stays at the upper left of both
    // glasses; only the wire is mirrored.
    return {lens, lens.at(-104, 0), mirrored(wire).filtered(relief({.softness = 1, .depth = 4}))};
}

Node pencil() {
    constexpr Colour paint = "#a8322a";
    return {
        rect({-130, -8, 230, 16}, tone(paint, -.45), 2),
        rect({-130, -8, 230, 10.6}, paint),
        rect({-130, -8, 230, 5}, tone(paint, .3)),
        fill("M100 -8 L136 0 L100 8 Q95 5 100 2.6 Q95 0 100 -3 Q95 -5 100 -8Z", tube("#e6c48c", downwards)),
        fill("M125 -2.5 L137 0 L125 2.5Z", ink),
        rect({-138, -8.6, 24, 17.2}, metal(gold, downwards), 3)};
}

Node doily(double radius) {
    constexpr Colour thread = "#ece4d4";
    constexpr int repeats = 36;
    // One repeat fills a wedge of 10 degrees, whose half width is 7 at radius 80 and 4.2 at 48.
    // The lines end there and meet their neighbours, so another number of repeats needs a redrawn
    // motif.
    const Node motif = stamp({
        line("M-8.2 -92 C-9 -103 9 -103 8.2 -92 M-5 -92 C-5 -98.6 5 -98.6 5 -92 M0 -92 v-8", thread, .9),
        line("M-8 -102 Q0 -105 8 -102", thread, 1.1).dotted(2.3).at(0, 2),
        line("M-7.8 -89 L0 -80 L7.8 -89 M-6.2 -71 L0 -80 L6.2 -71 M-7 -80 L0 -89 L7 -80 L0 -71Z", thread, .5),
        oval({0, -80}, {1.7, 3}, thread),
        oval({0, -59}, {2.8, 7.4}, thread),
        line("M5.6 -67 L4.4 -51", thread, .8).dotted(2),
        line("M-4.2 -48 L4.6 -26 M4.2 -48 L-4.6 -26", thread, .6),
    });
    Node lace{dot({0, 0}, 92, thread).opacity(.22),        ovalLine({0, 0}, {90.6}, thread, 2.8),
              ovalLine({0, 0}, {69.4}, thread, 2.8),       dot({0, 0}, 50, thread).opacity(.4),
              ovalLine({0, 0}, {49}, thread, 2.8),         ovalLine({0, 0}, {25}, thread, 2).dotted(3),
              fill(things::star(12, .4), thread).scaled(2)};
    for (int index = 0; index < repeats; ++index)
        lace += motif.rotated(index * 360. / repeats);
    // The lace is laid out with a radius of about 100, so doily(50) draws it at half size.
    return lace.scaled(radius / 100);
}

} // namespace level1::art::item_views

// Toys, instruments and keepsakes, put away and forgotten.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {
namespace {

// Draws toys, instruments and keepsakes as nested Nodes, with the parts of each listed from back
// to front, so the order inside the braces decides what covers what. Most pieces stand on y 0 and
// rise into negative y, which lets a caller place them by the point where they touch the ground;
// the dried bunch hangs down from its origin instead. The rocking horse is put together from three
// helpers that share one set of coordinates. Nothing is kept between calls, but the dried bunch
// draws from the caller's Random and so moves that sequence on.
constexpr Colour dappleGrey = "#e0d8c8", horsehair = "#3c2c28", harness = "#a82c2c";

// The same outline clips the coat and is then inked over it. Dapples, highlights and shading can
// therefore run past the edge of the horse without showing.
Node horseBody() {
    const Path outline =
        "M-47 -58 C-49 -60 -48 -63 -46 -65 L-37 -78 L-37 -86 L-31 -81 C-20 -82 -14 -70 -9 -58 "
        "C-2 -54 10 -55 18 -57 C28 -58 33 -50 31 -42 C31 -36 34 -32 38 -28 L44 -11 L39 -9 L32 -26 "
        "C26 -29 20 -32 17 -37 C8 -33 -6 -33 -15 -36 L-27 -27 L-37 -9 L-42 -11 L-32 -31 L-26 -40 "
        "C-30 -47 -28 -56 -30 -64 C-33 -60 -38 -60 -41 -56 C-43 -55 -46 -56 -47 -58Z";
    // The horse has its own Random, so its dapples take no draws from any generator that a caller
    // is using.
    Random random("dapples");
    Node coat{fill(outline, face(dappleGrey)), glow({-20, -50}, {12}, white, .6),
              glow({22, -48}, {12}, white, .6)};
    // Fifteen spots fall in each of two rectangles, one over the hindquarters and one over the
    // chest. Both overrun the body, and the clipping below trims the strays.
    for (Rect patch : {Rect{12, -54, 18, 20}, {-27, -66, 14, 28}})
        for (int spot = 0; spot < 15; ++spot)
            coat += dot(random.within(patch), 1.3, "#68646c").opacity(.5);
    // The brown strip covers y -14 to -6 across the whole width, yet clipping leaves it only on
    // the ends of the legs, where it makes the hooves.
    coat += {line(outline, "#4c4458", 4).opacity(.3).at(-.8, -1.2), rect({-50, -14, 100, 8}, horsehair),
             glow({-46, -59}, {7}, horsehair, .7)};
    return {coat.clipped(outline), line(outline, ink, .5), dot({-37, -72}, 1.3, ink),
            dot({-37.4, -72.4}, .4, white)};
}

// One share from 0 to .98 drives a strand of the mane and a strand of the tail together, fifteen
// of each, so both take the same run of tones.
Node maneAndTail() {
    Node hair;
    for (double share : steps(0, 1, .07)) {
        // The root slides from (-32, -82) towards (-9, -60). Squaring the share for y keeps the
        // crest nearly level at first and then lets it drop down the neck: at .49 the root is near
        // (-20.7, -76.7).
        const Point root{-32 + 23 * share, -82 + 22 * share * share};
        // Each step of .07 turns the sine by 140 degrees, so neighbouring strands differ clearly
        // in tone, while the factor keeps the change within .25 either way.
        const Colour strand = tone(horsehair, .25 * sine(share * 2000));
        hair += line(Path(root).curveTo(root + Point{6, -1}, root + Point{5 - 3 * share, 10}), strand, 2);
        // The tail strands share one root at (29, -53) and fan out at the tips, from (42, -29) to
        // nearly (51, -35).
        hair += line(
            Path(Point{29, -53})
                .curveTo({42 + 6 * share, -60}, {36 + 10 * share, -40}, {42 + 9 * share, -29 - 6 * share}),
            strand, 1.3);
    }
    return hair;
}

// Drawn in the coordinates of horseBody(), so it can't be moved without the horse. The gilt
// stirrup hangs from (2, -32), where the first strap ends.
Node saddlery() {
    return {shape("M-8 -57 Q4 -53 15 -57 L14 -42 Q3 -38 -8 -42Z", face("#2c5478")).stroked(gilt, .9),
            shape("M-9 -61 Q-4 -55 4 -56 Q10 -56 14 -62 Q15 -53 8 -51 Q6 -44 0 -45 Q-7 -49 -9 -61Z",
                  face(harness)),
            line("M2 -47 V-32 M-45 -66 L-40 -58 M-42 -62 L-33 -78 M-42 -61 Q-24 -48 -8 -59 M-28 -48 Q-18 -44 "
                 "-8 -49",
                 harness, 1.2),
            line("M2 -32 L-1 -26 H5Z", gilt, .9),
            dot({-42, -61.6}, 1.3, ball(gilt)),
            dot({-21, -46}, 1.7, ball(gilt))};
}

} // namespace

Node rockingHorse() {
    // The control point is at y 17, but the curve only reaches half of -21 plus half of 17, which
    // is -2. The rocker thus rests just above the ground line.
    const Path rocker = "M-56 -21 Q0 17 56 -21";
    const Node farSide{
        line(rocker, tone(harness, -.55), 4).at(3, -4),
        line("M-16 -38 L-22 -25 L-29 -9 M20 -38 L27 -25 L32 -10", tone(dappleGrey, -.45), 4.4)};
    // The rocker comes after the horse because it has to cover the feet: at x -40 its middle is
    // near y -11.7, and the front feet end between -11 and -9. Its three strokes narrow from 5.4
    // to .6, leaving an ink edge, a red band and a gilt line.
    return {farSide,
            horseBody(),
            maneAndTail(),
            saddlery(),
            line(rocker, ink, 5.4),
            line(rocker, harness, 4.4),
            line(rocker, gilt, .6),
            mirrored(dot({56, -21}, 3.2, ball(harness)))};
}

Node teddyBear() {
    constexpr Colour plush = "#b88444", pad = "#e0c090";
    // Every padded part goes through here, so all share one plush shading and one thin outline.
    const auto stuffed = [&](Point centre, Radii radii) {
        return oval(centre, radii, ball(plush)).stroked(ink, .3, .5);
    };
    // The head is drawn round its own origin, then tilted and moved as one piece, which keeps the
    // face in place on it.
    const Node head{
        mirrored({stuffed({6.4, -6.4}, {3.4}), dot({6.4, -6.2}, 1.7, tone(plush, -.5))}),
        stuffed({}, {8.4, 7.6}),
        oval({0, 2.4}, {3.8, 3}, face(pad)),
        oval({0, 1.2}, {1.4, 1}, ink),
        dot({-3.2, -1.6}, 1, ink),
        line("M0 2 V3.4 M-1.6 4 Q0 4.2 0 3.4 Q0 4.2 1.6 4 M2.4 -2.6 l1.8 1.8 m0 -1.8 l-1.8 1.8", ink, .45)};
    const Node limbs{stuffed({}, {3.3, 7.4}).rotated(-28).at(10.4, -14),
                     stuffed({}, {7, 4.2}).rotated(12).at(9, -3.4), stuffed({13.4, -4}, {4, 5}),
                     oval({13.6, -3.8}, {2.5, 3.4}, pad)};
    const Node bow = mirrored(shape("M0 0 L5.4 -2.4 V2.6Z", face("#3c6898"), .25));
    // The limbs overlap the body, the head covers the tops of the arms, and the bow comes last to
    // lie over the chin.
    const Node bear{stuffed({0, -11}, {9.6, 11.4}), mirrored(limbs), head.rotated(-14).at(-1, -27),
                    bow.rotated(-10).at(0, -19)};
    return bear.filtered(grain({.frequency = {1.4}, .strength = .35, .octaves = 1}));
}

Node birdcage() {
    const Colour wire = tone(gilt, -.1);
    Node cage;
    // The wires are evenly spaced in angle round the cage and seen from the side, so they crowd
    // towards the edges: angle 0 gives x 16, 18 gives 15.2, 72 gives 4.9 and 90 gives 0.
    for (double angle : steps(0, 180, 18)) {
        const double x = 16 * cosine(angle);
        cage +=
            line(Path(Point{x, -3}).lineTo({x, -28}).curveTo({x, -42}, {x * .3, -44}, {0, -48}), wire, .6);
    }
    // The perch comes before the wires so that it hangs inside them. The ring at the top reaches
    // 57 above the origin, and hangings() ends its chain at 56, so the two have to change
    // together.
    return {line("M-6 -40 V-20 H6 V-40", oak, .8),
            cage,
            line("M-16 -28 H16 M-16 -25 H16 M-16 -11 H16", wire, .9),
            line("M16 -24 L26 -21 V-6 L16 -9 M19.3 -23 V-8 M22.6 -22 V-7", wire, .7),
            shape("M-18 -4 H18 L16 1 Q0 5 -16 1Z", metal(wire)),
            dot({0, -49}, 2.2, ball(wire)),
            ovalLine({0, -54}, {3}, wire, .9)};
}

Node cello() {
    // The body runs from y -80 to -6, with its middle at -43. The inner line is shifted by 43,
    // shrunk and shifted back, so that it shrinks about that middle and not towards the foot.
    const Path body =
        "M0 -6 C16 -5 25 -14 23 -28 C22 -35 18 -37 17 -40 C11 -41 11 -53 16 -55 C21 -66 17 -79 0 -80 "
        "C-17 -79 -21 -66 -16 -55 C-11 -53 -11 -41 -17 -40 C-18 -37 -22 -35 -23 -28 C-25 -14 -16 -5 0 -6Z";
    const Node soundHole{line("M7 -51 C3 -48 12 -36 10 -31", ink, 1.2), dot({7.4, -51}, 1.1, ink),
                         dot({11, -31}, 1.3, ink)};
    return {line("M0 0 V-8", iron, 1.2),
            shape(body, "#48200f").at(3, 0),
            shape(body, radial({{0, "#d88438"}, {.6, "#a04c20"}, {1, "#582410"}},
                               {.centre = {.42, .55}, .radius = .6})),
            line(body, ink, .4).at(0, 43).scaled(.92, .95).at(0, -43),
            mirrored(soundHole),
            shape("M-3.2 -52 L-1.8 -110 H1.8 L3.2 -52Z M-3.6 -30 H3.6 L1.2 -10 H-1.2Z", "#241c20"),
            turned({{2, 0}, {2.6, 9}, {3.8, 13}, {1, 17}}, tube("#8a401c")).at(0, -109),
            line("M-6 -113 H6 M-6 -117 H6", "#241c20", 1.5),
            line("M-5 -39 H5", paper, 1.5),
            line("M-2 -29 L-1 -110 M0 -29 V-110 M2 -29 L1 -110", paper, .25)};
}

Node gramophone() {
    // The throat lies off the middle of the bell, which makes the petals longer on one side and
    // turns the horn away from the viewer.
    constexpr Point throat{3, 3};
    Node bell;
    // Ten petals of 36 degrees close the circle. Stopping at 359 keeps 360 from drawing the first
    // petal twice. Each bulges at its half angle, and its tone is lightest near 50 degrees and
    // darkest near 230.
    for (double angle : steps(0, 359, 36))
        bell += shape(Path(throat)
                          .lineTo(polar({17, 21}, angle))
                          .curveTo(polar({21, 26}, angle + 18), polar({17, 21}, angle + 36))
                          .close(),
                      face(tone("#d88c38", -.1 + .4 * cosine(angle - 50))), .35);
    bell += {glow(throat, {13, 15}, ink, .95), ovalLine({}, {17.6, 21.8}, tone(gilt, .5), .5)};
    // The bell goes on last, since it hides the open end of the horn between (0, -68) and (18,
    // -32). Its tilt of -24 follows that edge.
    return {block({-19, -14, 38, 14}, walnut, .5),
            panel({-15, -11.4, 30, 9}, walnut, 1),
            block({-21, -16, 42, 2.6}, tone(walnut, .1), .4),
            oval({-1, -17.4}, {15, 1.6}, ink),
            line("M19 -7 H25 V-2 H29", gilt, 1.2),
            line("M-16 -16 C-24 -26 -22 -36 -12 -42", tone(gilt, -.1), 3.6),
            shape("M-17 -37 Q-4 -46 0 -68 L18 -32 Q0 -40 -14 -35Z", tube(gilt, downwards)),
            bell.rotated(-24).at(12, -51)};
}

Node modelShip() {
    Node rig = line("M-28 -17 L-10 -42 L4 -48 L16 -38 L23 -15 M-10 -10 V-43 M4 -10 V-49 M16 -12 V-39",
                    "#3c2818", .5);
    const Node sail = shape("M-6 0 H6 Q4 5 6.6 10 Q0 7.6 -6.6 10 Q-9 5 -6 0Z", face(paper), .3);
    // Each mast carries a small sail at its top and a large one 9 lower. The large one is
    // stretched by the height of the mast: -44 gives 1.375, so a sail 10 deep becomes 13.75. Mast
    // heights must stay negative, or the sail would be turned over.
    for (Point mast : {Point{16, -35}, {4, -44}, {-10, -39}})
        rig += {sail.scaled(.74).at(mast), sail.scaled(1, mast.y / -32).at(mast + Point{0, 9})};
    return {rig,
            shape("M-27 -18 L-13 -36 Q-17 -26 -15 -18Z", face(paper), .3),
            fill("M4 -49 l6 1.4 l-6 1.6Z", harness),
            shape("M-10 0 L-7 -6 H7 L10 0Z", face(walnut), .3),
            shape("M-29 -17 L-19 -12 H13 V-15 H23 Q22 -5 15 -4 H-12 Q-19 -6 -21 -11Z", face("#6a3420"), .4),
            line("M-17 -7.6 H20 M-14 -5.8 H18 M13 -13.4 H22", ink, .2),
            line("M-19 -13.4 H13", walnut, .7).dotted(1.3),
            line("M-14 -12 L-10 -30 L-6 -12 M0 -12 L4 -34 L8 -12 M13 -15 L16 -28 L20 -15", "#3c2818", .2),
            line("M-18 -9.6 H21", gilt, 1.6),
            line("M-14 -9.6 H19", ink, 1).dotted(3.6)};
}

Node demijohn() {
    const Path basket = "M-11 0 Q-19 -10 -17 -21 Q0 -17 17 -21 Q19 -10 11 0 Q0 2 -11 0Z";
    Node wicker = shape(basket, tube("#b89050"));
    // Each row starts 1.2 further right than the one above it, which staggers the dashes like
    // woven cane. The rows overrun the basket and are clipped to it at the end.
    for (double y : steps(-20, 0, 2.4))
        wicker += line(Path(Point{y / 2 - 20, y}).curveTo({0, y + 3}, {20, y}), ink, .9)
                      .dashed({2, 2.6})
                      .opacity(.45);
    return {rect({-2, -49, 4, 5}, oak),
            turned({{10, 1}, {18, 16}, {16, 31}, {3, 36}, {3, 43}, {4, 45}}, ball("#3c8060")),
            line("M-11 -25 Q-10 -30 -5 -32", white, 1.3).opacity(.6), wicker.clipped(basket)};
}

Node driedBunch(Random& random, Colour colour) {
    Node bunch = line("M0 0 V12", paper, .5);
    for (int stem = 0; stem < 16; ++stem) {
        const Point tip{random.spread(9), random.between(32, 44)};
        // A stalk starts a little to the other side of the middle from its tip, so that all of
        // them cross at the tie. With a tip at (9, 38) it starts at x -1.35 and passes x .03 at y
        // 12, where the red band is drawn.
        bunch +=
            {line(segment({-tip.x * .15, 8}, tip), "#7c7440", .5),
             line(segment(between({0, 10}, tip), tip), tone(colour, random.spread(.3)), 2.2).dotted(1.9)};
    }
    return {bunch, line("M-1.4 12 H1.4", harness, 2)};
}

} // namespace level1::art::attic

// The wheel window in the gable, and the moonlight that falls through it.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {
namespace {

// Draws the wheel window in its own coordinates, centred on the origin, and then moves it to
// windowCentre or lays it on the floor. tracery() is the shared pattern: nightSky() strokes it as
// the sash and moonlitPatch() strokes it again through the plane of moonfall(), so a change to the
// bars alters the window and its picture on the boards together. moonbeams() joins the two by
// pairing points of the pane with points of that same floor plane. roofHole() stands apart and
// works on the roof slope.
constexpr double radius = 62, hub = 23;
constexpr Colour sash = "#121c28";

Path tracery() {
    Path bars = ring({}, {hub});
    for (double angle : steps(22.5, 359, 45)) {
        bars += segment(polar({hub}, angle), polar({radius}, angle));
        // A petal bridges this spoke and the next, 45 degrees on. It starts and ends at 46 from
        // the centre, and its handles at 66 pull the middle out to about 58.5, which keeps it
        // inside the rim at 62.
        bars.moveTo(polar({46}, angle))
            .curveTo(polar({66}, angle + 8), polar({66}, angle + 37), polar({46}, angle + 45));
    }
    return bars;
}

Node outlook(Random& random) {
    constexpr Point moon{-3, -3};
    const Node bat =
        mirrored(fill("M0 -1 L1 -3 L1.6 -1 Q5 -5 10 -2 Q7 -1.6 6.6 1 Q4 -.4 3 2 Q1 1 0 3Z", sash));
    // Listed from back to front, so the hills hide the foot of the sky. Sky and hills reach out to
    // 70, past the glass at 62, and leave no bare edge when nightSky() clips them.
    return {rect({-70, -70, 140, 140}, linear({{0, "#12294a"}, {.55, "#2c6484"}, {1, "#74b0bc"}})),
            motes(random, {-62, -62, 124, 90}, {.count = 60, .colour = white, .radius = .8}),
            glow(moon, {70}, "#d4f4ff", .8),
            dot(moon, 15.5, "#f6fdff"),
            glow(moon + Point{-5, -4}, {6.5}, "#9dbcd0", .7),
            glow(moon + Point{6, 5}, {6}, "#9dbcd0", .6),
            glow({26, 14}, {50, 6}, "#3c7090", .9),
            glow({-30, 28}, {48, 5}, "#c0e4ee", .8),
            fill("M-70 44 Q-40 30 -8 43 Q30 32 70 42 V70 H-70Z", "#2c5870"),
            fill("M-70 70 V50 H-34 V34 H-36 V31 H-22 V34 H-24 V48 L0 56 L22 44 L26 26 L30 44 L60 58 V70Z",
                 "#16293e"),
            bat.rotated(-18).scaled(.8).at(36, -16)};
}

/// Where the window's picture lands on the boards.
Plane moonfall() {
    // Each axis has a height of 0, which keeps the picture flat on the boards. One unit down the
    // window moves .98 in depth and .3 to the left: the point (0, 62) lands at x 3.4, z 392.76.
    return roomSight.plane({22, 0, 332}, {1.22, 0, 0}, {-.3, 0, .98});
}

} // namespace

Node windowSurround(const Sight& sight) {
    constexpr Colour dressed = "#8c8c88";
    Random random("window stones");
    Node stones = glow({2, 5}, {radius + 44}, black, .9);
    for (double angle : steps(0, 359, 15)) {
        // Stones at multiples of 90 degrees stand out to 83, the others to 77. Neighbours touch at
        // the glass, where each spans 15 degrees, and part by .4 of a degree at the outer edge,
        // which makes the joints.
        const double outer = radius + (int(angle) % 90 ? 15 : 21);
        stones += shape(polygon({polar({radius}, angle - 7.5), polar({outer}, angle - 7.3),
                                 polar({outer}, angle + 7.3), polar({radius}, angle + 7.5)}),
                        face(tone(dressed, random.whole(-3, 1) * .08)));
    }
    stones += {ovalLine({}, {radius + 3}, linear({{0, tone(dressed, -.5)}, {1, tone(dressed, .7)}}), 6),
               ovalLine({}, {radius + 6}, ink, .6).opacity(.6)};
    // The vines draw from the same Random after the stones, so another number of draws above would
    // reshape them.
    for (const Vine growth :
         {Vine{{-58, 34}, 9}, {{-46, 52}, 5, 100}, {{-66, 20}, 5, -100}, {{50, 48}, 6, 84}})
        stones += vine(random, growth);
    return stones.at(sight.at(windowCentre));
}

Node nightSky(const Sight& sight) {
    Random random("attic sky");
    const Path bars = tracery(), glass = ring({}, {radius});
    const Node stains{ovalLine({}, {radius - 1}, "#d89a48", 9).opacity(.3),
                      line(bars, "#c6ecf7", 6).opacity(.12)};
    // The pale bars, shifted by .4, show as a lit edge beside the dark ones laid over them.
    // Clipping comes before the move because the glass path is centred on the origin; it also
    // halves the rim line, leaving 2.5 of its 5 units.
    return Node{outlook(random), stains, line(bars, "#a4d4e2", 2.6).at(.4, .4), line(bars, sash, 2.6),
                line(glass, sash, 5)}
        .clipped(glass)
        .at(sight.at(windowCentre));
}

Node roofHole() {
    struct Gap {
        double board, near, far;
    };
    Random random("roof hole");
    const Plane slope = roofPlane(roomSight, 1);
    Path missing;
    // The second coordinate counts boards, and its fraction is the place across one. Stopping at
    // .94 and starting again at .06 leaves a strip of .12 standing between neighbouring holes, as
    // from 9.94 to 10.06.
    for (const auto [board, near, far] : {Gap{9, 352, 378}, {10, 343, 386}, {11, 356, 384}})
        missing += slope(polygon({{near, board + .06},
                                  {near + 5, board + .3},
                                  {near - 2, board + .55},
                                  {near + 3, board + .94},
                                  {far, board + .94},
                                  {far - 5, board + .6},
                                  {far + 1, board + .4},
                                  {far - 3, board + .06}}));
    const Node sky{fill(missing, linear({{0, "#1c3c6c"}, {1, "#4c84b4"}})),
                   motes(random, {960, 40, 170, 130}, {.count = 60, .colour = white})};
    // The shifted copy goes beneath the sky and shows past it as the thickness of the boards. The
    // glow is left unclipped, so it spills onto the roof around the hole.
    return {fill(missing, "#5c7c9c").at(1.5, 3), sky.clipped(missing),
            glow(slope({366, 10.5}), {80}, moonGlow, .16)};
}

Node moonlitPatch() {
    const Plane floor = moonfall();
    return Node{fill(floor(ring({}, {radius})), "#88c0ff"), line(floor(tracery()), "#2c3c4c", 5)}
        .filtered(blur(1.7, .1))
        .opacity(.92);
}

Node moonbeams() {
    struct Streak {
        double left, width, strength;
    };
    constexpr Streak streaks[] = {{-60, 120, .11}, {-56, 12, .15}, {-34, 20, .17},
                                  {-4, 9, .2},     {14, 22, .15},  {46, 12, .16}};
    const Plane pane = roomSight.from(windowCentre).front(0), floor = moonfall();
    Node shaft;
    for (const auto [left, width, strength] : streaks) {
        const Point start{left, 0}, end{left + width, 0};
        // The same x is used on pane and floor, so a beam ends where that part of the window
        // lands. The streak {-4, 9} runs from -4 to 5 on the pane and from about 17.1 to 28.1
        // across the room. It fades to nothing at both ends and is strongest a fifth of the way
        // down.
        shaft += fill(polygon({pane(start), pane(end), floor(end), floor(start)}),
                      linear({{0, moonGlow, 0},
                              {.2, moonGlow, strength},
                              {.7, moonGlow, strength * .5},
                              {1, moonGlow, 0}}));
    }
    for (double x : {1016, 1042, 1068})
        shaft += fill(polygon({{x, x - 944}, {x + 14, x - 934}, {x + 30, 420}, {x + 6, 420}}),
                      linear({{0, moonGlow, .17}, {1, moonGlow, 0}}));
    return shaft.filtered(blur(2.5, .1));
}

} // namespace level1::art::attic

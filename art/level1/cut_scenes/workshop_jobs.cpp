// The furniture that waits in the workshop to be mended.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/workshop.h"

namespace level1::art::cut_scenes {
namespace {

constexpr Colour cherry = "#7c4228", gilt = "#c88838";

// The origin is the middle of the top edge. The handle is drawn for the right side, and mirrored()
// supplies its twin.
Node drawerFront(Random& random) {
    const Node handle{line("M18 0 C18 8 30 8 30 0", gilt, 1.1), dot({18, 0}, 1.7, ball(gilt)),
                      dot({30, 0}, 1.7, ball(gilt))};
    return {fieldedPanel(random, {-43, 0, 86, 22}, cherry, 1.2), mirrored(handle).at(0, 9),
            escutcheon(gilt).scaled(.45).at(0, 10)};
}

Node trailingCloth() {
    constexpr Colour damask = "#8c3038";
    // The same curve closes the foot of the outline below. Change both together, or the trimming
    // parts from the cloth.
    const Path hem = "M15 22 Q9 22 6 29 Q0 28 -3 36 Q-8 36 -12 43";
    const Path outline =
        "M-13 2 Q-12 -1 -8 0 H11 Q14 0 14 3 L15 22 Q9 22 6 29 Q0 28 -3 36 Q-8 36 -12 43 Q-15 20 -13 2Z";
    const Node folds{line("M-6 2 Q-7 20 -4 35 M4 3 Q3 16 6 28", tone(damask, -.7), 2.2),
                     line("M-10 2 Q-11 20 -9 37 M0 2 Q-1 16 1 29 M9 2 L10 21", tone(damask, .25), 1.4)};
    // The broad dashed hem goes under the cloth and 1 lower, so that just a fringe shows. Folds
    // are blurred before being clipped, which keeps the blur from spilling past the edge.
    return {line(hem, gilt, 4).dashed({.5, .7}).squareEnded().at(0, 1), fill(outline, damask),
            folds.filtered(blur(.9)).clipped(outline), line(hem, gilt, .8)};
}

Node giltFrame(Rect area, Colour colour) {
    const Node carving{rectLine(area, tone(colour, .2), 1.7).dotted(2.2),
                       cornerMounts(area.inset(-5), tone(colour, .2), .36),
                       acanthusScroll(tone(colour, .2)).scaled(.42).at(area.point(.5, 0) - Point{0, 4})};
    // Strokes of falling width on one line build the moulding: 8.2 over 9 leaves an ink edge of
    // .4, and 4 over 8.2 leaves bands of 2.1 beside a dark groove. The frame reaches 4.5 into the
    // area, so the picture has to be drawn first.
    return {rectLine(area, ink, 9), rectLine(area, sheen(colour), 8.2), rectLine(area, tone(colour, -.6), 4),
            rectLine(area.inset(4), ink, .6), carving.filtered(relief({.softness = .5}))};
}

Node seascape(Rect canvas) {
    const Node ship{fill("M-13 0 H14 L10 5 H-10Z", "#2c1c14"), line("M-4 0 V-24 M6 0 V-20", "#2c1c14", .6),
                    fill("M-10 -3 Q-6 -12 -9 -21 H1 Q4 -12 0 -3Z M2 -3 Q5 -10 3 -17 H10 Q13 -10 10 -3Z M11 "
                         "-17 L20 -2 H12Z",
                         paper)};
    // Sky turns to sea between .6 and .66; the glow at .55 is centred above that horizon, and the
    // ship at .68 floats just below it.
    return {rect(canvas, linear({{0, "#4c6878"}, {.6, "#e0b070"}, {.66, "#385858"}, {1, "#1c3038"}})),
            glow(canvas.point(.25, .55), {14}, cream), ship.at(canvas.point(.58, .68))};
}

} // namespace

Node upholsteredChair(Colour cover) {
    return {oval({0, -76}, {17, 14}, face(cover)), acanthusScroll(tone(cover, .4)).scaled(.28).at(0, -75),
            chairOutline(tone(cherry, -.1)).filtered(relief({.softness = .8, .depth = 2, .shine = .4})),
            shape("M-24 -44 Q-24 -54 0 -54 Q24 -54 24 -44Z", face(cover), .3),
            line("M-22 -44 H22", brass, 1.3).dotted(2.6)};
}

/// A length of damask hangs out where the middle drawer stands open.
Node chestOfDrawers(Random& random, const Camera& camera) {
    // The front repeats these measures as plain numbers: 96 wide, 84 high from 8 to 92, centred on
    // x = 270. They have to change together.
    constexpr Box carcass{222, 318, 8, 92, 420, 470};
    const Node foot = shape("M48 -9 V0 H40 Q39 -5 33 -5 Q31 -9 26 -9Z", face(tone(cherry, -.2)), .3);
    Node front{contactShadow(56), mirrored(foot), plank(random, {-48, -92, 96, 84}, cherry),
               rect({-43, -62, 86, 22}, ink)};
    // The middle front sits 5 below the top of the dark opening at -62, and this gap makes the
    // drawer look pulled out. The cloth, added later, starts in the gap.
    for (double y : {-86, -57, -33})
        front += drawerFront(random).at(0, y);
    front += Node{trailingCloth().at(-22, -60).filtered(castShadow({.offset = {1, 1}, .softness = 1})),
                  moulding({-48, -95}, 96, {{4, 3}}, cherry),
                  lathed({{6, 0}, {13, 14}, {11, 24}, {4, 31}, {7, 38}}, "#a8bcc4", .08, tube).at(18, -96),
                  palmette("#2c4888").scaled(.55).at(18, -112)};
    // On the side's plane x is depth: 425 to 465 leaves a margin of 5 at front and back.
    const Rect flank{carcass.front + 5, -86, 40, 72};
    return {camera.recedingFaces(carcass, cherry),
            panel(flank, tone(cherry, -.25), 2, camera.side(carcass.left)),
            front.at(camera.at({.x = 270, .z = carcass.front}))};
}

Node stackedPictures() {
    constexpr Rect mirror{-26, -80, 54, 76}, canvas{4, -52, 62, 48};
    const Paint glass = linear(
        {{0, "#8ca4b8"}, {.3, "#485c74"}, {.36, "#a8c0d0"}, {.46, "#40546c"}, {1, "#283040"}}, {.6, 1});
    const Filter leaning = castShadow({.offset = {-3, 0}, .softness = 2.5});
    // The canvas overlaps the mirror from x 4 to 28 and comes later, so it leans in front.
    // Filtered by itself, it casts its shadow on the mirror.
    return {glow({20, 0}, {76, 7}, black),
            Node{rect(mirror, glass), giltFrame(mirror, walnut)}.filtered(leaning),
            Node{seascape(canvas), giltFrame(canvas, gilt)}.filtered(leaning)};
}

Node wallClock(Random& random) {
    std::vector<Point> octagon;
    // Starting at half a step puts the eight corners at 22.5 to 337.5, with flat sides at top and
    // bottom.
    for (double angle : steps(22.5, 360, 45))
        octagon.push_back(polar({22}, angle));
    // The face hides the upper ends of case and pendulum, so it follows them. On the dial's circle
    // of radius 12, dash and gap make .7 + 5.583 = 6.283, a twelfth of the circumference of 75.4:
    // hence twelve hour marks.
    return {plank(random, {-11, 10, 22, 40}, cherry),
            rect({-7, 23, 14, 22}, ink, 3),
            line("M0 22 L1 37", gilt, .8),
            dot({1, 38}, 4, ball(gilt)),
            shape(polygon(octagon), face(cherry), .4),
            dot({}, 15, paper).stroked(gilt, 1.6),
            ovalLine({}, {12}, ink, 2.6).dashed({.7, 5.583}).squareEnded(),
            line("M0 -11 V0 L6 2", ink, 1)};
}

} // namespace level1::art::cut_scenes

// Close-up a14: the tape printer on its stand. Its spool cover lifts back on its hinge, a roll of tape drops
// on the empty spindle and is threaded through the rollers, and the motor switch sets the drum turning.
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::office {
namespace {

// The printer in its own centimetres: x from its middle, heights as in the room, its front at z = 95.
constexpr Camera near{.vanishingPoint = {640, -67}, .focalLength = 850, .eyeHeight = 185};
constexpr double front = 95, back = 149, top = 126, halfWidth = 51;
constexpr Position spindle{-33, top, 122};
constexpr Position rollers{-8, top, 104};
constexpr Position switchPivot{-37, 112, front};
constexpr int coverUp = 9, tapeDrops = 10, threaded = 25, running = 33;
constexpr Colour enamel = "#34503f", trim = "#b08a3c", tapePaper = "#efe6cc";

double scaleAt(double z) {
    return near.focalLength / z;
}

/// Chipped enamel along the edges down to rusty iron, and the paint rubbed thin round the switch.
Node wear(Random& random) {
    Node chips;
    for (int index = 0; index < 40; ++index) {
        const bool nearEdge = index % 2 == 0;
        const double x = nearEdge ? (index % 4 == 0 ? -halfWidth + random.between(.5, 4)
                                                    : halfWidth - random.between(1.5, 5))
                                  : random.between(-halfWidth + 2, halfWidth - 4);
        const Point p = near({x, random.between(84, top - 1.5), front});
        const double size = random.between(1.2, 3.4);
        chips += {dot(p + Point{0, .8}, size, "#c8d8c8").opacity(.25),
                  dot(p, size, index % 3 ? "#4a3e30" : "#6a3a1c")};
    }
    chips += glow(near(switchPivot), {60, 44}, "#6a8070", .25);
    return chips;
}

/// As the room shows them: round rivets at the corners, the bottom and top trims, the cooling grille low on
/// the right and the maker's oval badge over the mouth.
Node fittings(const Plane& face) {
    Node parts{fill(face(Path(Rect{-halfWidth, -84.4, 2 * halfWidth, 2.4})), metal(trim, downwards))};
    for (double x : {-halfWidth + 3, halfWidth - 3})
        for (double y : {87., top - 4})
            parts += {dot(near({x + .5, y - .6, front}), 3, black).opacity(.45),
                      dot(near({x, y, front}), 2.6, ball("#8a9a8a"))};
    for (double y = 105.; y < 118; y += 3) {
        parts += fill(face(Path(Rect{29, -y - 1, 14, 1.6})), "#0c1410");
        parts += line(face(segment({29, -y + 1}, {43, -y + 1})), tone(enamel, .4), .4).opacity(.7);
    }
    parts += oval(near({5.5, 117.4, front}), {5 * scaleAt(front), 2.2 * scaleAt(front)}, black).opacity(.4);
    parts +=
        oval(near({5, 118, front}), {5 * scaleAt(front), 2.2 * scaleAt(front)}, metal(trim)).stroked(ink, .8);
    parts += ovalLine(near({5, 118, front}), {4 * scaleAt(front), 1.5 * scaleAt(front)}, "#6a5020", .6);
    return parts;
}

/// What the keeper's work left on the case: oil from the rollers, a test slip of wave bands, and the enamel
/// worn to iron where he tore the tape off.
Node leavings(const Plane& lid) {
    Node left;
    left +=
        fill(lid(ring({rollers.x + 6, rollers.z + 12}, {7, 4})), "#141008").opacity(.4).filtered(blur(2, .2));
    left += fill(lid(Path(Rect{rollers.x + 45, rollers.z - 1.6, 3, 3.2})), "#5a4a3a").opacity(.8);
    // The test slip, tucked under the cover's edge.
    const Node slip{
        rect({0, 0, 22, 6}, tapePaper),
        line(Path("M2 3 C3 2 4 4 5 3 M8 2 C9 1 10 3 11 2 M8 4 C9 3 10 5 11 4 M14 3 C15 2 16 4 17 3"),
             "#3a2a10", .5)};
    left += projected(slip, {0, 0, 22, 6},
                      near.plane({spindle.x + 10, top + .3, front + 6}, {1, 0, -.2}, {0, 0, 1}), 2);
    return left;
}

Node body() {
    Random random("printer body");
    const Box b{-halfWidth, halfWidth, 78, top, front, back};
    const Plane face = near.front(front), lid = near.level(top);
    Node drawn{near.recedingFaces(b, enamel),
               shape(face(Path(Rect{-halfWidth, -top, 2 * halfWidth, top - 78})),
                     linear({{0, tone(enamel, .2)}, {1, tone(enamel, -.35)}}), 1),
               fill(face(Path(Rect{-halfWidth, -top + .6, 2 * halfWidth, 1.6})), metal(trim, downwards)),
               fill(lid(Path(Rect{-halfWidth + 3, front + 3, 2 * halfWidth - 6, back - front - 6})),
                    tone(enamel, .05))
                   .stroked(ink, .8),
               // The mouth, with its brass lips.
               fill(face(Path(Rect{-7, -100, 48, 3})), "#0a0a08"),
               fill(face(Path(Rect{-9, -102, 52, 1.6})), metal(trim, downwards))};
    drawn += wear(random);
    drawn += fittings(face);
    // The feed rollers in their cheeks, and the platen slot that leads to the drum.
    drawn += near.recedingFaces({rollers.x - 4, rollers.x - 2, top, top + 6, rollers.z - 6, rollers.z + 6},
                                "#5a5a52");
    drawn += near.recedingFaces({rollers.x + 14, rollers.x + 16, top, top + 6, rollers.z - 6, rollers.z + 6},
                                "#5a5a52");
    for (double z : {rollers.z - 2, rollers.z + 2})
        drawn += line(segment(near({rollers.x - 2, top + 3, z}), near({rollers.x + 14, top + 3, z})),
                      kit::tube("#2a2a28", downwards), 12);
    drawn += fill(lid(Path(Rect{rollers.x + 18, rollers.z - 1.5, 24, 3})), "#0a0a08");
    drawn += leavings(lid);
    return drawn;
}

/// The hooded spool cover, hinged along its back edge and lifted by an angle.
Node cover(double degrees) {
    const double lift = degrees;
    const Position hinge{spindle.x - 15, top + 9, spindle.z + 15};
    const Position towardsFront{0, sine(lift), -cosine(lift)}, down{0, -cosine(lift), -sine(lift)};
    const Plane lid = near.plane(hinge, {1, 0, 0}, towardsFront);
    const Plane lip =
        near.plane({hinge.x, hinge.y + 30 * towardsFront.y, hinge.z + 30 * towardsFront.z}, {1, 0, 0}, down);
    const Paint paint = linear({{0, tone(enamel, .35)}, {1, tone(enamel, -.3)}});
    const bool lipFirst = lift > 90;
    const Node top = fill(lid(Path(Rect{0, 0, 30, 30})), paint).stroked(ink, 1);
    const Node front = fill(lip(Path(Rect{0, 0, 30, 9})), face(tone(enamel, -.1))).stroked(ink, 1);
    const Node grip = fill(lip(Path(Rect{11, 2, 8, 3})), metal(trim, downwards));
    return lipFirst ? Node{front, grip, top} : Node{top, front, grip};
}

Node spindlePost() {
    return {
        fill(near.level(top)(ring({spindle.x, spindle.z}, {6, 6})), "#1a1a18"),
        turned({{1.6, 0}, {1.6, 9}, {1, 10}}, metal("#c0b8a0")).scaled(scaleAt(spindle.z)).at(near(spindle))};
}

/// The roll on the spindle, `drop` centimetres above its seat.
Node tapeOnSpindle(double drop) {
    const Position seat{spindle.x, top + drop, spindle.z};
    const double s = scaleAt(seat.z);
    const Node roll{oval({0, 0}, {12, 3.6}, "#c8bea4"),
                    rect({-12, -7, 24, 7}, kit::tube(tapePaper, rightwards)),
                    oval({0, -7}, {12, 3.6}, "#f4ecd8"), ovalLine({0, -7}, {8.6, 2.6}, "#d8d0b8", .3),
                    oval({0, -7}, {3, 1}, "#6a5030")};
    return Node{contactShadow({13 + drop * .1, 3}).at(0, drop).opacity(1 - std::min(drop / 40, .6)),
                roll.scaled(s)}
        .at(near(seat))
        .at(0, 0);
}

/// The tape's end, from the roll through the rollers, as far as `share` of the way to the drum.
Node tapeEnd(double share) {
    const Point from = near({spindle.x + 11, top + 4, spindle.z - 4}),
                mid = near({rollers.x + 6, top + 3, rollers.z});
    const Point to = near({rollers.x + 30, top + .2, rollers.z});
    const Point end = share < .6 ? between(from, mid, share / .6) : between(mid, to, (share - .6) / .4);
    Path run = Path(from).lineTo(share < .6 ? end : mid);
    if (share >= .6)
        run.lineTo(end);
    return {line(run, "#6a5a40", 13).opacity(.8), line(run, tapePaper, 11)};
}

Node motorSwitch(double thrown) {
    const double angle = -50 + 100 * thrown;
    const double s = scaleAt(front);
    const Node lever{rect({-4, -5, 8, 10}, metal("#5a5a52", downwards), 1), dot({}, 1.8, metal("#8a8a80")),
                     line(segment({}, polar({7}, angle - 90)), kit::tube("#1a1a18"), 1.4),
                     dot(polar({7}, angle - 90), 1.3, ball("#8a2a20"))};
    const Node lamp{dot({14, -2}, 1.6, thrown > .9 ? Paint(ball("#ffd070")) : Paint(ball("#6a4a30"))),
                    thrown > .9 ? glow({14, -2}, {5}, "#ffc050", .5) : Node{}};
    return Node{lever, lamp}.scaled(s).at(near(switchPivot));
}

Node lightMap() {
    return {rect(stage, "#1c2030"), glow({260, 140}, {700, 520}, "#c08850", .95).screened(),
            glow({560, 460}, {420, 280}, "#906040", .8).screened(),
            glow({1060, 500}, {260, 300}, "#10141c", .6), vignette(closeUp, .75)};
}

Node printer(double coverDegrees, double drop, double thread, double thrown) {
    // Lifted past upright, the cover stands behind the spindle.
    const bool coverBehind = coverDegrees > 90;
    Node drawn{body(), coverBehind ? cover(coverDegrees) : Node{}, spindlePost()};
    if (drop >= 0)
        drawn += tapeOnSpindle(drop);
    if (thread > 0)
        drawn += tapeEnd(thread);
    drawn += drumUnderGlassNear(0, thrown > .9);
    if (!coverBehind)
        drawn += cover(coverDegrees);
    drawn += motorSwitch(thrown);
    return drawn;
}

Symbol stages(const View& view) {
    constexpr double shut = 0, lifted = 112;
    Symbol clip(running);
    clip.label("a1", 1).label("a2", coverUp).label("a3", threaded).label("a4", running);
    clip.add(view.sprite(printer(shut, -1, 0, 0))).frame(1);
    clip.flipbook(2, coverUp - 1, 5,
                  [&](double share) { return view.sprite(printer(lifted * smooth(share), -1, 0, 0)); });
    clip.add(view.sprite(printer(lifted, -1, 0, 0))).frame(coverUp);
    clip.flipbook(tapeDrops, threaded - 1, 8, [&](double share) {
        const double falling = std::min(share / .4, 1.0), threading = std::max((share - .4) / .6, 0.0);
        return view.sprite(printer(lifted, 36 * (1 - falling * falling), threading, 0));
    });
    clip.add(view.sprite(printer(lifted, 0, 1, 0))).frame(threaded);
    clip.flipbook(threaded + 1, running - 1, 4,
                  [&](double share) { return view.sprite(printer(lifted, 0, 1, smooth(share))); });
    clip.add(view.sprite(printer(lifted, 0, 1, 1))).frame(running);
    const Point post = near(spindle);
    addLockedSpot(clip, coverUp, {post.x - 90, post.y - 90, 180, 140}, post + Point{0, -20});
    const Point lever = near(switchPivot);
    clip.add("t1", touchArea({lever.x - 60, lever.y - 55, 120, 110})).frame(threaded);
    clip.touch(Rect{200, 240, 420, 300}).frame(1);
    return clip;
}

Symbol closeUpOfPrinter() {
    const View view{lightMap()};
    Symbol panel;
    panel.add(Picture({roomBehind({840, 360}, 3, 7), rect(closeUp, "#0a0c14").opacity(.3)}, closeUp));
    panel.add("mc14", stages(view));
    panel.add(Picture(dust({240, 120, 560, 380}, lampLight), closeUp)).passive();
    return panel;
}

const Export a14("VRN_2", "a14", closeUpOfPrinter);

} // namespace

Node drumUnderGlassNear(double glass, bool running) {
    // The drum's housing and glass as the printer's close-up sees them, on the right of the lid.
    const Position seat{17, top, 122};
    const double s = scaleAt(seat.z);
    Node drum{fill(Path("M-24 0 V-4 H24 V0Z"), metal("#6a6050", downwards))};
    for (int index = 0; index < 4; ++index)
        drum += rect({-22 + index * 11.2, -15, 10.4, 11}, metal(trim, downwards), .4);
    if (running)
        drum += line(segment({-22, -9}, {22, -9}), "#ffe0a0", .5).opacity(.7);
    const Node dome{fill(Path("M-26 0 C-26 -26 26 -26 26 0Z"),
                         radial({{0, white, .05}, {.8, "#c8e0e0", .18}, {1, "#e0f0f0", .35}})),
                    line(Path("M-26 0 C-26 -26 26 -26 26 0"), "#d0e0e0", .8).opacity(.7),
                    line(Path("M-16 -10 C-14 -16 -8 -19 -2 -19"), white, 1.4).opacity(.6),
                    fill(Path("M-27 0 V-2 H27 V0Z"), metal(trim, downwards))};
    return Node{contactShadow({28, 4}), drum, dome.scaled(1, 1 - 1.6 * glass).at(0, -glass * 6)}.scaled(s).at(
        near(seat));
}

} // namespace level2::art::office

// The tape printer on its cast stand: the spool under its cover, the motor switch, the setting drum under
// glass and the mouth that the print comes out of.
#include "art/level2/office/office.h"
#include "levels/level2/answers.h"

namespace level2::art::office {
namespace {

// Draws the tape printer as the room shows it, in four independent pieces: the stand, the case,
// the drum under glass and the printed strip. Each is placed through the room's camera, mostly
// from the shared boxes for the printer and its stand, so moving those boxes moves most of the
// drawing. Nothing is remembered between calls: cover, tape, switch, glass and feed come in as
// arguments. On the front planes heights are negated, while small parts are drawn round a local
// origin, up being negative, and then placed. Later shapes cover earlier ones, so order matters
// throughout.
constexpr Colour enamel = "#34503f", trim = "#b08a3c", tapePaper = "#efe6cc";

/// A segment of the drum: a brass band carrying one to four wave bands.
Node segmentFace(Rect area, int bands) {
    Node face = fill(Path(area), metal(trim, downwards));
    for (int band = 0; band < bands; ++band) {
        // Dividing by one more than the count leaves equal margins above and below: two bands on a
        // face 11 high lie 3.67 and 7.33 from its top.
        const double y = area.y + area.height * (band + 1) / (bands + 1);
        face += line(Path(Point{area.x + 1, y})
                         .curveTo({area.x + area.width * .25, y - 1.4}, {area.centre().x, y})
                         .curveTo({area.x + area.width * .75, y + 1.4}, {area.right() - 1, y}),
                     "#3a2a10", .7);
    }
    return face;
}

} // namespace

Node printerStandDrawn() {
    const Box s = printerStand;
    Node stand{contactShadow({56, 7}).at(camera.at({(s.left + s.right) / 2, 0, s.front + 20}))};
    // The back frame goes first and darker, so that the front one overlaps it.
    for (double z : {s.back, s.front}) {
        const Colour iron = z == s.front ? castIron : tone(castIron, -.4);
        const Plane face = camera.front(z);
        for (double x : {s.left + 6, s.right - 6})
            stand += shape(face(polygon({{x - 8, 0},
                                         {x - 2.5, -s.top},
                                         {x + 2.5, -s.top},
                                         {x + 8, 0},
                                         {x + 4, 0},
                                         {x, -s.top + 20},
                                         {x - 4, 0}})),
                           metal(iron, rightwards), .7);
        stand +=
            shape(face(Path(Rect{s.left + 4, -24, s.right - s.left - 8, 4})), metal(iron, downwards), .6);
    }
    // The plate's upper edge is at 78, which is also the case's bottom, so the two meet without a
    // gap.
    stand += shape(camera.front(s.front)(Path(Rect{s.left, -s.top, s.right - s.left, 5})),
                   metal(castIron, downwards), .7);
    return stand;
}

Node printerCase(double cover, bool tape, bool switched) {
    const Box b = printer;
    const Plane face = camera.front(b.front);
    Node body{
        camera.recedingFaces(b, enamel),
        shape(face(Path(Rect{b.left, -b.top, b.right - b.left, b.top - b.bottom})),
              linear({{0, tone(enamel, .2)}, {1, tone(enamel, -.35)}}), .9),
        fill(face(Path(Rect{b.left, -b.bottom - 6, b.right - b.left, 2.4})), metal(trim, downwards)),
        fill(face(Path(Rect{b.left, -b.top + 1, b.right - b.left, 2})), metal(trim, downwards)),
        // The mouth, with its brass lips.
        fill(face(Path(Rect{148, -100, 48, 3})), "#0a0a08"),
        fill(face(Path(Rect{146, -102, 52, 1.6})), metal(trim, downwards)),
        fill(face(Path(Rect{146, -96.6, 52, 1.4})), metal(trim, downwards)),
    };
    // Chipped enamel along the edges, down to the iron.
    Random random("printer chips");
    // The ranges stop short of the right and bottom edges by more than a chip's size, which keeps
    // every chip on the front face.
    for (int index = 0; index < 10; ++index)
        body += fill(face(Path(Rect{random.between(b.left, b.right - 3),
                                    -random.between(b.bottom + 2, b.top - 2), 2.4, 1.6})),
                     "#5a4a3a");
    // Round-headed rivets at the case's corners, a cooling grille and the maker's oval badge.
    for (double x : {b.left + 3, b.right - 3})
        for (double y : {b.bottom + 9, b.top - 4})
            body += dot(camera({x, y, b.front}), 1.2, ball("#8a9a8a"));
    for (double y = b.bottom + 12; y < b.bottom + 30; y += 3.6)
        body += line(face(segment({b.right - 22, -y}, {b.right - 8, -y})), "#14201a", 1.2);
    body += oval(camera({160, 118, b.front}), {7, 3}, metal(trim)).stroked(ink, .4);
    // The motor switch and its pilot lamp.
    const Point pivot = camera({118, 104, b.front});
    const double angle = switched ? -50 : 50;
    body += dot(pivot, 3.2, metal("#8a8a80"));
    body += line(segment(pivot, pivot + polar({13}, angle - 90)), tube("#1a1a18"), 3);
    body += dot(pivot + polar({13}, angle - 90), 2.6, ball("#8a2a20"));
    body += dot(camera({132, 116, b.front}), 2.4, switched ? Paint(ball("#ffd070")) : Paint(ball("#6a4a30")));
    // The spool: its spindle, the tape when fed, and its hooded cover, hinged at the back.
    const Placement spool = camera.at({122, b.top, (b.front + b.back) / 2});
    Node top{line(segment({0, 0}, {0, -10}), metal("#c0b8a0"), 2)};
    // Added between the spindle and the hood, so the closed hood hides the roll.
    if (tape)
        top += {oval({0, -3}, {11, 3.4}, "#c8bea4"), oval({0, -6}, {11, 3.4}, tapePaper),
                oval({0, -6}, {3, 1}, "#6a5030"), line(Path("M10 -5 C16 -4 20 -3 26 -2"), tapePaper, 1.6)};
    const Node hood =
        fill(Path("M-15 0 C-15 -14 15 -14 15 0Z"), linear({{0, tone(enamel, .3)}, {1, tone(enamel, -.4)}}))
            .stroked(ink, .6);
    // The height factor runs from 1 through 0 at half lift to -1, which mirrors the hood about its
    // base line while it rises by 4.
    top += hood.scaled(1, 1 - 2 * cover).at(0, -cover * 4);
    body += top.at(spool);
    return body;
}

Node drumUnderGlass(double glass, bool running, bool set) {
    const Box b = printer;
    const Placement seat = camera.at({172, b.top, (b.front + b.back) / 2});
    Node drum{fill(Path("M-24 0 V-4 H24 V0Z"), metal("#6a6050", downwards))};
    for (int index = 0; index < 4; ++index) {
        // Unset, the segments count up 1, 2, 3, 4 from the left; set, they follow the puzzle's own
        // answer, which needs an entry for each of the four.
        const int bands = set ? level2::drumOrder[index] : index + 1;
        // A step of 11.2 for a width of 10.4 leaves gaps of .8, and the last segment ends at 22,
        // mirroring the start at -22.
        drum += segmentFace({-22 + index * 11.2, -15, 10.4, 11}, bands);
    }
    if (running)
        drum += line(segment({-22, -16}, {22, -16}), "#ffe0a0", .6).opacity(.6);
    const Node dome{fill(Path("M-26 0 C-26 -26 26 -26 26 0Z"),
                         radial({{0, white, .05}, {.8, "#c8e0e0", .18}, {1, "#e0f0f0", .35}})),
                    line(Path("M-26 0 C-26 -26 26 -26 26 0"), "#d0e0e0", .8).opacity(.7),
                    line(Path("M-16 -10 C-14 -16 -8 -19 -2 -19"), white, 1.4).opacity(.6),
                    fill(Path("M-27 0 V-2 H27 V0Z"), metal(trim, downwards))};
    // Only the glass is squashed and raised, the drum stays seated. Its height factor passes 0 at
    // .625 and reaches -.6 when fully lifted.
    return Node{drum, dome.scaled(1, 1 - 1.6 * glass).at(0, -glass * 6)}.at(seat);
}

Node printedStrip(double fed) {
    // Out of the mouth and down over the front, curling a little at its end.
    const double length = 6 + fed * 46;
    // Height 98.5 and x 172 are the middle of the mouth drawn in printerCase; half a centimetre
    // nearer the eye brings the paper just in front of the case.
    const Placement mouth = camera.at({172, 98.5, printer.front - .5});
    Node strip{fill(Path(Rect{-11, 0, 22, length}), linear({{0, tapePaper}, {1, "#d8cca8"}}))
                   .stroked("#8a7a5a", .4)};
    // Rows are measured from the mouth, so they stay put as the strip grows and new ones appear
    // lower down. At 0 the length is 6 and there are none; at 1 it is 52 and there are six.
    for (double y = 5; y < length - 3; y += 8)
        strip += {rectLine({-8, y, 3, 5}, "#3a3040", .4), rectLine({-3, y, 3, 5}, "#3a3040", .4),
                  line(segment({3, y + 2}, {8, y + 2}), "#3a3040", .4)};
    // The curl has fixed coordinates that fit the full length of 52, so a change to the length
    // formula must move it too.
    if (fed > .9)
        strip += fill(Path("M-11 52 C-11 56 11 56 11 52 V50 H-11Z"), "#cfc2a0");
    return strip.at(mouth).filtered(castShadow({.offset = {1.5, 2}, .softness = 1.5, .strength = .5}));
}

} // namespace level2::art::office

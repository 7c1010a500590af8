// What stands in the hall: the window seat, the desk, the stove and the cat's cushion, the lure board, the
// store room's door, the long table with its lamp, and the net under the beam.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

namespace level4::art::hall {
namespace {

Rect frontOf(const Box& box) {
    const Point a = camera({box.left, box.top, box.front}), b = camera({box.right, box.bottom, box.front});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// A leg turned and carved as a sheaf of reeds, on the stage between two points.
Node reedLeg(Point top, Point foot, Colour colour) {
    const double width = std::max(4.0, (foot.y - top.y) * .09);
    return carved(reedBundle({top.x - width / 2, top.y, width, foot.y - top.y}, colour, 4, false));
}

constexpr Position tinFoot{-300, seatBox.top + 7, 772};
constexpr Position coinAt{-140, deskBox.top, 752}, spoolAt{-58, deskBox.top, 756};

} // namespace

Node windowSeat() {
    const Rect f = frontOf(seatBox);
    Node seat{contactShadow(Radii{f.width * .55, 6}).at(f.centre().x, f.bottom()),
              camera.recedingFaces(seatBox, tone(weatheredOak, .05)), block(f, tone(weatheredOak, -.05))};
    // Its front carved with a row of bulrushes.
    Node rushes;
    for (double share = .1; share < .95; share += .1)
        rushes += bulrush(f.height * .8, 1.6, weatheredOak, "#4a3018")
                      .rotated((share - .5) * 20)
                      .at(f.point(share, .95));
    seat += carved(rushes, .6);
    seat += line(segment(f.point(0, .08), f.point(1, .08)), "#2a1a10", 1);
    // A long pad of faded river-teal ticking on the seat.
    const Box pad{seatBox.left + 4, seatBox.right - 4, seatBox.top,
                  seatBox.top + 7,  seatBox.front + 4, seatBox.back - 2};
    const Rect p = frontOf(pad);
    seat += camera.recedingFaces(pad, tone(riverTeal, .25));
    seat += rect(p, linear({{0, tone(riverTeal, .15)}, {1, tone(riverTeal, -.3)}}), 2);
    for (double x = p.x + 6; x < p.right() - 3; x += 7)
        seat += line(segment({x, p.y + 1}, {x, p.bottom() - 1}), tone(riverTeal, .4), .5).opacity(.5);
    return seat;
}

Node tackleTin() {
    // In centimetres, from its foot: a dented green tin with a slotted turn-catch.
    return Node{
        contactShadow(Radii{15, 2.5}),
        rect({-13, -10, 26, 10}, linear({{0, "#5a7a4a"}, {1, "#2e4426"}}, rightwards), 1.2),
        rect({-13.5, -12, 27, 3}, metal("#6a8a56", downwards), 1), glow({-5, -6}, {3, 2}, "#1a2414", .8),
        dot({0, -6}, 2.2, metal("#b8a070", downwards)), line(segment({-1.5, -6}, {1.5, -6}), "#2a2010", .7),
        line(segment({-12, -11}, {4, -11}), "#c8d8b0", .5).opacity(.6),
        // Dents in its side, and the storm light glinting on the lid's rolled edge and the catch.
        oval({6, -5}, {2.4, 1.6}, "#243a1e").opacity(.7), line(segment({4, -6.4}, {8, -6.2}), "#9ab88a", .4),
        line(segment({-13, -12.2}, {-2, -12.2}), "#f0f8e8", .6).opacity(.9),
        dot({-.8, -6.8}, .7, "#fff8e0").opacity(.9)}
        .scaled(1.5);
}

Point tinOnStage() {
    return camera({tinFoot.x, tinFoot.y + 5, tinFoot.z});
}

Node desk(double drawerOut) {
    const Rect f = frontOf(deskBox);
    Node drawn{contactShadow(Radii{f.width * .55, 7}).at(f.centre().x, f.bottom())};
    // The top, the apron that holds the drawer, and reed-carved legs.
    const Rect top = frontOf({deskBox.left, deskBox.right, deskBox.top - 4, deskBox.top, deskBox.front, 0});
    const Rect apron = frontOf(
        {deskBox.left + 4, deskBox.right - 4, deskBox.top - 22, deskBox.top - 4, deskBox.front + 3, 0});
    for (double x : {deskBox.left + 6, deskBox.right - 6}) {
        drawn += reedLeg(camera({x - 1, deskBox.top - 4, deskBox.back - 6}),
                         camera({x - 1, 0, deskBox.back - 6}), tone(weatheredOak, -.3));
        drawn += reedLeg(camera({x, deskBox.top - 4, deskBox.front + 3}), camera({x, 0, deskBox.front + 3}),
                         weatheredOak);
    }
    // The top hides the back legs' heads.
    drawn += camera
                 .recedingFaces(
                     {deskBox.left, deskBox.right, deskBox.top - 4, deskBox.top, deskBox.front, deskBox.back},
                     tone(weatheredOak, .15))
                 .filtered(lyingWood());
    drawn += block(apron, tone(weatheredOak, -.1)).filtered(lyingWood());
    drawn += block(top, tone(weatheredOak, .1));
    // The drawer: swollen, a little proud of the apron, with a turned wooden pull.
    const Box drawerBox{
        -130, -60, deskBox.top - 20, deskBox.top - 6, deskBox.front + 2 - drawerOut, deskBox.front + 40};
    const Rect d = frontOf(drawerBox);
    if (drawerOut > 0) {
        drawn += fill(Path(frontOf({drawerBox.left, drawerBox.right, drawerBox.bottom, drawerBox.top,
                                    deskBox.front + 2, 0})),
                      "#140c06");
        drawn += camera.recedingFaces({drawerBox.left + 1, drawerBox.right - 1, drawerBox.bottom,
                                       drawerBox.top - 1, drawerBox.front, deskBox.front + 2},
                                      "#8a6a48");
        const Rect inside = frontOf({drawerBox.left + 2, drawerBox.right - 2, drawerBox.top - 3,
                                     drawerBox.top - 1, drawerBox.front + 1, 0});
        (void)inside;
    }
    drawn += block(d, tone(weatheredOak, -.02));
    // Swollen with damp: it stands proud and its face has split along the grain; a brass pull catches the
    // window's light.
    drawn +=
        line(polyline({d.point(.04, .24), d.point(.14, .27), d.point(.24, .22)}), "#1a0f08", .5).opacity(.5);
    drawn += line(segment(d.point(0, 0), d.point(1, 0)), tone(weatheredOak, .5), .8).opacity(.6);
    drawn += rect({d.centre().x - d.height * .5, d.centre().y - d.height * .12, d.height, d.height * .24},
                  metal(brass, downwards), 1);
    drawn +=
        dot(d.centre() + Point{-d.height * .3, -d.height * .06}, std::max(.8, d.height * .06), "#fff4d0");
    drawn += line(segment(d.point(0, 1), d.point(1, 1)), "#140c06", 1);
    return drawn;
}

Rect drawerOnStage() {
    return frontOf({-130, -60, deskBox.top - 20, deskBox.top - 6, deskBox.front + 2, 0});
}

Node deskTop() {
    // An inkpot, a pen tray with a quill, a stack of papers gone wavy with damp, and a candle stub.
    return {
        Node{contactShadow(Radii{5, 1.4}), turned({{4.5, 0}, {4.5, 5}, {2, 6}, {2, 8}}, ball("#1e2430"))}.at(
            camera.at({-160, deskBox.top, 758})),
        Node{contactShadow(Radii{12, 1.5}), rect({-11, -2.2, 22, 2.2}, face("#6a4a2a"))}.at(
            camera.at({-90, deskBox.top, 752})),
        line(segment(camera({-98, deskBox.top + 2.3, 752}), camera({-78, deskBox.top + 8, 752})), "#e8e0d0",
             1.1),
        fill(polygon({camera({-50, deskBox.top + .5, 768}), camera({-22, deskBox.top + .5, 770}),
                      camera({-24, deskBox.top + .5, 786}), camera({-52, deskBox.top + .5, 784})}),
             paper),
        Node{contactShadow(Radii{3, 1}), rect({-2, -7, 4, 7}, tube("#e8dcc0"))}.at(
            camera.at({-30, deskBox.top, 786}))};
}

Node coin() {
    // Worn copper lying flat; its rim catches the storm light and one bright point of it.
    return {contactShadow(Radii{2.4, .6}),
            oval({0, -.3}, {2.4, .8}, "#4a2a14"),
            oval({0, -.6}, {2.4, .8}, metal("#c87a44", downwards)),
            ovalLine({0, -.6}, {1.7, .5}, "#7a4020", .3),
            line(Path(Point{-2.2, -.8}).curveTo({-1.4, -1.4}, {.2, -1.5}), "#ffe0b8", .25).opacity(.6),
            glow({-1, -1.1}, {1, .5}, "#fff4e0", .9).screened()};
}

Node spool() {
    // Wound tight with pale line: its turns show as fine rings, their sheen down the lit side.
    Node turns;
    for (double y = -4.6; y < -1.2; y += .7)
        turns += line(segment({-2.6, y}, {2.6, y + .2}), "#8a8270", .18);
    return {contactShadow(Radii{3.4, 1}),
            rect({-3.4, -1, 6.8, 1}, face("#8a6038")),
            rect({-2.6, -5, 5.2, 4}, tube("#ece4cc")),
            turns,
            line(segment({-1.6, -4.8}, {-1.6, -1.2}), "#fffaf0", .5).opacity(.8),
            rect({-3.4, -6, 6.8, 1}, face("#9a7048")),
            oval({0, -6}, {3.4, .6}, "#b08a5a")};
}

Point coinOnStage() {
    return camera(coinAt);
}

Point spoolOnStage() {
    return camera({spoolAt.x, spoolAt.y + 3, spoolAt.z});
}

Node knife() {
    // Lying open: a bone handle with brass bolsters, the blade pointing right. In centimetres.
    return {rect({-9, -1.3, 10, 2.6}, tube("#e8dcc0", downwards), 1.3),
            rect({-9.4, -1.4, 1.2, 2.8}, metal(brass, downwards)),
            rect({.2, -1.4, 1.2, 2.8}, metal(brass, downwards)),
            fill(Path("M1.4 -1 L10 -1 L13 .2 L10 1 L1.4 1Z"), metal("#c8d0d4", downwards))};
}

Node logs();
Node kettle();

namespace {

Node grateBars(Rect door) {
    Node bars;
    for (double share = .2; share < .9; share += .2)
        bars += line(segment(door.point(share, .05), door.point(share, .95)), "#1a1412", 1.6);
    return bars;
}

} // namespace

Node stove() {
    const Rect f = frontOf(stoveBox);
    const Point pipeFoot = camera({(stoveBox.left + stoveBox.right) / 2, stoveBox.top, 777});
    const Point pipeTop = camera({(stoveBox.left + stoveBox.right) / 2, ceilingY, 777});
    const double pipe = f.width * .22;
    // The lamp, low and to the right, throws the stove's shadow up the wall to its left.
    const Node wallShadow =
        fill(polygon({f.point(0, 1), f.point(0, 0), f.point(-.35, -.1), f.point(-.4, 1)}), "#0a0806")
            .opacity(.45)
            .filtered(blur(5));
    return {
        wallShadow, contactShadow(Radii{f.width * .6, 6}).at(f.centre().x, f.bottom()),
        rect({pipeTop.x - pipe / 2, pipeTop.y, pipe, pipeFoot.y - pipeTop.y}, tube("#3a3836")),
        line(segment({pipeTop.x - pipe / 2, (pipeTop.y + pipeFoot.y) / 2},
                     {pipeTop.x + pipe / 2, (pipeTop.y + pipeFoot.y) / 2}),
             "#1a1818", 2),
        camera.recedingFaces(stoveBox, "#3e3c3a"), block(f, "#34302e"),
        // Its door ajar on a low fire: embers glowing through the grate's bars.
        rect({f.x + f.width * .2, f.y + f.height * .3, f.width * .6, f.height * .4},
             radial({{0, "#ffd070"}, {.45, "#e8702a"}, {1, "#3a120a"}}, {.centre = {.5, .75}}), 2),
        grateBars({f.x + f.width * .2, f.y + f.height * .3, f.width * .6, f.height * .4}),
        rectLine({f.x + f.width * .2, f.y + f.height * .3, f.width * .6, f.height * .4}, "#5a5450", 1.4, 2),
        glow(f.point(.5, .75), {f.width * .5, f.height * .25}, "#ff8a3a", .45),
        carved(reedBundle({f.x + f.width * .05, f.y + 2, f.width * .9, f.height * .14}, "#4a4644", 9, false),
               .5),
        kettle(), logs()};
}

Node logs() {
    // Split logs stacked against the wall beside the stove, their ends pale.
    Node pile;
    const double s = camera.focalLength / 770;
    int i = 0;
    for (double y : {6.0, 6.0, 6.0, 17.0, 17.0, 28.0})
        for (double x : {i < 3 ? -24.0 + 12 * i : i < 5 ? -18.0 + 12 * (i - 3) : -12.0}) {
            const Point end = camera({14 + x, y, 770});
            pile += Node{dot(end, 6 * s, radial({{0, "#c8a070"}, {.7, "#9a7040"}, {1, "#5a3a20"}})),
                         ovalLine(end, {3 * s}, "#7a5030", .5)};
            ++i;
        }
    return Node{contactShadow(Radii{28 * s, 5 * s}).at(camera({8, 0, 770})), pile};
}

Node kettle() {
    const Point top = camera({80, stoveBox.top, 776});
    const double s = camera.focalLength / 776;
    return Node{turned({{9, 0}, {11, 6}, {8, 14}, {3, 16}, {2, 18}}, metal("#3a3834")),
                line(Path("M-8 -14 C-6 -26 6 -26 8 -14"), "#2a2826", 1.4),
                line(Path("M9 -6 L17 -13"), "#3a3834", 2.4)}
        .scaled(s)
        .at(top);
}

Node cushion() {
    // A plump cushion of faded rust wool: a deep side band, piped edges, two tufts, tassels at the corners.
    const Point c = camera(cushionMiddle);
    const double s = camera.focalLength / cushionMiddle.z;
    const Radii top{46 * s, 12 * s};
    const Point lid = c + Point{0, -9 * s};
    Node drawn{
        contactShadow(Radii{50 * s, 7 * s}).at(c),
        // The side band, dark where it turns under.
        fill(Path(lid + Point{-top.x, 0})
                 .lineTo(c + Point{-top.x * .96, -2 * s})
                 .curveTo(c + Point{-top.x * .6, top.y * .9}, c + Point{top.x * .6, top.y * .9})
                 .curveTo(c + Point{top.x, top.y * .2}, c + Point{top.x * .96, -2 * s})
                 .lineTo(lid + Point{top.x, 0})
                 .close(),
             linear({{0, "#7a3424"}, {1, "#3a160e"}}, downwards)),
        oval(lid, top, radial({{0, "#b05a3c"}, {.6, "#8a3e2a"}, {1, "#5a2418"}}, {.centre = {.4, .35}})),
        ovalLine(lid, top, "#d8a060", 1.2).opacity(.7),
        ovalLine(lid + Point{0, 1}, top, "#2a100a", .8).opacity(.6)};
    for (double dx : {-18.0, 18.0})
        drawn += Node{dot(lid + Point{dx * s, 0}, 1.8 * s, ball("#c89048")),
                      glow(lid + Point{dx * s, 0}, {6 * s, 2.4 * s}, "#3a140c", .5)};
    for (double side : {-1.0, 1.0}) {
        const Point corner = lid + Point{side * top.x * .98, 1.5 * s};
        drawn += line(
            Path(corner).curveTo(corner + Point{side * 2 * s, 4 * s}, corner + Point{side * 3 * s, 8 * s}),
            "#d8a048", 2.2 * s);
        drawn += line(segment(corner + Point{side * 2.4 * s, 7 * s}, corner + Point{side * 3.6 * s, 12 * s}),
                      "#c08a3a", 1.4 * s)
                     .opacity(.9);
    }
    return drawn;
}

Point cushionOnStage() {
    return camera({cushionMiddle.x, 12, cushionMiddle.z});
}

Node key() {
    // A brass key on a frayed red ribbon, in centimetres, lying level.
    return Node{line(Path("M-8 0 C-12 -3 -14 2 -17 -1"), "#a03028", 1.2),
                ovalLine({-5, 0}, {2.4, 2}, metal(brass, downwards), 1.2),
                rect({-2.6, -.6, 9, 1.2}, metal(brass, downwards)), rect({4.5, .6, 1, 2}, metal(brass)),
                rect({6, .6, .8, 1.4}, metal(brass))}
        .scaled(1.4);
}

Node cat(bool eating, bool withFish) {
    const double s = 1.35 * camera.focalLength / cushionMiddle.z;
    const Point c = camera({cushionMiddle.x, 14, cushionMiddle.z});
    const Colour fur = "#1a1518", coat = "#2a2226";
    // The storm catches his back from the left in cold blue, the lamp his flank from the right in amber.
    const Paint body = radial({{0, "#2e2a36"}, {.7, coat}, {1, fur}}, {.centre = {.4, .3}, .radius = .6});
    if (!eating) {
        // Curled nose to tail on the key, one eye half open, a paw over the key's shaft.
        return Node{
            fill("M-20 2 C-24 -8 -14 -17 0 -17 C14 -17 24 -10 24 0 C24 6 16 8 0 8 C-12 8 -18 7 -20 2Z", body),
            line("M22 2 C26 8 10 11 -6 10 C-16 9 -22 8 -26 6", fur, 4.5),
            line("M22 2 C26 8 10 11 -6 10", "#3a3646", .8).opacity(.6),
            fill("M-27 -2 C-28 -9 -22 -12 -17 -11 C-12 -10 -10 -5 -11 -1 C-12 4 -18 6 -22 5 C-26 4 -27 1 -27 "
                 "-2Z",
                 fur),
            fill("M-25 -8 L-26.5 -16 L-20 -11Z M-18 -11 L-14.5 -17.5 L-12.5 -9.5Z", fur),
            fill("M-24.6 -9.5 L-25.4 -14 L-22 -11Z", "#5a3038").opacity(.6),
            fill("M-14 6 C-18 7 -24 8 -28 7 C-30 6 -29 4 -26 4 L-16 4Z", coat),
            line("M-23.5 -3.2 C-22.4 -4.2 -20.6 -4.2 -19.4 -3.2", "#e0b838", 1),
            line("M-16 -12 C-8 -17 6 -18 16 -13", "#7a8cb0", 1.1).opacity(.55),
            line("M21 -7 C24 -3 24 2 20 5", "#c88a48", 1.2).opacity(.55),
            line("M-6 -10 C-2 -12 2 -12 6 -11 M4 -4 C8 -6 12 -6 15 -4 M-10 -2 C-6 -4 -2 -4 1 -3", "#34303e",
                 .6)
                .opacity(.8),
            line("M-27 0 L-32 -1 M-27 1 L-32 2", "#8a8a90", .25).opacity(.7),
            // The stove's glow catches the fur of his head and shoulder, and the tail wrapped round his paws.
            Node{line("M-26.5 -6 C-27.5 -2 -26 3 -22 5", "#ff8a40", 2.2).opacity(.55),
                 line("M-16 -12 C-20 -8 -21 -2 -17 4", "#e0703a", 2).opacity(.3),
                 line("M20 4 C12 9 -2 10 -14 8.6 C-19 8 -24 7.5 -27 6", "#c8602a", 1.8).opacity(.45)}
                .filtered(blur(.8)),
            line("M-26.5 -6 C-27.5 -2 -26 3 -22 5", "#ffc080", .8).opacity(.8),
            line("M-25.5 -9 L-26 -14.5 M-18.5 -11.5 L-15 -17", "#ffb070", .7).opacity(.7),
            line("M-12 -12 C-16 -8 -17 -2 -14 3", "#ff9a50", .8).opacity(.5),
            line("M20 4 C12 9 -2 10 -14 8.6 C-19 8 -24 7.5 -27 6", "#e8884a", .8).opacity(.7),
            // Single hairs standing out of his ruff, lit against the fire.
            line("M-27 -4 l-1.6 -.6 M-27.2 -1 l-1.8 .2 M-26.6 2 l-1.6 .8 M-15 -13 l-.6 -1.6 M-10 -15.6 l-.2 "
                 "-1.6",
                 "#ffb070", .35)
                .opacity(.8),
            // Fur laid in soft tufts over his flank.
            line("M-4 -14 l2 -1.2 M3 -15 l2 -.8 M10 -13 l2 -.4 M-8 -6 l2 -1 M8 -8 l2.4 -.6 M14 -6 l2 -.2 M0 "
                 "2 l2.4 "
                 "-.4 M10 1 l2 0",
                 "#5a5068", .5)
                .opacity(.3)}
            .scaled(s)
            .at(c);
    }
    // Off the cushion towards the stove, head down over the fish, tail up.
    const Point e = camera({cushionMiddle.x - 60, 0, cushionMiddle.z - 20});
    return Node{
        contactShadow(Radii{26, 5}),
        line("M-9 -10 L-10 0 M-4 -10 L-4.5 0 M12 -10 L13 0 M17 -11 L18.5 0", fur, 3.4),
        fill("M-12 -18 C-6 -23 10 -23 18 -19 C23 -16 22 -10 18 -8 L-10 -8 C-14 -10 -14 -16 -12 -18Z", body),
        line("M19 -16 C28 -22 30 -32 24 -38 C22 -40 20 -38 22 -36", fur, 3),
        fill("M-11 -17 C-16 -14 -20 -10 -24 -8 C-28 -6 -28 -1 -24 0 C-20 1 -16 -2 -13 -7Z", fur),
        fill("M-21 -8.5 L-22.5 -14.5 L-18 -10.5Z M-17 -11.5 L-15.5 -17 L-13 -12Z", fur),
        line("M-10 -19 C-2 -23 8 -23 16 -20", "#7a8cb0", 1).opacity(.55),
        line("M20 -17 C22 -14 22 -11 19 -9", "#c88a48", 1).opacity(.55),
        withFish ? Node{fill("M-34 -1 C-30 -4 -22 -4 -19 -1.5 L-15 -4 L-15.5 -1 L-15 2 L-19 .5 C-22 3 -30 2 "
                             "-34 -1Z",
                             linear({{0, "#d8e0e8"}, {1, "#6a7a88"}})),
                        dot({-31.5, -1.4}, .6, ink)}
                 : Node{}}
        .scaled(s)
        .at(e);
}

Node lureBoard() {
    const Rect r = lureBoardOnStage();
    Random random("lures");
    Node board{Node{rect(r, face("#6a4a2c"), 2)}.filtered(
                   castShadow({.offset = {3, 4}, .softness = 3, .strength = .6})),
               rectLine(r.inset(2), "#3a2414", 1.4, 1),
               line(segment(r.point(.5, -.12), r.point(.2, 0)), "#2a2a28", .6),
               line(segment(r.point(.5, -.12), r.point(.8, 0)), "#2a2a28", .6),
               dot(r.point(.5, -.12), 1.4, ball(brass))};
    // Carved lures on pegs: little fish, a frog, a beetle, a mouse, a wasp, an eel, painted and worn.
    const Colour paints[] = {"#c05a30", "#d8b040", "#4a8a70", "#8a3a48", "#3a6a9a", "#b0a090"};
    const char* shapes[] = {
        "M-5 0 C-3 -2.4 2 -2.4 3.4 -.4 L5.4 -2 L5 0 L5.4 2 L3.4 .4 C2 2.4 -3 2.4 -5 0Z",
        "M-3 -2 C-1 -3 1 -3 3 -2 L4.6 -3 L4 0 L4.6 3 L3 2 C1 3 -1 3 -3 2 L-4.6 3 L-4 0 L-4.6 -3Z",
        "M-3.6 0 C-3.6 -2.6 3.6 -2.6 3.6 0 C3.6 2.6 -3.6 2.6 -3.6 0Z M-4.6 -1 L-3 0 L-4.6 1Z",
        "M-4 1 C-4 -2 2 -3 4 0 C2 1.8 -2 2 -4 1Z M4 0 C5 1 6 1 7 .4",
        "M-3 0 C-3 -1.6 3 -1.6 3 0 C3 1.6 -3 1.6 -3 0Z M-1 -1 L-2 -3.4 L1 -1Z M1 -1 L2 -3.4 L2.4 -.6Z",
        "M-6 0 C-4 -1.6 -1 1.4 1 0 C3 -1.4 5 1 6.4 0 C5 1.8 3 .4 1 1.6 C-1 2.8 -4 1 -6 0Z"};
    for (int i = 0; i < 12; ++i) {
        const Point p = r.point(.14 + (i % 4) * .24, .22 + (i / 4) * .28);
        const Colour paint = paints[(i * 5) % 6];
        board += dot(p + Point{0, -4}, .8, "#2a2018");
        board += line(segment(p + Point{0, -4}, p + Point{0, -2}), "#8a8a8a", .3);
        board += Node{fill(Path(shapes[i % 6]), face(paint)), dot({-2.4, -.6}, .45, ink),
                      line(Path("M3 1 C4 3 2.4 4 1.6 3"), "#a0a0a8", .3)}
                     .rotated(random.spread(16))
                     .filtered(castShadow({.offset = {.6, .8}, .softness = .4, .strength = .6}))
                     .at(p);
    }
    return board;
}

Rect lureBoardOnStage() {
    const Point a = camera({lureBoardOnWall.x, lureBoardOnWall.y + lureBoardOnWall.height, backZ - 2});
    const Point b = camera({lureBoardOnWall.x + lureBoardOnWall.width, lureBoardOnWall.y, backZ - 2});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Rect storeDoorOnStage() {
    const Point a = camera({storeLeft - 12, storeHeight + 12, backZ}),
                b = camera({storeRight + 12, 0, backZ});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Node storeBeyond() {
    // Half-dark under the eaves: shelves of stoneware jars, a basket.
    const Rect r = storeDoorOnStage().inset(8);
    Node room{rect(r, linear({{0, "#3a3028"}, {1, "#1a1410"}}))};
    for (double y : {.3, .62}) {
        room += rect({r.x, r.point(0, y).y, r.width, 3}, "#5a4430");
        for (double x = .12; x < .9; x += .2)
            room += turned({{5, 0}, {6, 6}, {4, 11}, {2.5, 12}}, ball("#a8604a")).at(r.point(x, y));
    }
    room += glow(r.point(.8, .1), {20, 30}, "#8a90a0", .5);
    return room;
}

namespace {

/// The store door's lintel, carved with bulrushes leaning in pairs towards a bound sheaf at its middle.
Node storeLintel(const Plane& wall, Rect lintel) {
    Node rushes;
    const double mid = lintel.width / 2;
    for (double x = 8; x < lintel.width - 4; x += 12) {
        const double lean = x < mid ? 70 : -70;
        if (std::abs(x - mid) < 8)
            continue;
        rushes += bulrush(12, 1.8, tone(weatheredOak, .3), "#3a2410").rotated(lean).at(x, lintel.height - 3);
    }
    rushes += reedBundle({mid - 5, 1, 10, lintel.height - 2}, tone(weatheredOak, .3), 4, false);
    return projected(carved(Node{rushes}.at(lintel.x, lintel.y), .8), lintel, wall, 6);
}

} // namespace

Node storeDoor(double degrees) {
    const double width = storeRight - storeLeft;
    Random random("store door");
    Node outside;
    for (double x = 0; x < width; x += 20)
        outside += rect({x, -storeHeight, 20, storeHeight}, face(tone("#7a5a3a", random.spread(.1))));
    for (double x = 20; x < width; x += 20)
        outside += line(segment({x, 0}, {x, -storeHeight}), "#24160c", 1.2);
    // A diagonal brace between the ledges, its edges chamfered.
    outside += fill(polygon({{4, -44}, {width - 4, -160}, {width - 4, -146}, {4, -30}}), face("#5a3e26"));
    outside += line(segment({4, -30}, {width - 4, -146}), "#1e120a", 1.2);
    outside += line(segment({4, -44}, {width - 4, -160}), "#a07a50", .6).opacity(.6);
    // Strap hinges forged from the hanging edge, each ending in a bulrush head, with their knuckles.
    for (double y : {-175.0, -35.0}) {
        outside += rect({16, y - 5, width - 16, 10}, metal("#2e2a28", downwards), 1);
        outside += fill(Path(Point{18, y - 6})
                            .curveTo({8, y - 8}, {2, y - 3}, {2, y})
                            .curveTo({2, y + 3}, {8, y + 8}, {18, y + 6})
                            .close(),
                        metal("#2e2a28", downwards));
        outside += line(segment({2, y}, {-2, y}), "#2e2a28", 1.6);
        outside += rect({width - 6, y - 8, 6, 16}, metal("#3a3632"), 2);
        for (double x = 26; x < width - 8; x += 20)
            outside += dot({x, y}, 1.8, ball("#6a6460"));
    }
    // The iron lock plate, its edge cut in a wave of reeds, riveted at the corners; a ring pull beside it.
    outside += fill(Path(Point{7, -118})
                        .curveTo({12, -121}, {28, -121}, {33, -118})
                        .lineTo({33, -76})
                        .curveTo({28, -73}, {12, -73}, {7, -76})
                        .close(),
                    metal("#4a4440", downwards));
    outside +=
        line(Path(Point{9, -116}).curveTo({14, -119}, {26, -119}, {31, -116}), "#8a847a", .6).opacity(.7);
    for (const Point& rivet : {Point{10, -114}, Point{30, -114}, Point{10, -79}, Point{30, -79}})
        outside += dot(rivet, 1.4, ball("#8a847c"));
    outside += fill(Path("M-1.6 0 A1.6 1.6 0 1 1 1.6 0 L1 5 H-1Z"), "#0a0806").scaled(2.4).at(20, -102);
    outside += ovalLine({20, -86}, {4.5, 5.5}, metal("#5a5450", downwards), 1.8);
    outside += dot({20, -91.5}, 1.8, ball("#6a6460"));
    // It hangs on its right edge and swings in, away from the eye.
    const Leaf leaf{
        {-width, -storeHeight, width, storeHeight},
        5,
        Node{outside}.filtered(grain({.frequency = {.5, .03}, .strength = .3, .octaves = 2})).at(-width, 0),
        rect({-width, -storeHeight, width, storeHeight}, "#4a3424"),
        "#2a1a10"};
    const Plane wall = camera.front(backZ);
    return {
        fill(wall(Path(Rect{storeLeft, -storeHeight, width, storeHeight})), "#0e0a08"),
        reedPost(wall, {storeLeft - 12, -storeHeight - 12, 12, storeHeight + 12}, weatheredOak),
        reedPost(wall, {storeRight, -storeHeight - 12, 12, storeHeight + 12}, weatheredOak),
        fill(wall(Path(Rect{storeLeft - 16, -storeHeight - 14, width + 32, 14})), tone(weatheredOak, -.1)),
        storeLintel(wall, {storeLeft - 16, -storeHeight - 14, width + 32, 14}),
        degrees > 1 ? storeBeyond() : Node{},
        swungDoor(camera, leaf, {storeRight, 0, backZ}, -degrees)
            .clipped(wall(Path(Rect{storeLeft, -storeHeight, width, storeHeight})))};
}

Node table() {
    const Box top{tableBox.left, tableBox.right, tableBox.top - 6,
                  tableBox.top,  tableBox.front, tableBox.back};
    const Rect f = frontOf(top);
    Node drawn;
    for (double z : {tableBox.back - 8, tableBox.front + 6})
        for (double x : {tableBox.left + 10, 330.0}) {
            const Point a = camera({x, tableBox.top - 6, z}), b = camera({x, 0, z});
            drawn += contactShadow(Radii{14, 4}).at(b);
            drawn += reedLeg(a, b, z > 290 ? tone(weatheredOak, -.35) : tone(weatheredOak, -.1));
        }
    const Rect apron = frontOf(
        {tableBox.left + 6, tableBox.right, tableBox.top - 18, tableBox.top - 6, tableBox.front + 4, 0});
    drawn += block(apron, tone(weatheredOak, -.25));
    drawn += camera.recedingFaces(top, tone(weatheredOak, .2)).filtered(lyingWood());
    drawn += block(f, tone(weatheredOak, .0));
    // The top's long boards, and rings where mugs stood.
    const Plane surface = camera.level(tableBox.top);
    for (double z = tableBox.front + 20; z < tableBox.back; z += 20)
        drawn += line(surface(segment({tableBox.left, z}, {tableBox.right, z})), "#3a2614", .9);
    drawn += line(surface(ring({120, 300}, {9, 9})), "#4a3018", .8).opacity(.5);
    drawn += line(surface(ring({300, 262}, {8, 8})), "#4a3018", .8).opacity(.5);
    return drawn;
}

Node bench() {
    const Box seat{tableBox.left + 30, tableBox.right, 40, 46, 196, 220};
    const Rect f = frontOf(seat);
    const Point endTop = camera({seat.left, seat.top, seat.front}),
                endFoot = camera({seat.left, 0, seat.front});
    const Rect end{endTop.x - 6, endTop.y - 4, 30, endFoot.y - endTop.y + 4};
    Node rushes;
    for (double share : {.25, .5, .75})
        rushes += bulrush(end.height * .85, 2.4, weatheredOak, "#3a2412")
                      .rotated((share - .5) * 30)
                      .at(end.point(share, .98));
    return {contactShadow(Radii{60, 10}).at(endFoot + Point{60, 0}),
            camera.recedingFaces(seat, tone(weatheredOak, .1)), block(f, tone(weatheredOak, -.05)),
            block(end, tone(weatheredOak, -.15)), carved(rushes, 1.2).clipped(Path(end))};
}

Point lampOnStage() {
    return camera({lampFoot.x, lampFoot.y + 30, lampFoot.z});
}

Node lamp() {
    // A brass oil lamp with a glass chimney, in centimetres from its foot.
    Node body{
        contactShadow(Radii{10, 2}),
        turned({{8, 0}, {8, 1.5}, {3, 3}, {2, 10}, {6, 14}, {7, 18}, {3, 21}, {3, 23}}, metal("#d8a048")),
        turned({{3.5, 23}, {5, 28}, {3, 34}, {2.4, 44}}, radial({{0, "#fff0c8", .3}, {1, "#ffe0a0", .15}})),
        line(segment({-2, -26}, {-1.6, -42}), white, .5).opacity(.6)};
    return body.at(camera.at(lampFoot));
}

Node lampFlame() {
    const Point at = camera({lampFoot.x, lampFoot.y + 25, lampFoot.z});
    return {glow(at + Point{0, -6}, {140, 120}, lampAmber, .35),
            glow(at + Point{0, -4}, {30, 34}, "#ffd890", .8), flame().scaled(.9).at(at)};
}

Rect netOnStage() {
    const Point a = camera({netX - 42, ceilingY - 26, netBeamZ}), b = camera({netX + 42, 150, netBeamZ});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

Node netMesh(const Path& outline, Rect bounds, double pitch, Colour cord) {
    // Diamond meshes of tarred cord, knotted where they cross.
    Path mesh;
    for (double d = -bounds.height; d < bounds.width + bounds.height; d += pitch) {
        mesh.moveTo({bounds.x + d, bounds.y}).lineTo({bounds.x + d - bounds.height * .8, bounds.bottom()});
        mesh.moveTo({bounds.x + d, bounds.y}).lineTo({bounds.x + d + bounds.height * .8, bounds.bottom()});
    }
    return line(mesh, cord, pitch * .09).opacity(.75).clipped(outline);
}

Node hangingNet() {
    // Bundled in heavy tarred folds under the beam, lashed at the neck and again round its belly by a knotted
    // cord; cork floats and lead weights hang out of the bunched hem.
    const Rect r = netOnStage();
    const Colour tarred = "#4a3622", cord = "#2a1c10", lit = "#a08458";
    const Point neck = r.point(.5, .12);
    Node net{line(segment(camera({netX, ceilingY - 26, netBeamZ}), r.point(.5, 0)), "#6a5a3a", 2.4)};
    const double hems[] = {-.02, .16, .34, .52, .7, .86, 1.02};
    const double drops[] = {.9, 1.0, .94, 1.02, .92, .98, .9};
    Path whole(neck);
    whole.curveTo(r.point(-.1, .35), r.point(-.02, 1))
        .lineTo(r.point(1.02, 1))
        .curveTo(r.point(1.1, .35), neck)
        .close();
    // The bundle's dark body, so no light shows between the folds.
    Node folds{fill(whole, linear({{0, "#2a1e14"}, {.5, "#3a2a1a"}, {1, "#1e140c"}}, rightwards))};
    for (int i = 0; i + 1 < 7; ++i) {
        const Point a = r.point(hems[i], drops[i]), b = r.point(hems[i + 1], drops[i + 1]);
        // Each fold bellies out below the tie, pinches at the lashing and spreads again at the hem.
        const double mid = (hems[i] + hems[i + 1]) / 2, bulge = (mid - .5) * .5;
        const Path fold =
            Path(neck + Point{(i - 3) * 1.4, 0})
                .curveTo(r.point(mid + bulge * 1.4 - .08, .3), r.point(mid + bulge * .4 - .06, .46))
                .curveTo(r.point(hems[i] + bulge, .7), a)
                .curveTo(between(a, b) + Point{0, 7}, b)
                .curveTo(r.point(hems[i + 1] + bulge, .7), r.point(mid + bulge * .4 + .06, .46))
                .curveTo(r.point(mid + bulge * 1.4 + .08, .3), neck + Point{(i - 2) * 1.4, 0})
                .close();
        // Storm light on the left folds, the lamp's warmth on the right, the hollows between them deep.
        const Colour shade = tone(tarred, i % 2 ? -.2 : .1);
        folds += fill(fold, linear({{0, tone(shade, -.35)}, {.5, shade}, {1, tone(shade, -.4)}}, rightwards));
        folds += netMesh(fold, r.inset(-20), 4.2 + (i % 2) * .8, cord);
        folds += line(Path(neck + Point{(i - 2.5) * 1.4, 2})
                          .curveTo(r.point(mid + bulge * .9, .34), r.point(mid + bulge * .6, .7)),
                      i < 3 ? "#8a9ab0" : lit, .7)
                     .opacity(.25);
    }
    net += Node{folds}.filtered(castShadow({.offset = {10, 12}, .softness = 6, .strength = .5}));
    net += netMesh(whole, r.inset(-20), 7, "#7a6444").opacity(.35);
    // Floats and weights tangled in the hem, a few hanging lower on their lines.
    Random random("net hem");
    for (double x = .02; x < 1.0; x += .12) {
        const double y = .88 + random.between(0, .1);
        const Point f = r.point(x, y);
        net += line(segment(r.point(x, y - .06), f), cord, .8);
        net += Node{oval(f, {4.6, 3},
                         radial({{0, "#e0a860"}, {.7, "#a8682e"}, {1, "#5a3418"}}, {.centre = {.35, .3}})),
                    ovalLine(f, {4.6, 3}, "#3a2010", .5)};
        net += dot(r.point(x + .06, y + .07), 2.4, ball("#5a5a62"));
    }
    // The knotted cord: wrapped round the neck, down to a second lashing, its loose end hanging.
    const Point belly = r.point(.5, .46);
    for (double dy : {-4.0, -1.0, 2.0, 5.0})
        net += line(Path(neck + Point{-8, dy}).curveTo(neck + Point{0, dy + 2.5}, neck + Point{8, dy}),
                    "#b89a62", 2);
    net += dot(neck + Point{4, 9}, 4.5, ball("#b89a62"));
    net +=
        line(Path(neck + Point{4, 12}).curveTo(neck + Point{14, 30}, belly + Point{14, -10}), "#a08a58", 1.6);
    for (double dy : {-2.5, 1.0})
        net += line(Path(belly + Point{-r.width * .42, dy})
                        .curveTo(belly + Point{0, dy + 5}, belly + Point{r.width * .42, dy}),
                    "#b89a62", 2);
    net += dot(belly + Point{r.width * .3, 3}, 3.6, ball("#b89a62"));
    net += line(Path(belly + Point{r.width * .3, 6})
                    .curveTo(belly + Point{r.width * .36, 18}, belly + Point{r.width * .3, 30}),
                "#a08a58", 1.5);
    return net;
}

Node rodBag() {
    // In centimetres, lying level: a long canvas tube laced shut at one end.
    return {Node{rect({-60, -5, 120, 10}, tube("#b0a070", downwards), 5)}.filtered(
                grain({.frequency = {.8, .8}, .strength = .2})),
            line(segment({-54, -5}, {-54, 5}), "#5a4a2a", 1.4),
            line(segment({-48, -5}, {-48, 5}), "#5a4a2a", 1.4),
            line(Path("M-60 -2 L-56 2 L-52 -2 L-48 2"), "#3a2a18", .6)};
}

} // namespace level4::art::hall

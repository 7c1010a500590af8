// The keeper's furniture: the desk and the lamp over it, the fuse holder, the locker, the strongbox, the
// document tube and the clutter by the window. Each is drawn where it stands, through the room's camera.
#include "art/level2/office/office.h"
#include "art/level_kit/movement.h"

namespace level2::art::office {
namespace {

// drawerFront paints with varnish wherever it is called, so the cupboard in filingCabinet gets
// drawers in the desk's colour although its own boards are toned pine. Changing varnish alters
// both pieces.
constexpr Colour varnish = "#64402a", leather = "#2f5040", porcelain = "#e8e2d2";

/// A box's front, drawn in (x, -height) at its front, with its receding faces.
Node solid(Box box, const Paint& front, Colour sides) {
    const Plane face = camera.front(box.front);
    // Heights grow upwards but drawn y grows downwards, so the front starts at -top and runs down
    // by top - bottom: a box from 58 to 66 starts at -66 and is 8 tall. The front is painted after
    // the receding faces so that it covers their near edges.
    return {
        camera.recedingFaces(box, sides),
        shape(face(Path(Rect{box.left, -box.top, box.right - box.left, box.top - box.bottom})), front, .9)};
}

// Takes an area whose y is minus the height, the same convention as solid, and returns its outline
// as seen on the upright plane at depth z.
Path onFront(double z, Rect area) {
    return camera.front(z)(Path(area));
}

// One tint is drawn from random per call, so adding, removing or reordering drawers changes the
// tint of those drawn later from the same generator.
Node drawerFront(double z, Rect area, Random& random) {
    // The camera wants height upwards, so the centre's y is negated back: an area of {202, -86,
    // 80, 20} has its centre at y -76, which is height 76. The result is a point in the picture,
    // so the offset of the dark dot below is not measured in room units as the brass pull is.
    const Point pull = camera({area.centre().x, -area.centre().y, z});
    return {
        shape(onFront(z, area), face(tone(varnish, random.between(-.1, .08))), .8),
        line(onFront(z, area.inset(1.5)), tone(varnish, .35), .6).opacity(.5),
        fill(camera.front(z)(Path(Rect{area.centre().x - 5, area.centre().y - 1.2, 10, 2.6})), metal(brass)),
        dot(pull + Point{0, 2}, 1.2, black).opacity(.5)};
}

// The knee hole is painted first and the boxes are set round it. It spans x -40 to 18, and those
// two numbers come back as the inner edges of both pedestals and the ends of the band above, so
// they have to move together.
Node deskBody() {
    Random random("office desk");
    const double z = desk.front;
    Node body{
        // The knee hole: its back panel and floor in shadow.
        fill(camera.front(desk.back - 4)(Path(Rect{-40, -66, 58, 66})), "#2a1a10"),
        camera.recedingFaces({-40, -38, 0, 66, z, desk.back - 4}, "#4a3020"),
        camera.recedingFaces({16, 18, 0, 66, z, desk.back - 4}, "#4a3020"),
        solid({desk.left, -40, 0, 66, z, desk.back}, face(varnish), varnish),
        solid({18, desk.right, 0, 66, z, desk.back}, face(varnish), varnish),
        solid({-40, 18, 58, 66, z, desk.back}, face(varnish), varnish),
        // The top overhangs, with a worn front edge.
        solid({desk.left - 3, desk.right + 3, 66, desk.top, z - 3, desk.back},
              linear({{0, tone(varnish, .3)}, {1, tone(varnish, -.3)}}), tone(varnish, .1)),
    };
    // Drawers 17 tall at a spacing of 20 leave gaps of 3: they cover heights 60 to 43, 40 to 23
    // and 20 to 3. Each row draws its left tint before its right one.
    for (double top : {60., 40., 20.}) {
        body += drawerFront(z, {desk.left + 4, -top, 52, 17}, random);
        body += drawerFront(z, {22, -top, 54, 17}, random);
    }
    // The shallow middle drawer fills heights 64 to 59 inside the band from 58 to 66, and runs
    // from x -36 to 14, four units in from either end of the band.
    body += drawerFront(z, {-36, -64, 50, 5}, random);
    // The filter goes over the finished group, so one run of grain crosses the boards and drawers
    // together.
    return body.filtered(uprightWood());
}

/// What lies on the desk: the blotter, ledgers, the ink, a mug, loose papers.
Node deskTop() {
    Random random("office desk top");
    // Points on this plane are (x, z), not (x, -height). It floats .2 above the desk so that
    // sheets lie on the board rather than in it; the spectacles use .3 to rest above the blotter
    // in turn.
    const Plane top = camera.level(desk.top + .2);
    Node things{
        fill(top(Path(Rect{-60, 478, 70, 44})), face(leather)).stroked(ink, .6),
        fill(top(Path(Rect{-58, 480, 66, 40})), "#d8cda8").opacity(.35),
        fill(top(polygon({{-86, 500}, {-62, 496}, {-58, 520}, {-84, 526}})), "#e4d6a8").stroked(ink, .4),
        fill(top(polygon({{14, 492}, {40, 488}, {44, 512}, {18, 516}})), "#ddd0a0").stroked(ink, .4),
    };
    // Letters and readings left where they fell, one over the other.
    things +=
        fill(top(polygon({{-52, 472}, {-28, 470}, {-26, 486}, {-50, 489}})), "#efe4c4").stroked(ink, .35);
    // Nothing here is sorted by depth: what is added later covers what came before. This sheet
    // therefore hides part of the previous one, and its lines of writing must follow it.
    things +=
        fill(top(polygon({{-40, 476}, {-16, 480}, {-20, 496}, {-44, 492}})), "#e2d2a4").stroked(ink, .35);
    for (double z : steps(480, 492, 3))
        things += line(top(segment({-38, z}, {-22, z + 2})), "#5a5060", .3).opacity(.7);
    // Ledgers stacked at the back, and a pencil.
    for (int index = 0; index < 3; ++index) {
        // Each ledger is 4.2 thick and starts where the last one ended, so the third fills 8.4 to
        // 12.6 above the desk. The shift of .8 to the right keeps the stack from looking like one
        // block.
        const Box ledger{-96.0 + index * .8,
                         -66.0 + index * .8,
                         desk.top + index * 4.2,
                         desk.top + (index + 1) * 4.2,
                         510,
                         536};
        things += solid(ledger, face(tone("#5a2a24", index * .12)), "#e0d0a0");
    }
    things += line(top(segment({-20, 486}, {4, 492})), tube("#c89a30"), 2.2);
    // The ink bottle and the mug.
    things += Node{contactShadow(6), fill(Path("M-5 0 V-7 H-2 V-10 H2 V-7 H5 V0Z"), tube("#1e2a3a"))}.at(
        camera.at({-10, desk.top, 520}));
    // Standing things are drawn about their foot, with y 0 at the base and negative y upwards,
    // then placed by camera.at. The handle's ring is centred at 8 with a half-width of 3, so it
    // reaches in to 5 and overlaps the mug's side at 6 without a gap.
    things += Node{contactShadow(7), fill(Path("M-6 0 V-11 H6 V0Z"), tube("#d0d6d0")),
                   ovalLine({8, -6}, {3, 4}, "#b0b6b0", 1.6), oval({0, -11}, {6, 1.6}, "#3a2010")}
                  .at(camera.at({70, desk.top, 520}));
    // The second mug, gone cold beside the telephone, its spoon in it.
    things += Node{contactShadow(6),
                   fill(Path("M-5 0 V-9 H5 V0Z"), tube("#e8e0c8")),
                   fill(Path("M-5 -9 H5 V-8 H-5Z"), "#2a5a8a"),
                   ovalLine({-6.6, -5}, {2.4, 3}, "#c8c0a8", 1.3),
                   oval({0, -9}, {5, 1.3}, "#4a2a14"),
                   line(segment({1, -9}, {4, -15}), metal("#b0b0a8"), .9)}
                  .at(camera.at({-58, desk.top, 508}));
    // A tin of pencils, and the keeper's pipe in its ashtray by the blotter.
    things += Node{contactShadow(5), fill(Path("M-4.5 0 V-10 H4.5 V0Z"), tube("#6a7a70")),
                   oval({0, -10}, {4.5, 1.2}, "#2a2420"),
                   line(Path("M-2 -10 L-3 -17 M0 -10 L1 -18 M2 -10 L3.6 -16"), "#c89a30", 1),
                   line(Path("M-1 -10 L-1.2 -15"), "#a02418", 1)}
                  .at(camera.at({-44, desk.top, 530}));
    things +=
        Node{oval({0, 0}, {7, 1.8}, metal("#8a8078")), oval({0, -.4}, {5, 1.2}, "#3a3430"),
             line(Path("M-3 -1 C2 -1 6 -2 9 -4"), "#2a1a10", 1.3), dot({-3, -1.4}, 1.8, tube("#4a2a18"))}
            .at(camera.at({24, desk.top, 528}));
    // Spectacles folded on the blotter.
    things += Node{ovalLine({-3, 0}, {2.6, 1.2}, "#2a2a2a", .5), ovalLine({3, 0}, {2.6, 1.2}, "#2a2a2a", .5),
                   line(Path("M-.4 0 H.4 M-5.6 0 L-8 1.4 M5.6 0 L8 1.4"), "#2a2a2a", .5)}
                  .at(camera.at({-24, desk.top + .3, 492}));
    return things;
}

// The sides lean out from a half-width of 15 at the foot to 18 at the rim, 34 up. The other parts
// are fitted to that outline by hand, so a new shape means new numbers for them too.
Node basket() {
    Node wicker{fill(Path("M-15 0 L-18 -34 H18 L15 0Z"), tube("#9a7a44")),
                oval({0, -34}, {18, 3.5}, "#2a1e12")};
    // The factor .84 follows the taper, since 15 / 18 is about .83: a stave at 16 on the rim meets
    // the floor at about 13.4.
    for (double x : steps(-16, 16, 4))
        wicker += line(segment({x * .84, -1}, {x, -33}), "#5a4020", .5).opacity(.6);
    for (double y : steps(-30, -4, 5))
        wicker += line(segment({-17, y}, {17, y}), "#c0a060", .4).opacity(.5);
    // The crumpled paper comes after the dark mouth and sits above the rim at -34, so the basket
    // looks full.
    wicker += {dot({-6, -36}, 6, ball("#e0d8c0")), dot({5, -37}, 5, ball("#d8ceb0"))};
    return Node{contactShadow({20, 5}), wicker}.at(camera.at({-170, 0, 512}));
}

} // namespace

Node deskAndChair() {
    // Painted in this order so that the desk stands on its shadow, the clutter covers the desk
    // top, and the basket lies over whatever it overlaps.
    return {contactShadow({100, 14}).at(camera.at({-10, 0, desk.front + 10})), deskBody(), deskTop(),
            basket()};
}

Node lampFitting() {
    const Point rose = camera({lampShade.x, ceiling, lampShade.z});
    const Placement rim = camera.at(lampShade);
    // The origin is the middle of the rim, which is the point lampShade names. The pale oval
    // follows the shade and covers its straight lower edge, giving it a round mouth.
    const Node shade{
        fill(Path("M-26 0 C-22 -8 -10 -17 -6 -19 H6 C10 -17 22 -8 26 0Z"), linear({{0, tone(lampGreen, .5)},
                                                                                   {.3, lampGreen},
                                                                                   {.7, tone(lampGreen, -.4)},
                                                                                   {1, tone(lampGreen, -.7)}},
                                                                                  rightwards))
            .stroked(ink, .5),
        line(Path("M-20 -6 C-14 -12 -6 -16 -4 -17"), "#b8e0b0", 1.2).opacity(.5),
        fill(Path("M-4 -19 V-25 H4 V-19Z"), metal(brass)),
        oval({0, 0}, {26, 3.6}, "#e8e0c8"),
        ovalLine({0, 0}, {26, 3.6}, tone(lampGreen, -.6), .8),
    };
    // The scale of 1.3 lifts the brass collar's top from 25 to 32.5 above the rim, and the cord's
    // lower end at 33 is matched to that. Change the scale or the collar and the 33 must change as
    // well.
    return {line(segment(rose, camera({lampShade.x, lampShade.y + 33, lampShade.z})), "#1a1410", 1.4),
            shade.scaled(1.3).at(rim)};
}

// fuseHolderArea keeps y as the height of its lower edge, so the drawn top is -a.y - a.height:
// with y 100 and height 30 the holder is drawn from -130 down to -100. The parts below repeat that
// sum plus their own inset.
Node fuseHolder(bool fitted) {
    const Plane wall = leftWall();
    const Rect a = fuseHolderArea;
    const double middle = a.x + a.width / 2;
    Node holder{
        // The conduit up to the ceiling, clipped to the wall.
        line(wall(segment({middle, -a.y - a.height}, {middle, -ceiling})), tube("#6a6a62"), 3),
        fill(wall(Path(Rect{a.x, -a.y - a.height, a.width, a.height})), face("#5a3a24")).stroked(ink, .7),
        fill(wall(Path(Rect{a.x + 3, -a.y - a.height + 3, a.width - 6, a.height - 6})), face(porcelain))
            .stroked(ink, .6),
    };
    // Both states sit on the same wood and porcelain. Fitted shows a pale cap inset by 6 with a
    // brass stud at its centre; empty shows a dark recess inset by 7, with two brass contacts 3
    // wide standing 1 inside its edges.
    if (fitted)
        holder += {fill(wall(Path(Rect{a.x + 6, -a.y - a.height + 6, a.width - 12, a.height - 12})),
                        face(tone(porcelain, .3)))
                       .stroked(ink, .5),
                   dot(wall(Point{middle, -a.y - a.height / 2}), 1.6, metal(brass))};
    else
        holder +=
            {fill(wall(Path(Rect{a.x + 7, -a.y - a.height + 7, a.width - 14, a.height - 14})), "#1a1410"),
             fill(wall(Path(Rect{a.x + 8, -a.y - a.height + 8, 3, a.height - 16})), metal(brass)),
             fill(wall(Path(Rect{a.right() - 11, -a.y - a.height + 8, 3, a.height - 16})), metal(brass))};
    return holder;
}

/// Rust blooming through the paint at the foot and round the handle, and scratches from years of boots.
Node lockerWear(Random& random, const Plane& front, Box b) {
    // Here y is again minus the height, so the first patch runs from height 20 down to 6. The
    // offsets are tied to the locker's left and right edges and follow it if it is widened.
    const Rect patches[] = {{b.left + 6, -20, 30, 14},
                            {b.right - 24, -110, 14, 30},
                            {b.left + 40, -16, 26, 10},
                            {b.left + 3, -120, 8, 22}};
    Node wear;
    for (const Rect& area : patches) {
        // The corners are given as shares of the patch and set unevenly, so the stain doesn't read
        // as a rectangle even before ragged roughens it.
        const Path outer =
            ragged(random, {area.point(0, .2), area.point(.9, 0), area.point(1, .8), area.point(.2, 1)});
        // The inset is a share of the shorter side, which keeps a core in thin patches too: 30 by
        // 14 is inset by 3.92 and leaves about 22 by 6. The share must stay under half or the core
        // would turn inside out.
        const Rect core = area.inset(std::min(area.width, area.height) * .28);
        wear += fill(front(outer), "#4a3020").opacity(.45).filtered(blur(2, .3));
        wear += fill(front(ragged(random, {core.point(0, 0), core.point(1, .2), core.point(.8, 1),
                                           core.point(0, .9)})),
                     "#6a3a1e")
                    .opacity(.6)
                    .filtered(blur(.8, .3));
    }
    // Rust creeping up from the damp floor, darkest at the foot.
    wear += fill(front(Path(Rect{b.left + 1, -26, b.right - b.left - 2, 26})),
                 linear({{0, "#5a3420", 0}, {.6, "#5a3420", .35}, {1, "#3a2012", .6}}))
                .filtered(blur(1.5, .2));
    for (int index = 0; index < 9; ++index) {
        // Braces make the two draws run left to right, so x is taken before the height whatever
        // the compiler. Ordinary call arguments would not promise that order.
        const Point from{random.between(b.left + 4, b.right - 10), -random.between(6, 60)};
        wear +=
            line(front(segment(from, from + Point{random.between(4, 12), random.spread(2)})), "#c8d0cc", .5)
                .opacity(.5);
    }
    // A label holder with a torn card, and the paint worn bright round the handle.
    wear += fill(front(Path(Rect{b.right - 22, -112, 16, 42})), "#a8b4b0").opacity(.3).filtered(blur(2, .3));
    return wear;
}

// A single generator serves the rivets first and lockerWear after them, so changing the number of
// rivets, which follows from the locker's height, also changes the rust and scratches.
Node lockerDrawn() {
    Random random("office locker");
    const Box b = locker;
    const Plane front = camera.front(b.front);
    Node body{contactShadow({50, 6}).at(camera.at({(b.left + b.right) / 2, 0, b.front + 6})),
              camera.recedingFaces(b, tone(steel, -.2)),
              shape(front(Path(Rect{b.left, -b.top, b.right - b.left, b.top})), face(steel), .9),
              shape(front(Path(Rect{b.left + 4, -b.top + 6, b.right - b.left - 8, b.top - 12})),
                    linear({{0, tone(steel, .15)}, {1, tone(steel, -.2)}}, rightwards), .6)};
    // Six slots, at 14, 19, 24, 29, 34 and 39 below the top; the next, at 44, falls past the limit
    // of 40.
    for (double y = -b.top + 14; y < -b.top + 40; y += 5)
        body += fill(front(Path(Rect{b.left + 24, y, 34, 2})), "#20262a");
    // Rivets down both edges, each weeping rust.
    for (double y = -b.top + 10; y < -8; y += 16)
        for (double x : {b.left + 2.2, b.right - 2.2}) {
            // y is negated because the camera takes heights upwards. The point is already in the
            // picture, so the streak and the rivet head are sized there and not in room units.
            const Point p = camera({x, -y, b.front});
            // The streak goes down before the rivet so that the head covers its upper end.
            body += line(segment(p, p + Point{random.spread(.5), random.between(4, 14)}), "#8a4a22", 1.4)
                        .opacity(.45);
            body += dot(p, 1.3, ball("#a0a8a4"));
        }
    body += lockerWear(random, front, b);
    // Handle and keyhole come after the wear, so no rust is painted over them. Both lie inside the
    // bright patch lockerWear leaves from height 112 to 70: the handle spans 104 to 80 and the
    // keyhole 76 to 71.
    body += fill(front(Path(Rect{b.right - 16, -104, 5, 24})), metal("#b0b8b4", downwards)).stroked(ink, .5);
    body += fill(front(Path(Rect{b.right - 15, -76, 3, 5})), ink);
    body += fill(front(Path(Rect{b.left + 28, -140, 24, 8})), "#b8ac8a").stroked(brass, .6);
    body += glow(camera({b.left + 30, 60, b.front}), {10, 14}, "#30363a", .6); // a dent
    return body;
}

// The logbook flag counts only when the state is Open; the closed states ignore it.
Node strongboxDrawn(Box13 state, bool logbook) {
    const Box b = strongbox;
    const Plane front = camera.front(b.front);
    // Taking top as the height relies on the box standing on the floor, with its bottom at 0.
    const double width = b.right - b.left, height = b.top;
    Node dials;
    // The dials are placed through the camera and kept apart from the door's face, so they show
    // only on the closed box. They sit at height 26, ten units apart, from 9 to 49 in from the
    // left.
    for (int index = 0; index < 5; ++index)
        dials += dot(camera({b.left + 9 + index * 10, 26, b.front}), 3, metal("#c8c0a8"));
    // Drawn from its own lower left corner rather than in room coordinates, so the same face can
    // be laid flat on the closed box or handed to swungDoor.
    Node outside{fill(Rect{0, -height, width, height}, face("#5a6068")).stroked(ink, .6),
                 rectLine({3, -height + 3, width - 6, height - 6}, "#3a4048", 1)};
    for (double x : {2.5, width - 2.5})
        for (double y : {-height + 3, -3.})
            outside += dot({x, y}, .9, ball("#9aa0a8"));
    const Node inside{fill(Rect{0, -height, width, height}, "#3a4048"),
                      rectLine({2, -height + 2, width - 4, height - 4}, "#2a3038", 1.5)};
    Node box{contactShadow({34, 4}).at(camera.at({(b.left + b.right) / 2, 0, b.front + 4})),
             camera.recedingFaces(b, "#4a5058")};
    // The open box returns early, before the dials, the handle and the sliding cover are added.
    if (state == Box13::Open) {
        box += fill(front(Path(Rect{b.left + 2, -height + 2, width - 4, height - 4})), "#141418");
        if (logbook)
            box +=
                solid({b.left + 10, b.right - 12, 2, 9, b.front + 8, b.back - 4}, face("#2a4a6a"), "#e8dcb0");
        // The door comes last because it swings out in front of the box and what is in it. It is
        // hinged at the left front corner on the floor, the same corner its face is drawn from.
        box += swungDoor(camera,
                         {.area = {0, -height, width, height},
                          .thickness = 6,
                          .outside = outside,
                          .inside = inside,
                          .edge = "#4a5058"},
                         {b.left, 0, b.front}, 100);
        return box;
    }
    box += outside.at(front.at({b.left, 0}));
    box += dials;
    box += fill(front(Path(Rect{b.right - 10, -16, 3, 8})), metal("#b0b0a8"));
    // The cover spans heights 32 to 20, centred on the dials at 26, and has to be painted after
    // them to hide them. Otherwise only a thin strip from 34 to 31.5 is drawn, clear above their
    // centres.
    if (state == Box13::Covered)
        box +=
            fill(front(Path(Rect{b.left + 4, -32, width - 8, 12})), linear({{0, "#6a7078"}, {1, "#4a5058"}}))
                .stroked(ink, .5);
    else
        box += fill(front(Path(Rect{b.left + 4, -34, width - 8, 2.5})), "#7a8088").stroked(ink, .4);
    return box;
}

Node documentTube() {
    // The kit:: prefix is needed: the node being declared is also called tube, and its name
    // already hides the function inside its own initialiser.
    const Node tube{fill(Path("M0 -3.4 H40 V3.4 H0Z"), kit::tube("#b89868", downwards)),
                    oval({40, 0}, {1.4, 3.4}, "#8a6a40"),
                    oval({0, 0}, {1.4, 3.4}, "#c8a878"),
                    fill(Path("M-1.5 -3 C-3 -2 -3.4 2 -1.6 3.2 C.4 3.8 1.4 -3.6 -1.5 -3Z"), ball("#b02a20")),
                    line(segment({12, -3.2}, {12, 3.2}), "#8a6a40", .6),
                    line(segment({28, -3.2}, {28, 3.2}), "#8a6a40", .6)};
    // The tube is drawn about its axis, so it is raised by its radius of 3.4 to rest on y 0.
    // Shadow and tube are grouped before the turn so that they tilt as one.
    return Node{contactShadow({22, 2}).at(20, 3.4), tube.at(0, -3.4)}.rotated(-6).at(camera.at(tubeFoot));
}

/// A striped tea towel hung through the cupboard's top drawer pull, in soft folds.
Node teaTowel() {
    constexpr Colour linen = "#a09884", stripe = "#6a2622";
    // Unlike the things that stand, the towel hangs from its origin: y 0 is the top edge and
    // positive y runs down to the hem at about 38.
    Node towel{fill(Path("M-9 0 C-12 10 -13 24 -12 36 L-8 38 L-3 35 L2 38 L7 35 L12 37 C12 24 11 10 9 0 Z"),
                    linear({{0, tone(linen, .1)}, {1, tone(linen, -.35)}}, rightwards))
                   .stroked(ink, .5)};
    for (double y : {6.0, 9.0, 28.0})
        towel += line(Path(Point{-11, y}).curveTo({-4, y + 1.4}, {4, y - 1}, {11, y + .6}), stripe, 1.4)
                     .opacity(.85);
    // One soft tube per fold.
    for (double x : {-6.0, 0.0, 6.0})
        towel += fill(Path(Point{x - 1, 2})
                          .curveTo({x - 2, 16}, {x - 1.6, 28}, {x - 1, 36})
                          .lineTo({x + 1.4, 36})
                          .curveTo({x + 1, 28}, {x + 1.4, 16}, {x + 1, 2})
                          .close(),
                      kit::tube(tone(linen, -.3)))
                     .opacity(.45);
    // The gathered band is painted last, from -3 to 4, to hide the flat top edge and the upper
    // ends of the folds.
    towel += fill(Path("M-10 -3 C-4 2 4 2 10 -3 L9 1 C4 4 -4 4 -9 1 Z"), tone(linen, -.2)).stroked(ink, .4);
    return towel.filtered(castShadow({.offset = {-3, 3}, .softness = 3, .strength = .5}));
}

/// Yesterday's paper, folded to the weather, left on the cupboard's corner.
Node newspaper() {
    Node paper{contactShadow({20, 3}),
               fill(Path("M-20 0 L14 -2 L20 -8 L-14 -7 Z"), "#d8d0b4").stroked(ink, .4)};
    // t slides each line of print from the front edge to the back along the sheet's slant: at .5
    // it runs from (-14, -4.3) to (15, -5.2).
    for (double t : {.25, .5, .75})
        paper +=
            line(segment({-16 + 4 * t, -2 - 4.6 * t}, {12 + 6 * t, -3 - 4.4 * t}), "#5a5660", .4).opacity(.7);
    paper += fill(Path("M-4 -3 L6 -3.6 L8 -6 L-2 -5.6 Z"), "#6a6670").opacity(.6);
    return paper;
}

Node filingCabinet() {
    // The low cupboard at the front by the window, with the keeper's kettle and spare tape.
    const Box b{196, 300, 0, 88, 292, 352};
    Random random("office cupboard");
    const Colour wood = tone(pine, -.45);
    Node cupboard{
        camera.recedingFaces(b, wood),
        shape(camera.front(b.front)(Path(Rect{b.left, -b.top, b.right - b.left, b.top})), face(wood), 1)};
    // This drawer is centred at x 242 and height 76. The towel below hangs at b.left + 46, which
    // is also 242, from height 70, so moving the drawer means moving the towel.
    cupboard += drawerFront(b.front, {b.left + 6, -86, 80, 20}, random);
    cupboard += drawerFront(b.front, {b.left + 6, -60, 80, 52}, random);
    cupboard +=
        Node{contactShadow(12), turned({{11, 0}, {12, 8}, {10, 16}, {5, 19}, {2, 22}}, metal("#9aa2a0")),
             line(Path("M-9 -14 C-14 -22 -4 -30 6 -24"), "#2a2a2a", 1.6)}
            .at(camera.at({236, b.top, 322}));
    // Rolls are stacked from the bottom up, 3.2 apart, each covering part of the one beneath.
    for (int index = 0; index < 3; ++index)
        cupboard += Node{oval({0, -2 - index * 3.2}, {9, 3}, "#e8e0c8").stroked(ink, .5),
                         dot({0, -2 - index * 3.2}, 2, "#6a5030")}
                        .at(camera.at({268, b.top, 330}));
    // Its top edge worn pale where hands went, and a tidemark from the kettle.
    cupboard += line(camera.front(b.front)(segment({b.left, -b.top}, {b.right, -b.top})), tone(wood, .7), 1.4)
                    .opacity(.6);
    cupboard += fill(camera.level(b.top + .2)(ring({240, 326}, {16, 10})), "#1a1008").opacity(.35);
    // The towel and the newspaper are added outside the filtered group so that the wood grain
    // doesn't run across them. The towel hangs one unit in front of the cupboard's face.
    return Node{cupboard.filtered(grain({.frequency = {.16, .012}, .strength = .22, .octaves = 2})),
                teaTowel().at(camera.at({b.left + 46, 70, b.front - 1})),
                newspaper().at(camera.at({214, b.top, 340}))};
}

} // namespace level2::art::office

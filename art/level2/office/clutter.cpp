// What the keeper left about the office: box files on a shelf, the clock, his coat on its peg and his chair.
#include "art/level2/office/office.h"

namespace level2::art::office {
namespace {

constexpr Colour fileColours[] = {"#5a2a24", "#2e4a5a", "#6a5a34", "#3a4a2e", "#5a4630"};

Node shelf() {
    Random random("office shelf");
    const Plane wall = backPlane();
    constexpr double left = 10, right = 150, height = 196;
    Node things{
        camera.recedingFaces({left, right, height - 3, height, backWall - 26, backWall}, pine),
        shape(camera.front(backWall - 26)(Path(Rect{left, -height, right - left, 3})), face(pine), .6)};
    for (double x : {left + 12, right - 12})
        things +=
            shape(wall(polygon({{x - 1.5, -height + 3}, {x + 1.5, -height + 3}, {x + 1.5, -height + 24}})),
                  face(castIron), .5);
    double x = left + 4;
    for (int index = 0; x < right - 16; ++index) {
        const double width = random.between(8, 11), tall = random.between(28, 33);
        const double lean = index == 9 ? 8 : 0;
        const Colour colour = tone(random.pick(fileColours), random.between(-.15, .1));
        const Placement foot = camera.at({x, height, backWall - 14});
        things += Node{fill(polygon({{0, 0}, {width, 0}, {width + lean, -tall}, {lean, -tall}}), face(colour))
                           .stroked(ink, .4),
                       rect({lean * .6 + 2, -tall * .7, width - 4, 5}, "#e0d4b0"),
                       dot({lean * .3 + width / 2, -tall * .3}, 1.2, "#1a1410")}
                      .at(foot);
        x += width + .4;
    }
    return things;
}

Node clock() {
    const Placement at = backPlane().at({88, -250});
    Node face{dot({1.5, 2}, 17, black).opacity(.4), dot({}, 17, metal(pine)), dot({}, 14, "#e8e0c8"),
              ovalLine({}, {14}, "#8a7a5a", .5)};
    for (double angle : steps(0, 330, 30))
        face += line(segment(polar({11.5}, angle), polar({13}, angle)), ink, angle == 0 ? 1.2 : .6);
    face += line(segment({}, polar({8}, -140)), ink, 1.2);
    face += line(segment({}, polar({11}, -30)), ink, .7);
    face += dot({}, 1, brass);
    return face.at(at);
}

/// The keeper's oilskin on its peg by the door, his felt hat over it; seen from the side, standing off the
/// wall.
Node coat() {
    constexpr Colour oilskin = "#4a3c26";
    Node hanging{
        fill(Path("M-4 0 C-9 4 -12 14 -12 30 L-14 96 C-8 100 6 101 14 97 L11 30 C10 14 7 4 4 0Z"),
             linear({{0, tone(oilskin, .3)}, {.6, oilskin}, {1, tone(oilskin, -.5)}}, rightwards))
            .stroked(ink, .6),
    };
    // One soft tube per fold, and the pocket's flap.
    for (double x : {-7., -1., 6.})
        hanging += fill(Path(Point{x, 34})
                            .curveTo({x - 2, 60}, {x - 1, 80}, {x - 2, 98})
                            .lineTo({x + 2.4, 98})
                            .curveTo({x + 2, 80}, {x + 3, 60}, {x + 2, 34})
                            .close(),
                        tube(tone(oilskin, -.25)))
                       .opacity(.6);
    hanging += fill(Path("M-10 56 H4 L3.6 62 H-10.4Z"), tone(oilskin, -.3)).stroked(ink, .4);
    hanging += line(Path("M-4 2 C-6 10 -6 20 -2 28"), tone(oilskin, .5), .8).opacity(.6);
    const Node hat{fill(Path("M-13 0 C-10 -2 10 -2 13 0 C10 2 -10 2 -13 0Z"), "#3a3026"),
                   fill(Path("M-8 -1 C-8 -9 -5 -12 0 -12 C5 -12 8 -9 8 -1Z"), tube("#4a3e30")),
                   fill(Path("M-8 -3 H8 V-1 H-8Z"), "#2a201a")};
    return Node{hanging, hat.at(0, -1)}
        .at(camera.at({-halfWidth + 14, 180, 524}))
        .filtered(castShadow({.offset = {-4, 3}, .softness = 4, .strength = .55}));
}

/// The keeper's barometer over the locker, its needle fallen to the dry end and the set-hand left behind.
Node barometer() {
    const Placement at = backPlane().at({196, -214});
    Node glass{
        fill(Path("M-13 0 C-13 -9 -7 -14 0 -14 C7 -14 13 -9 13 0 C13 8 8 13 3 15 V24 C3 27 -3 27 -3 24 V15 "
                  "C-8 13 -13 8 -13 0Z"),
             linear({{0, "#7a4a28"}, {.5, "#5a3420"}, {1, "#3a2014"}}, rightwards))
            .stroked(ink, .5),
        dot({}, 10, metal(brass)), dot({}, 8.4, "#e0d4b0"), dot({0, 20}, 2.4, ball("#c8c0b0"))};
    for (double angle : steps(-225, 45, 18))
        glass += line(segment(polar({6.8}, angle), polar({8}, angle)), "#4a3a2a", .4);
    glass += line(segment({}, polar({7}, -200)), ink, .7);
    glass += line(segment({}, polar({6}, -70)), brass, .6);
    glass += {dot({}, .8, brass), line(Path("M-5 -5 C-2 -7 2 -7 4 -6"), white, .8).opacity(.5)};
    return glass.at(at).filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .55}));
}

/// A geranium on the cupboard by the window that died when the keeper left.
Node deadPlant() {
    Node pot{contactShadow({8, 2}), fill(Path("M-7 0 L-8.5 -11 H8.5 L7 0Z"), tube("#a0583a")),
             fill(Path("M-9.4 -11 H9.4 V-13.4 H-9.4Z"), tube("#b86a48")),
             oval({0, -13.4}, {9, 1.8}, "#3a2418")};
    pot += line(Path("M-2 -13 C-3 -20 -6 -24 -9 -30 M0 -13 C1 -22 0 -28 2 -36 M2 -13 C4 -18 8 -20 10 -26"),
                "#6a5a3a", .9);
    for (Point leaf : {Point{-9, -30}, Point{2, -36}, Point{10, -26}, Point{-4, -21}})
        pot += fill(Path("M0 0 C2 -1 4 1 3 3 C1 4 -1 2 0 0Z"), "#7a6438").at(leaf);
    pot += fill(Path("M4 -14 C6 -13 7 -12 5 -11Z"), "#8a7040");
    return pot.scaled(1.1).at(camera.at({206, 88, 306}));
}

/// A calendar pinned to the wall short of the door: a picture of the valley green, and the days of his last
/// month crossed off.
Node calendar() {
    const Plane wall = leftWall();
    constexpr Rect sheet{344, -196, 34, 50};
    Node page{
        fill(wall(Path(sheet)), linear({{0, "#e8dab0"}, {1, "#c8b488"}})).stroked("#6a5a40", .4),
        fill(wall(Path(Rect{sheet.x + 3, sheet.y + 3, sheet.width - 6, 18})),
             linear({{0, "#8ab0c0"}, {.6, "#7a9a5a"}, {1, "#4a6a3a"}})),
        fill(wall(Path(
                 "M347 -180 C354 -184 362 -182 368 -185 C372 -186 374 -184 375 -183 L375 -175 L347 -175Z")),
             "#5a7a44")};
    for (int day = 0; day < 35; ++day) {
        const double z = sheet.x + 3.4 + (day % 7) * 4, top = sheet.y + 25 + (day / 7) * 4.4;
        page += fill(wall(Path(Rect{z, top, 3.2, 3.4})), "#f0e6c8").stroked("#8a7a5a", .25);
        if (day < 23)
            page += line(wall(Path(Point{z + .4, top + .4})
                                  .lineTo({z + 2.8, top + 3})
                                  .moveTo({z + 2.8, top + .4})
                                  .lineTo({z + .4, top + 3})),
                         "#b02820", .4);
    }
    return Node{page, dot(wall(Point{sheet.centre().x, sheet.y + 1.5}), 1.2, ball("#3060a0"))}.filtered(
        castShadow({.offset = {1.5, 2}, .softness = 1.5, .strength = .45}));
}

/// A cast-iron radiator under the charts, cold for years: its paint flaking off the columns, rust at every
/// joint.
Node radiator() {
    constexpr double left = -286, right = -206, foot = 6, top = 72, z = 548;
    Random random("office radiator");
    const Plane face = camera.front(z);
    Node iron{fill(face(Path(Rect{left - 4, -foot - 6, right - left + 8, 3})), "#2a2a26"),
              line(face(segment({right + 2, -14}, {right + 10, -14})), tube("#4a4a44"), 4),
              dot(camera({right + 10, 14, z}), 3.2, ball("#6a4a30"))};
    for (double x = left; x < right; x += 8) {
        const Colour paint = tone("#384238", random.between(-.12, .05));
        iron += shape(face(Path(Rect{x, -top, 7, top - foot})), tube(paint), .5);
        iron += fill(face(Path(Rect{x + 1, -top - 2, 5, 3})), tube(tone(paint, .2)));
        iron += fill(face(Path(Rect{x + .4, -top + 6, 6.2, 2})), "#6a3a1e").opacity(.5);
        iron += fill(face(Path(Rect{x + .4, -foot - 8, 6.2, 2})), "#6a3a1e").opacity(.6);
        if (random.chance(.5)) {
            const double y = -random.between(20, 60);
            iron += fill(face(ragged(random, {{x + 1, y}, {x + 5, y - 2}, {x + 6, y + 5}, {x + 2, y + 7}})),
                         "#4a3a2c");
        }
    }
    for (double x : {left + 4, right - 6})
        iron += fill(face(Path(Rect{x, -foot, 3, foot})), "#2a2622");
    return Node{contactShadow({40, 4}).at(camera.at({(left + right) / 2, 0, z})), iron};
}

/// The coir mat inside the door, trodden bare in the middle.
/// A braided rag rug in front of the desk, its colours long trodden to dun, one end curling.
Node ragRug() {
    const Plane ground = camera.level(.4);
    constexpr Point middle{-30, 410};
    constexpr Colour rags[] = {"#6a4a3a", "#4a4a3e", "#7a5e42", "#5a3a34", "#5e5444"};
    Node rug{fill(ground(ring(middle, {94, 36})), "#2a1a14").opacity(.5).filtered(blur(3, .2))};
    // Coiled from the middle out, each round of braid its own rag.
    for (int round = 7; round >= 0; --round) {
        const double grow = round / 7.0;
        const Radii size{18 + 72 * grow, 7 + 26 * grow};
        const Colour rag = rags[round % 5];
        rug += fill(ground(ring(middle, size)), face(rag));
        rug += line(ground(ring(middle, {size.x - 2, size.y - 1})), tone(rag, .3), 1.2)
                   .dashed({2, 1.4})
                   .opacity(.6);
    }
    rug += fill(ground(ring(middle + Point{-20, 6}, {30, 10})), "#8a7a60").opacity(.18).filtered(blur(4, .2));
    return Node{rug}.filtered(grain({.frequency = {.4, .3}, .strength = .3, .octaves = 1}));
}

Node doormat() {
    const Plane ground = camera.level(.5);
    const Rect mat{-halfWidth + 4, 410, 52, 70};
    Random random("office doormat");
    Node coir{fill(ground(Path(mat)), face("#8a6a3a")).stroked(ink, .6),
              fill(ground(ring(mat.centre(), {18, 22})), "#6a5030").opacity(.6).filtered(blur(4, .3))};
    for (int index = 0; index < 60; ++index) {
        const Point p = random.within(mat.inset(2));
        coir += line(ground(segment(p, p + Point{random.spread(2), 2})), "#b89a60", .6).opacity(.6);
    }
    return coir;
}

/// Old prints dropped by the printer's stand, and the cable to the wall.
Node floorLitter() {
    const Plane ground = camera.level(.3);
    const Node curl{fill(Path("M0 0 C-6 -2 -8 -8 -3 -10 C2 -11 4 -6 0 -5 C-2 -4.6 -3 -6 -2 -7"), "#efe6cc")
                        .stroked("#8a7a5a", .4),
                    fill(Path("M0 0 L24 3 L23 6 L-1 3Z"), "#e8dec0").stroked("#8a7a5a", .4)};
    return {
        curl.scaled(1.1).at(ground(Point{104, 462})),
        line(ground(polyline({{150, 480}, {160, 470}, {210, 468}, {250, 500}, {268, 528}})), "#141210", 2.2),
        fill(camera.front(backWall)(Path(Rect{262, -34, 10, 12})), face("#3a2a20")).stroked(ink, .5)};
}

/// A black desk telephone, its cord coiled down the desk's side.
Node telephone() {
    const Node set{
        contactShadow({14, 3}), fill(Path("M-12 0 C-12 -6 -8 -9 0 -9 C8 -9 12 -6 12 0Z"), tube("#1e1e22")),
        fill(Path("M-14 -9 C-14 -13 -10 -14 -8 -13 H8 C10 -14 14 -13 14 -9 L11 -8 H-11Z"), tube("#26262a")),
        dot({0, -4}, 3.4, metal("#b0b0a8")), dot({0, -4}, 1.4, "#1e1e22")};
    return set.at(camera.at({-70, desk.top, 496}));
}

} // namespace

Node damPhotoPrint() {
    Node photo{rect({-2, -2, 44, 34}, face("#2e2018")), rectLine({-1.4, -1.4, 42.8, 32.8}, "#5a4434", .5),
               rect({2, 2, 36, 26}, "#e0d0a8"),
               rect({5, 5, 30, 20}, linear({{0, "#e0cca0"}, {.55, "#b8a078"}, {1, "#8a7456"}}))};
    // Far hills, the dam wall across the valley with its lamp room, the white fall of water and the full
    // river.
    photo += fill(Path("M5 14 C10 10 14 12 18 10 C24 8 30 11 35 9 V25 H5Z"), "#9a8462");
    photo +=
        fill(Path("M5 17 C9 15 12 16 14 14 L16 18 H5Z M35 15 C31 14 28 15 26 13 L24 18 H35Z"), "#6a5a42");
    photo += fill(Path("M13 14 H27 L26.4 19 H13.6Z"), linear({{0, "#8a7a5e"}, {1, "#5a4a36"}}));
    photo += fill(Path("M19 11.6 H21 V14 H19Z"), "#4a3c2c");
    photo += fill(Path("M18.4 19 H21.6 L23.4 23 H16.6Z"), linear({{0, "#fff8e8"}, {1, "#d8ccb0"}}));
    photo += fill(Path("M5 22 C12 21 16 23 20 22.6 C26 22 30 23 35 22 V25 H5Z"), "#c8b890");
    photo += line(Path("M7 23.6 C14 23 24 24.4 33 23.4"), "#f0e4c8", .4).opacity(.7);
    // Faded at its edges, and foxed.
    photo += rect({5, 5, 30, 20}, radial({{.6, "#3a2a18", 0}, {1, "#3a2a18", .45}}));
    photo += {dot({9, 8}, .7, "#8a6a40"), dot({31, 20}, .5, "#8a6a40")};
    return photo;
}

namespace {

Node damPhotograph() {
    const Placement at = backPlane().at({-128, -214});
    return damPhotoPrint().scaled(1.5).at(at).filtered(
        castShadow({.offset = {2, 3}, .softness = 2, .strength = .5}));
}

/// A crate of spare tape rolls at the front, cut by the frame.
Node tapeCrate() {
    const Box b{-300, -214, 0, 42, 262, 304};
    Random random("tape crate");
    Node crate{camera.recedingFaces(b, "#5a4228")};
    for (double y : {0., 14., 28.})
        crate += shape(camera.front(b.front)(Path(Rect{b.left, -y - 13.5, b.right - b.left, 13})),
                       face(tone("#6a4e30", random.between(-.2, .05))), .9);
    // Iron straps round its corner and along its top, nailed, rusting.
    const Plane front = camera.front(b.front);
    crate += fill(front(Path(Rect{b.right - 5, -b.top, 5, b.top})), metal("#5a4a3a", rightwards));
    crate += fill(front(Path(Rect{b.left, -b.top, b.right - b.left, 3})), metal("#5a4a3a", downwards));
    for (double y : steps(-b.top + 6, -4, 9))
        crate += dot(front(Point{b.right - 2.5, y}), .9, ball("#8a6a4a"));
    crate += line(front(segment({b.left, -b.top + .4}, {b.right, -b.top + .4})), "#c09060", .8).opacity(.6);
    for (int index = 0; index < 4; ++index)
        crate +=
            Node{rect({-9, -5, 18, 4}, kit::tube("#a89e82", rightwards)), oval({0, -1}, {9, 2.4}, "#988e72"),
                 oval({0, -5}, {9, 2.4}, "#c4b896").stroked(ink, .4), oval({0, -5}, {2.6, .8}, "#4a3020")}
                .at(camera.at({-286.0 + index * 17, b.top, 280}));
    return crate.filtered(lyingWood());
}

/// The roof leaks over the middle of the room: a bucket stands under the drip, in a ring of old puddles.
constexpr Position bucketFoot{62, 0, 384};

Node bucket() {
    const Plane ground = camera.level(.3);
    const Node pail{
        contactShadow({19, 5}),
        fill(Path("M-15 0 L-18 -30 H18 L15 0Z"), tube("#2c3232")),
        line(Path("M-16.4 -12 H16.4 M-17.4 -24 H17.4"), "#5a6060", 1).opacity(.7),
        line(Path("M-8 -3 C-7 -10 -5 -16 -6 -26"), "#6a3a1c", .8).opacity(.6),
        oval({0, -30}, {18, 4.4}, "#3a3a38"),
        oval({0, -29}, {15, 3.4}, linear({{0, "#5a6a70"}, {1, "#2a3438"}})),
        ovalLine({1, -29}, {6, 1.4}, "#c8d8e0", .5).opacity(.7),
        ovalLine({0, -30}, {18, 4.4}, "#b0b8b8", 1),
        line(Path("M-18 -30 C-16 -54 16 -54 18 -30"), "#4a4a48", 1.2),
    };
    const Point drip = camera({bucketFoot.x, ceiling, bucketFoot.z});
    const Point rim = camera({bucketFoot.x, 30, bucketFoot.z});
    return {
        fill(ground(ring({bucketFoot.x + 6, bucketFoot.z + 4}, {46, 22})), "#3a1410").opacity(.35),
        ovalLine(ground(Point{bucketFoot.x + 4, bucketFoot.z + 2}), {58, 13}, "#c09080", .8).opacity(.35),
        pail.at(camera.at(bucketFoot)),
        // The falling drop, caught half way.
        fill(Path("M0 -3 C1.4 0 1.4 2 0 2 C-1.4 2 -1.4 0 0 -3Z"), "#c8dce8")
            .opacity(.8)
            .at(between(drip, rim, .62)),
    };
}

/// The keeper's rubber boots, one fallen over, by the door.
Node boots() {
    // Shaft, heel and a rounded toe, in black rubber gone grey where it creased.
    const Node boot{
        fill(Path("M-6 0 H11 C15 0 16 -3 14 -5 C12 -7 7 -8 4 -10 L4.6 -34 H-6.4 L-5.6 -10 C-6 -6 -6.4 -3 -6 "
                  "0Z"),
             tube("#262c28")),
        fill(Path("M-6.4 -34 H4.6 L4.4 -31 H-6.2Z"), "#3a423c"),
        line(Path("M-3 -30 C-2 -24 -3 -18 -2 -12 M2 -9 C6 -7 10 -6 13 -4"), "#5a625a", .7).opacity(.6),
        line(Path("M-6 -.6 H14"), "#4a3a26", 1.6)};
    return {
        Node{contactShadow({12, 3}), boot}.at(camera.at({-196, 0, 398})),
        Node{contactShadow({18, 3}), boot.rotated(-80).at(-2, -6)}.at(camera.at({-174, 0, 390})),
    };
}

/// A box file fallen from the shelf long ago, its papers slid out across the floor.
Node spilledFile() {
    const Plane ground = camera.level(.4);
    Random random("spilled papers");
    Node papers;
    for (int index = 0; index < 5; ++index) {
        const Point at{random.between(-110, -10), random.between(270, 318)};
        const double turn = random.between(-40, 40), w = 18, h = 25;
        std::vector<Point> sheet;
        for (Point corner :
             {Point{-w / 2, -h / 2}, Point{w / 2, -h / 2}, Point{w / 2, h / 2}, Point{-w / 2, h / 2}})
            sheet.push_back(at + Point{corner.x * cosine(turn) - corner.y * sine(turn),
                                       corner.x * sine(turn) + corner.y * cosine(turn)});
        papers += fill(ground(polygon(sheet)), black).opacity(.3).filtered(blur(1.5, .3)).at(1.5, 2);
        papers +=
            fill(ground(polygon(sheet)), tone(yellowed, random.between(-.4, -.15))).stroked("#6a5a40", .5);
        // Lines of the keeper's hand, as grey marks too small to read.
        for (double share : {.2, .3, .4, .5, .6}) {
            const Point left = between(sheet[0], sheet[3], share), right = between(sheet[1], sheet[2], share);
            papers +=
                line(ground(segment(between(left, right, .12), between(left, right, .8))), "#5a5a6a", .4)
                    .opacity(.45);
        }
    }
    // The file lies on its back, its lid flung open to the side and a wad of papers still in it.
    const Box file{-150, -118, 0, 9, 300, 328};
    const Plane lid = camera.level(.6);
    const Node box{
        fill(lid(Path(Rect{file.right, file.front + 1, 30, 27})), face(tone("#2e4a5a", -.1)))
            .stroked(ink, .5),
        fill(lid(Path(Rect{file.right + 2, file.front + 3, 26, 23})), "#c8b890").opacity(.5),
        camera.recedingFaces(file, "#2e4a5a"),
        shape(camera.front(file.front)(Path(Rect{file.left, -file.top, 32, 9})), face("#2e4a5a"), .6),
        fill(camera.front(file.front)(Path(Rect{file.left + 10, -6.5, 12, 3})), "#e0d4b0"),
        fill(camera.level(file.top + .3)(Path(Rect{file.left + 2, file.front + 2, 28, 24})),
             tone(yellowed, -.3))
            .stroked("#6a5a40", .4),
        line(camera.level(file.top + .3)(polyline({{file.left + 4, 306}, {file.left + 28, 307}})), "#5a5a6a",
             .4)};
    return {papers, box};
}

/// Where the damp got under the linoleum it has split and curled back off the boards beneath.
Node linoleumTear() {
    const Plane ground = camera.level(.2);
    Random random("linoleum tear");
    const Path hole =
        ground(ragged(random, {{30, 254}, {62, 248}, {96, 258}, {88, 278}, {50, 282}, {28, 270}}));
    Node tear{fill(hole, "#7a5a3a")};
    for (double x : steps(20, 100, 11))
        tear += line(ground(segment({x, 240}, {x + 2, 290})), "#2a1a10", 1).clipped(hole);
    tear += fill(hole, radial({{0, "#000000", 0}, {1, "#000000", .55}})).clipped(hole);
    // The torn edge folded back over the sheet, showing its jute backing.
    tear += fill(ground(ragged(random, {{50, 282}, {88, 278}, {94, 292}, {58, 300}, {42, 292}})), "#9a8058")
                .stroked(ink, .5);
    tear += line(hole, "#3a1210", 1.2);
    return tear;
}

/// The paraffin heater that saw the keeper through the winters, cold now, its enamel chipped and its tank
/// dry.
Node heater() {
    constexpr Colour enamelBlue = "#2e4a5e";
    Node drum{contactShadow({16, 4}), fill(Path("M-13 0 V-40 H13 V0Z"), tube(enamelBlue)),
              fill(Path("M-14 0 V-5 H14 V0Z"), tube("#3a3a36")),
              // The mica window on the burner, dark, and its brass frame.
              rect({-6, -14, 12, 8}, "#1a1410", 1.5), rectLine({-6, -14, 12, 8}, metal(brass), .9, 1.5),
              // The top with its round vents, and the carrying handle.
              oval({0, -40}, {13, 3}, metal("#6a6a62")),
              line(Path("M-9 -41 C-9 -52 9 -52 9 -41"), "#2a2a26", 1.3)};
    for (double x : {-7., -2.3, 2.3, 7.})
        drum += dot({x, -40}, .9, "#1a1a16");
    Random random("heater chips");
    for (int index = 0; index < 5; ++index)
        drum += dot({random.between(-11, 11), -random.between(8, 36)}, random.between(.5, 1.1), "#4a3a2a");
    return drum.at(camera.at({150, 0, 356}));
}

/// A wall chart rolled up and dropped, half open, in front of the desk.
Node rolledChart() {
    const Node roll{
        fill(Path("M0 -5 H58 V5 H0Z"), kit::tube("#b8a470", downwards)), oval({58, 0}, {2, 5}, "#b8a878"),
        ovalLine({58, 0}, {1.2, 3}, "#8a7a50", .5),
        fill(Path("M0 5 C-6 8 -20 10 -30 8 L-28 4 C-18 5 -8 4 0 2Z"), "#cfbf8e").stroked("#8a7a50", .4),
        line(Path("M-24 7 C-18 7 -12 6 -6 5"), "#5f7f9c", .7).opacity(.7)};
    return Node{contactShadow({30, 3}).at(29, 5), roll}.rotated(-12).at(camera.at({110, 0, 300}));
}

} // namespace

Node foreground() {
    return {tapeCrate(), deadPlant()};
}

Node floorThings() {
    return {doormat(), ragRug(), floorLitter(), spilledFile()};
}

Node nearFloorThings() {
    return {linoleumTear(), bucket(), heater(), boots(), rolledChart()};
}

Node deskThings() {
    return telephone();
}

Node wallThings() {
    return {shelf(), clock(), coat(), damPhotograph(), barometer(), calendar(), radiator()};
}

Node chair() {
    // Pushed back from the desk and turned aside, out of the keeper's way to the strongbox.
    const Node frame{
        contactShadow({26, 5}),
        line(Path("M-18 0 L-16 -46 M18 0 L16 -46 M-12 -4 L-11 -44 M12 -4 L11 -44"), tube("#4a2c18"), 2.6),
        line(Path("M-17 -20 H17"), tube("#4a2c18"), 1.8),
        fill(Path("M-21 -44 H21 L19 -49 H-19Z"), face("#6a4228")).stroked(ink, .6),
        fill(Path("M-20 -72 C-10 -78 10 -78 20 -72 V-66 C10 -72 -10 -72 -20 -66Z"), face("#5e3a22"))
            .stroked(ink, .6),
        line(Path("M-17 -49 V-68 M-8 -49 V-72 M0 -49 V-73 M8 -49 V-72 M17 -49 V-68"), tube("#5a361e"), 1.8),
    };
    return frame.scaled(.92, 1).at(camera.at({-122, 0, 404}));
}

} // namespace level2::art::office

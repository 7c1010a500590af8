// What the keeper left about the workshop: the water main along the back wall with its bolted flanges, the
// stopped clock, his shelf of tins and jars, his drawings pinned by the archway, and on the floor the anvil
// on its stump, a crate of gear blanks and the nuts and offcuts of his last jobs.
#include "art/level2/workshop/workshop.h"

namespace level2::art::workshop {
namespace {

constexpr Colour pipeIron = "#4a4e4c", rust = "#8a4a26", flakedRed = "#9a3a2c", deal = "#a07a48";
constexpr Colour yellowed = "#d8c490", pencil = "#4a4032";
constexpr double mainHeight = 272, mainRadius = 6;

Point onBack(double x, double height, double out = 0) {
    return camera({x, height, backWall - out});
}

/// A box drawn whole: its receding faces and its front, with a paint for the front.
Node boxDrawn(Box b, Colour colour, const Paint& front) {
    const Plane facing = camera.front(b.front);
    return {camera.recedingFaces(b, colour),
            shape(facing(Path(Rect{b.left, -b.top, b.right - b.left, b.top - b.bottom})), front)};
}

/// A flange in the main: a wider collar with its ring of bolt heads.
Node flange(double x) {
    const Plane face = camera.front(backWall - 14);
    Node collar{
        fill(face(Path(Rect{x - 4, -mainHeight - 10, 8, 20})), tube(pipeIron, downwards)).stroked(ink, .6)};
    for (double dy : {-7.0, 0.0, 7.0})
        collar += boltHead(face({x + 5, -mainHeight + dy}), 5);
    // Rust weeps from the joint down the limewash.
    collar += line(backPlane()(segment({x, -mainHeight + 8}, {x + 1, -mainHeight + 60})), rust, 5)
                  .opacity(.35)
                  .filtered(blur(2.5));
    return collar;
}

/// A hand wheel on the main's gate valve, its red paint flaked to the iron.
Node valveWheel(double x) {
    const Point hub = onBack(x, mainHeight + 14, 16);
    Node wheel{line(segment(onBack(x, mainHeight, 14), hub), tube(pipeIron), 4)};
    wheel += ovalLine(hub, {12, 4}, metal(flakedRed, downwards), 2.6);
    for (double a : {0.0, 60.0, 120.0})
        wheel += line(segment(hub + polar({12, 4}, a), hub + polar({12, 4}, a + 180)), flakedRed, 1.4);
    wheel += dot(hub, 2.4, ball(pipeIron));
    return wheel;
}

Node waterMain() {
    const Plane face = camera.front(backWall - 14);
    Node main{fill(face(Path(Rect{-halfWidth, -mainHeight - 10, 2 * halfWidth, 13})), "#0e0c0a")
                  .opacity(.5)
                  .filtered(blur(3)),
              fill(face(Path(Rect{-halfWidth, -mainHeight - mainRadius, 2 * halfWidth, 2 * mainRadius})),
                   tube(pipeIron, downwards))
                  .stroked(ink, .6)};
    for (double x : {-200.0, -60.0, 90.0, 230.0}) {
        main += flange(x);
        main += fill(face(Path(Rect{x + 20, -mainHeight - mainRadius, 3, 2 * mainRadius})), "#14120e")
                    .opacity(.4);
    }
    // Brackets that hold it off the wall, and a patch of old red primer.
    for (double x : {-270.0, -130.0, 20.0, 160.0, 280.0})
        main += line(segment(onBack(x, mainHeight - 8), onBack(x, mainHeight - 8, 14)), tube(pipeIron), 3);
    main += fill(face(Path(Rect{-40, -mainHeight - 5, 26, 8})), flakedRed).opacity(.5);
    main += valveWheel(-130);
    return main;
}

/// The works' clock above the power box, stopped at twenty to seven; its glass is cracked.
Node wallClock() {
    const Point centre = onBack(24, 226, 4);
    const double r = 14 * camera.focalLength / (backWall - 4);
    Node clock{dot(centre + Point{2, 3}, r + 2, "#0a0806").opacity(.6).filtered(blur(2)),
               dot(centre, r + 2, metal(oiledSteel, {1, 1})).stroked(ink, .8), dot(centre, r, "#e0d6b8")};
    for (int tick = 0; tick < 12; ++tick)
        clock += line(segment(centre + polar({r * .8, r * .8}, tick * 30),
                              centre + polar({r * .92, r * .92}, tick * 30)),
                      ink, tick % 3 ? .6 : 1.4);
    clock += line(segment(centre, centre + polar({r * .5, r * .5}, 110)), ink, 1.6);
    clock += line(segment(centre, centre + polar({r * .75, r * .75}, 150)), ink, 1);
    clock += line(polyline({centre + Point{-r * .7, -r * .5}, centre + Point{-r * .1, -r * .1},
                            centre + Point{r * .3, r * .6}}),
                  "#ffffff", .5)
                 .opacity(.7);
    clock += fill(ring(centre + Point{-r * .3, -r * .35}, {r * .5, r * .3}), "#ffffff").opacity(.15);
    clock +=
        fill(ring(centre + Point{0, r * .5}, {r * .8, r * .4}), "#3a3020").opacity(.25).filtered(blur(2));
    return clock;
}

/// One tin or jar on the shelf, face-on in centimetres from its foot.
Node shelfThing(int kind) {
    switch (kind) {
    case 0: // a jar of screws
        return {rect({-5, -14, 10, 14},
                     linear({{0, "#a8b0a0", .6}, {.5, "#4a5048", .4}, {1, "#a8b0a0", .6}}, rightwards), 1.5),
                rect({-4.5, -8, 9, 8}, "#8a8470", 1).opacity(.8),
                rect({-5.5, -16, 11, 3}, metal(oiledSteel))};
    case 1: // a paint tin with a red drip down it
        return {rect({-6, -11, 12, 11}, tube("#8a8a80")), rect({-6, -12, 12, 2}, metal(oiledSteel)),
                line(segment({2, -11}, {2.5, -4}), signalRed, 1.6)};
    case 2: // the keeper's tin mug
        return {rect({-4, -9, 8, 9}, tube("#d8d0c0"), 1), ovalLine({5.5, -5}, {2, 3}, "#b8b0a0", 1.2),
                oval({0, -9}, {4, 1}, "#2a2018")};
    case 3: // a thermos flask
        return {rect({-3.5, -24, 7, 24}, tube("#4a6a5a"), 2), rect({-3, -28, 6, 5}, tube(soot), 1)};
    default: // a tall oil bottle
        return {turned({{4, 0}, {4, 12}, {1.5, 16}, {1.5, 19}}, tube("#6a4a2a"))};
    }
}

Node keeperShelf() {
    const Box s{-282, -130, 232, 235, backWall - 20, backWall};
    Node shelf{boxDrawn(s, oak, face(oak))};
    for (double x : {s.left + 12, s.right - 12})
        shelf += line(polyline({onBack(x, s.bottom - 14), onBack(x, s.bottom, 0), onBack(x, s.bottom, 18)}),
                      metal(oiledSteel), 2);
    constexpr int kinds[] = {0, 0, 1, 4, 2, 3, 0, 1};
    for (int i = 0; i < 8; ++i) {
        const double x = s.left + 12 + i * 19;
        shelf += Node{contactShadow({7, 1.5}).opacity(.6), shelfThing(kinds[i])}.at(
            camera.at({x, s.top, backWall - 10}));
    }
    return shelf;
}

/// A yellowed drawing pinned on the left wall: a toy, worked out in pencil.
Node pinnedSheet(double z, double height, double width, double tall, int drawing) {
    const Plane wall = leftWall();
    const Rect sheet{z, -height - tall, width, tall};
    Node page{fill(wall(Path(Rect{sheet.x + 1, sheet.y + 2, width, tall})), "#0a0806")
                  .opacity(.5)
                  .filtered(blur(2)),
              fill(wall(Path(sheet)), linear({{0, tone(yellowed, .1)}, {1, tone(yellowed, -.2)}}))
                  .stroked(ink, .4)};
    const Point c{sheet.x + width / 2, sheet.y + tall / 2};
    if (drawing == 0) { // a wheeled tin bird
        page += line(wall(polyline({c + Point{-10, 4}, c + Point{-4, -6}, c + Point{8, -8}, c + Point{12, -2},
                                    c + Point{4, 4}, c + Point{-10, 4}})),
                     pencil, .8);
        for (double dx : {-6.0, 6.0})
            page += line(wall(ring(c + Point{dx, 8}, {3.5, 3.5})), pencil, .7);
    } else { // a gear and its teeth counted round
        page += line(wall(ring(c, {width * .3, width * .3})), pencil, .8);
        page += line(wall(ring(c, {width * .12, width * .12})), pencil, .6);
        for (int t = 0; t < 12; ++t)
            page += line(wall(segment(c + polar({width * .3, width * .3}, t * 30),
                                      c + polar({width * .36, width * .36}, t * 30))),
                         pencil, .8);
    }
    // Grease thumbprints and a curled lower corner.
    page += fill(wall(ring({sheet.x + width * .7, sheet.y + tall * .8}, {3, 2})), "#5a4a2a").opacity(.35);
    page += fill(wall(polygon({{sheet.right() - 6, sheet.bottom()},
                               {sheet.right(), sheet.bottom() - 7},
                               {sheet.right() - 2, sheet.bottom() - 1}})),
                 tone(yellowed, -.45));
    page += dot(wall({c.x, sheet.y + 2}), 1.8, ball(signalRed));
    return page;
}

Node drawingsByArch() {
    return {pinnedSheet(330, 150, 34, 40, 0), pinnedSheet(336, 104, 28, 34, 1),
            pinnedSheet(366, 132, 10, 30, 1)};
}

/// The anvil on its elm stump, close in the left corner, its horn towards the room.
Node anvil() {
    constexpr double z = 236, x = -150, stumpTop = 50, waistTop = 64, faceTop = 76;
    const Plane ground = camera.level(0);
    Node drawn{fill(ground(ring({x + 24, z + 4}, {46, 24})), "#000000").opacity(.6).filtered(blur(6))};
    // The stump: a fat round of elm, bark split down its sides, its top ringed and chopped.
    std::vector<Point> round;
    for (double a = 180; a >= 0; a -= 15)
        round.push_back(camera({x + 34 * cosine(a), 0, z - 18 * sine(a)}));
    for (double a = 0; a <= 180; a += 15)
        round.push_back(camera({x + 34 * cosine(a), stumpTop, z - 18 * sine(a)}));
    drawn += fill(polygon(round), tube("#8a5a34")).filtered(uprightWood()).stroked(ink, .8);
    Random random("anvil stump");
    for (int i = 0; i < 7; ++i) {
        const double bx = random.between(x - 30, x + 30);
        drawn += line(segment(camera({bx, 2, z - 18}), camera({bx + random.spread(2), stumpTop - 4, z - 18})),
                      "#2a1a10", random.between(1, 2.5))
                     .opacity(.7);
    }
    drawn += fill(camera.level(stumpTop)(ring({x, z}, {34, 18})), radial({{0, "#c8a070"}, {1, "#8a6238"}}))
                 .stroked(ink, .8);
    for (double r : {7.0, 14.0, 21.0})
        drawn += line(camera.level(stumpTop)(ring({x + 2, z + 1}, {r, r * .5})), "#6a4a2a", .8).opacity(.6);
    // The iron, in one profile: splayed feet, a waisted neck, the body with its heel, and the horn
    // tapering to the right; its flat face on top.
    const Box body{x - 28, x + 16, waistTop, faceTop, z - 8, z + 8};
    drawn += camera.recedingFaces(body, "#3a3e40");
    const Plane front = camera.front(z - 8);
    const Path profile =
        front(Path(Point{x - 22, -stumpTop})
                  .lineTo({x + 22, -stumpTop})
                  .lineTo({x + 18, -stumpTop - 5})
                  .curveTo({x + 9, -stumpTop - 8}, {x + 9, -waistTop + 2}, {x + 16, -waistTop})
                  .curveTo({x + 30, -waistTop - 2}, {x + 46, -faceTop + 6}, {x + 58, -faceTop + 3})
                  .curveTo({x + 46, -faceTop}, {x + 30, -faceTop}, {x + 16, -faceTop})
                  .lineTo({x - 28, -faceTop})
                  .lineTo({x - 28, -faceTop + 6})
                  .lineTo({x - 12, -faceTop + 8})
                  .curveTo({x - 9, -waistTop + 2}, {x - 9, -stumpTop - 8}, {x - 18, -stumpTop - 5})
                  .close());
    drawn += shape(profile, linear({{0, "#6a7074"}, {.25, "#3a3e42"}, {.7, "#24272a"}, {1, "#141618"}}));
    drawn += line(front(polyline({{x - 28, -faceTop}, {x + 16, -faceTop}})), "#d8e0e4", 1.2).opacity(.7);
    drawn += line(front(Path(Point{x + 16, -faceTop})
                            .curveTo({x + 30, -faceTop}, {x + 46, -faceTop}, {x + 58, -faceTop + 3})),
                  "#c0c8cc", 1)
                 .opacity(.6);
    // The face is worn bright where it was struck; a hardy hole at the heel.
    drawn += fill(camera.level(faceTop)(Path(Rect{x - 26, z - 6, 40, 12})), "#a8b0b4").opacity(.45);
    drawn += fill(camera.level(faceTop)(ring({x - 4, z}, {14, 5})), "#dce4e8").opacity(.3).filtered(blur(2));
    drawn += fill(camera.level(faceTop)(Path(Rect{x - 24, z - 2, 4, 4})), "#0a0a0a");
    for (int i = 0; i < 8; ++i)
        drawn +=
            dot(camera({random.between(x - 8, x + 8), random.between(stumpTop + 4, waistTop - 2), z - 8}),
                random.between(1, 2.4), rust)
                .opacity(.55);
    // A hammer left lying across the face, and a pair of tongs against the stump.
    drawn += line(segment(camera({x - 12, faceTop + 1.5, z - 3}), camera({x + 30, faceTop + 1.5, z + 2})),
                  "#1a0f08", 6.5);
    drawn += line(segment(camera({x - 12, faceTop + 1.5, z - 3}), camera({x + 30, faceTop + 1.5, z + 2})),
                  "#a87040", 4.5);
    const Point head = camera({x - 16, faceTop, z - 3});
    drawn +=
        rect({head.x - 9, head.y - 12, 14, 14}, linear({{0, "#9aa4a8"}, {1, "#3a4044"}}), 2).stroked(ink, .6);
    for (const double dx : {0.0, 6.0})
        drawn += line(polyline({camera({x + 36 + dx, 0, z - 24}), camera({x + 31 + dx / 2, 56, z - 18}),
                                camera({x + 27 + dx / 2, 62, z - 18})}),
                      "#2a2c2e", 3.4)
                     .stroked(ink, .3);
    return drawn;
}

/// A crate of gear blanks in the middle of the floor, a big gear wheel leant on it.
Node crate() {
    const Box c{-64, 6, 0, 44, 336, 380};
    const Plane front = camera.front(c.front);
    Node drawn{fill(camera.level(0)(
                        Path(Rect{c.left - 2, c.front - 4, c.right - c.left + 30, c.back - c.front + 8})),
                    "#000000")
                   .opacity(.5)
                   .filtered(blur(5))};
    drawn += boxDrawn(c, tone(deal, -.15), face(tone(deal, -.15))).filtered(lyingWood());
    for (double y : {14.0, 30.0})
        drawn += line(front(segment({c.left, -y}, {c.right, -y})), "#3a2814", 1.2);
    for (double x : {c.left + 4, c.right - 4})
        drawn += line(front(segment({x, 0}, {x, -c.top})), "#5a3e20", 5).opacity(.7);
    for (double x : {c.left + 4, c.right - 4})
        for (double y : {6.0, 38.0})
            drawn += dot(front({x, -y}), 1.4, "#2a2420");
    // Blanks showing over the rim.
    for (double x : {-50.0, -30.0, -12.0})
        for (double y : {0.0, 2.0, 4.0})
            drawn += oval(camera({x, c.top + y, 352}), {11, 3.4}, metal(tone(oiledSteel, y / 8), downwards))
                         .stroked(ink, .4);
    // The gear: rim, spokes and a hexagon boss, leant against the crate's front.
    const Placement gearAt = camera.at({-20, 0, c.front - 6});
    Node gear{line(ring({0, 0}, {20.5, 20.5}), ink, 8),
              line(ring({0, 0}, {20.5, 20.5}), metal(oiledSteel, {1, 1}), 6.5)};
    for (int t = 0; t < 20; ++t)
        gear += rect({-1.8, -26.5, 3.6, 4}, metal(oiledSteel, downwards)).stroked(ink, .4).rotated(t * 18);
    for (int s = 0; s < 4; ++s)
        gear += line(segment(polar({18, 18}, s * 45), polar({18, 18}, s * 45 + 180)),
                     tube(tone(oiledSteel, -.2)), 3.4);
    gear += dot({0, 0}, 6, metal(oiledSteel)).stroked(ink, .5);
    gear += boltHead({0, 0}, 7);
    drawn += gear.at(0, -22).scaled(1, .96).at(gearAt);
    return drawn;
}

/// Nuts, washers and offcuts of steel bar dropped about the floor.
Node floorBits() {
    Random random("workshop floor bits");
    Node bits;
    for (int i = 0; i < 14; ++i) {
        const Position at{random.between(-200, 60), 0, random.between(270, 330)};
        const double size = 3 * camera.focalLength / at.z;
        bits += i % 3 ? boltHead(camera(at), size * random.between(.8, 1.3))
                      : ovalLine(camera(at), {size * .5, size * .2}, "#8a9094", 1);
    }
    for (int i = 0; i < 4; ++i) {
        const double x = random.between(-150, 40), z = random.between(280, 320);
        bits += line(camera.level(0)(segment({x, z}, {x + random.between(14, 30), z + random.spread(6)})),
                     metal(oiledSteel, downwards), 3)
                    .stroked(ink, .3);
    }
    return bits;
}

/// A steel inspection plate let into the floor over the works' culvert, its hexagon bolts rusted in.
Node floorPlate() {
    const Plane ground = camera.level(0);
    const Rect p{-20, 262, 110, 44};
    Node plate{fill(ground(Path(p)), linear({{0, "#4a4c4a"}, {1, "#6a6c68"}})).stroked(ink, 1)};
    for (double x = p.x + 8; x < p.right(); x += 8)
        for (double z = p.y + 6; z < p.bottom(); z += 8)
            plate += line(ground(segment({x - 2, z}, {x + 2, z + 2})), "#3a3c3a", 1.4).opacity(.8);
    for (double x : {p.x + 5, p.x + p.width / 2, p.right() - 5})
        for (double z : {p.y + 4, p.bottom() - 4})
            plate += boltHead(camera({x, 0, z}), 8 * 300 / z);
    plate += fill(ground(ring({p.x + 30, p.y + 20}, {24, 10})), rust).opacity(.3).filtered(blur(3));
    return plate;
}

/// An enamel shade hung from the roof beam on its flex, long dead; the dusk rims its top.
Node deadShade() {
    const Point hook = camera({-150, ceiling - 18, 330}), foot = camera({-150, 226, 330});
    const double w = 20 * camera.focalLength / 330;
    return {
        line(segment(hook, foot), "#1a1814", 1.6),
        fill(polygon({foot + Point{-4, 0}, foot + Point{4, 0}, foot + Point{w, 18}, foot + Point{-w, 18}}),
             linear({{0, "#4a5a4a"}, {.5, "#2e3a30"}, {1, "#1a201c"}}, rightwards))
            .stroked(ink, .8),
        oval(foot + Point{0, 18}, {w, 4}, "#d8d4c4"), dot(foot + Point{0, 19}, 4, "#6a6a60")};
}

/// A wooden cable reel lying on its side by the sawhorse, a few turns of cable left on it.
Node cableReel() {
    constexpr double x = 226, z = 356, r = 26, tall = 30;
    Node reel{
        fill(camera.level(0)(ring({x + 8, z}, {r + 6, r * .7})), "#000000").opacity(.5).filtered(blur(4))};
    reel += fill(camera.level(0)(ring({x, z}, {r, r * .6})), "#4a3420");
    reel += fill(polygon({camera({x - 14, 4, z}), camera({x + 14, 4, z}), camera({x + 14, tall - 4, z}),
                          camera({x - 14, tall - 4, z})}),
                 tube("#2a2a26"));
    for (double h = 7; h < tall - 4; h += 3)
        reel +=
            line(segment(camera({x - 14, h, z - 1}), camera({x + 14, h, z - 1})), "#4a4a40", 1).opacity(.7);
    reel += fill(camera.level(tall)(ring({x, z}, {r, r * .6})),
                 radial({{0, tone(deal, .1)}, {1, tone(deal, -.3)}}))
                .stroked(ink, .8);
    reel += fill(camera.level(tall)(ring({x, z}, {6, 4})), "#1a1410");
    for (double a : {20.0, 140.0, 260.0})
        reel += dot(camera.level(tall)(Point{x, z} + polar({r * .7, r * .42}, a)), 2, "#2a2018");
    return reel;
}

/// The old line shaft along the right wall under the roof: hangers bolted to the blocks, its pulleys still,
/// and a slack leather belt hanging down in a loop where a machine once stood.
Node lineShaft() {
    constexpr double height = 252, out = 24;
    const double x = halfWidth - out;
    const Path run = segment(camera({x, height, 300}), camera({x, height, backWall}));
    Node shaft{
        line(run, ink, 9), line(run, "#4a5256", 7),
        line(segment(camera({x, height + 2, 300}), camera({x, height + 2, backWall})), "#9aa4a8", 1.6)};
    for (double z : {340.0, 440.0, 540.0}) {
        shaft += line(segment(camera({halfWidth, height + 30, z}), camera({x, height, z})), tube(soot), 6);
        shaft += boltHead(camera({halfWidth, height + 30, z}), 9 * 400 / z);
        shaft += boltHead(camera({x, height, z}), 8 * 400 / z);
    }
    // Pulleys: discs seen nearly edge-on, their rims rubbed bright by the belts.
    for (const auto& [z, r] : {std::pair{348.0, 22.0}, {480.0, 16.0}}) {
        const Point hub = camera({x, height, z});
        const double s = camera.focalLength / z;
        shaft += oval(hub, {4 * s, r * s}, metal(oiledSteel)).stroked(ink, .6);
        shaft += ovalLine(hub, {4 * s, r * s}, "#c0c8c8", 1).opacity(.5);
        shaft += oval(hub, {1.5 * s, 3 * s}, "#1a1a18");
    }
    // The belt from the big pulley, slack, down the wall in a long loop.
    const Plane wall = camera.side(x - 4);
    const Path belt = wall(Path("M330 -274")
                               .curveTo({334, -160}, {346, -140}, {352, -150})
                               .curveTo({360, -160}, {366, -230}, {366, -274}));
    shaft += line(belt, "#0e0a08", 5);
    shaft += line(belt, "#6a4226", 3.4);
    return shaft;
}

/// Wet concrete under the skylight's leak: darker, with a rim of grit where the water last stood.
Node wetFloor() {
    const Plane ground = camera.level(0);
    const Rect p = puddle;
    return {fill(ground(ring(p.centre(), {p.width * .6, p.height * .7})), "#14161a")
                .opacity(.45)
                .filtered(blur(4)),
            fill(ground(ring(p.centre(), {p.width / 2, p.height / 2})), "#1a1e26")
                .opacity(.6)
                .filtered(blur(1.5)),
            line(ground(ring(p.centre(), {p.width / 2, p.height / 2})), tone(sawdust, -.3), 1).opacity(.5)};
}

/// The bench grinder on its pedestal under the power box: the wall behind it scorched by years of sparks,
/// its two wheel guards either side of the motor, and a tin of water for quenching on the floor.
Node grinder() {
    constexpr double x = 12, z = 528, motor = 74;
    const Plane back = backPlane();
    Node drawn{
        fill(back(ring({x + 24, -motor - 4}, {34, 14})), "#0a0806").opacity(.6).filtered(blur(6)),
        fill(back(polygon({{x + 30, -motor}, {x + 64, -motor - 40}, {x + 70, -motor - 10}})), "#0a0806")
            .opacity(.45)
            .filtered(blur(5)),
        contactShadow({26, 6}).at(camera({x, 0, z}))};
    drawn += camera.recedingFaces({x - 16, x + 16, 0, 3, z - 10, z + 10}, oiledSteel);
    drawn += shape(camera.front(z - 10)(Path(Rect{x - 16, -3, 32, 3})), face(oiledSteel));
    for (const double dx : {-12.0, 12.0})
        drawn += boltHead(camera({x + dx, 3, z - 8}), 5);
    drawn += fill(polygon({camera({x - 5, 3, z}), camera({x + 5, 3, z}), camera({x + 4, motor - 8, z}),
                           camera({x - 4, motor - 8, z})}),
                  tube("#3e4a3e"))
                 .stroked(ink, .6);
    // The motor, a short drum lying across, and a guard and wheel at each end.
    const Point hub = camera({x, motor, z}), left = camera({x - 22, motor, z}),
                right = camera({x + 22, motor, z});
    const double s = camera.focalLength / z;
    drawn +=
        rect({hub.x - 14 * s, hub.y - 9 * s, 28 * s, 18 * s}, tube("#3e4a3e", downwards), 4).stroked(ink, .6);
    for (const Point side : {left, right}) {
        drawn += dot(side, 11 * s, "#2a2a26").stroked(ink, .6);
        drawn += fill(Path(Rect{side.x - 4 * s, side.y - 12 * s, 8 * s, 24 * s}), tube(signalRed))
                     .stroked(ink, .5);
        drawn += line(segment(side + Point{-6 * s, 6 * s}, side + Point{6 * s, 6 * s}), metal(oiledSteel), 2);
    }
    // Bright grit and burrs thrown across the floor below the wheels.
    Random random("grinder grit");
    drawn += motes(random, {hub.x - 40, camera({x, 0, z}).y - 6, 80, 14},
                   {.count = 30, .colour = "#b0b4b0", .radius = .7});
    const Point tin = camera({x + 26, 0, z - 24});
    drawn +=
        Node{rect({-5, -9, 10, 9}, tube("#6a6a60")), oval({0, -9}, {5, 1.4}, "#1a2028")}.scaled(s).at(tin);
    return drawn;
}

} // namespace

Node wallDressing() {
    return {waterMain(), wallClock(), keeperShelf(), drawingsByArch(), lineShaft()};
}

Node floorDressing() {
    return {grinder(), wetFloor(), floorPlate(), floorBits(), crate(), cableReel(), deadShade()};
}

Node nearCorner() {
    return anvil();
}

} // namespace level2::art::workshop

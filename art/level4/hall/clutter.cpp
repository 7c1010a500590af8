// What a riverside house gathers: oars and a boat hook on pegs, a coil of rope, floats strung to dry, a
// bucket by the river door, and the note and a mug on the table.
#include "art/level4/hall/hall.h"
#include "art/level_kit/movement.h"

#include <cmath>
#include <tuple>

namespace level4::art::hall {
namespace {

const Plane back = camera.front(backZ - 4);

Node oar(Point blade, Point grip, double width) {
    const Point along = grip - blade;
    const double length = distance(blade, grip);
    const double angle = std::atan2(along.y, along.x) * 180 / 3.14159265;
    return Node{rect({0, -width * .18, length, width * .36}, tube("#a07a4a", downwards), width * .18),
                fill(Path("M0 0 C0 -1 .1 -1 .32 -.5 L.4 -.2 L.4 .2 L.32 .5 C.1 1 0 1 0 0Z"),
                     linear({{0, "#b08a58"}, {1, "#7a5632"}}, downwards))
                    .scaled(length * .9, width),
                rect({length - width * .9, -width * .22, width * .9, width * .44}, "#5a3a20", width * .2)}
        .rotated(angle)
        .at(blade)
        .filtered(castShadow({.offset = {4, 5}, .softness = 3, .strength = .55}));
}

Node ropeCoil(Point centre, Radii radii, double thickness) {
    // Laid flat in a spiral, its loose end trailing off towards the door.
    Node coil;
    for (int turn = 0; turn < 5; ++turn) {
        const Radii r{radii.x * (1 - turn * .15), radii.y * (1 - turn * .15)};
        const Point at = centre + Point{turn * thickness * .3, -turn * thickness * .25};
        coil += ovalLine(at, r, "#2a1e10", thickness * 1.15);
        coil += ovalLine(at, r, "#d89a48", thickness * .8);
        coil += ovalLine(at + Point{0, -thickness * .2}, r, "#f0d8a8", thickness * .22).opacity(.55);
    }
    const Point end = centre + Point{-radii.x, 0};
    const Path tail = Path(end).curveTo(end + Point{-radii.x * .6, radii.y * .8},
                                        end + Point{-radii.x * 1.1, radii.y * .3});
    coil += line(tail, "#2a1e10", thickness * 1.15);
    coil += line(tail, "#d89a48", thickness * .8);
    return coil;
}

} // namespace

Node wallThings() {
    // Right of the store room's door, a pair of oars crossed on their pegs.
    const double s = camera.focalLength / backZ;
    Node drawn;
    for (double x : {478.0, 512.0})
        drawn += dot(back(Point{x, -250}), 2.4, ball("#5a3a20"));
    drawn += oar(back(Point{470, -40}), back(Point{520, -300}), 16 * s);
    drawn += oar(back(Point{520, -36}), back(Point{468, -298}), 16 * s);
    return drawn;
}

/// A bundle of fresh-cut rushes for mending the mat, tied with twine, lying across the boards; a few loose
/// ones strayed from it.
Node rushBundle(Position middle) {
    const Plane floor = camera.level(1);
    Random random("rush bundle");
    Node rushes{
        fill(floor(ring({middle.x + 6, middle.z - 2}, {70, 9})), black).opacity(.4).filtered(blur(3))};
    // Laid in a round sheaf a hand thick: the lower rushes in its shade, the upper ones catching the lamp.
    for (int i = 0; i < 70; ++i) {
        const double height = random.between(0, 9),
                     across = std::sqrt(std::max(0.0, 1 - std::pow(height / 4.5 - 1, 2)));
        const Plane layer = camera.level(1 + height);
        const double z = middle.z + random.spread(7 * across), from = middle.x - random.between(50, 70),
                     to = middle.x + random.between(50, 75);
        rushes += line(
            layer(segment({from, z}, {to, z + random.spread(3)})),
            tone(random.pick<Colour, 4>({"#8a9a48", "#a0a050", "#7a8a3a", "#c0a858"}), (height - 6) * .06),
            random.between(2, 3.4));
    }
    for (int i = 0; i < 5; ++i) {
        const double z = middle.z - random.between(10, 30), x = middle.x + random.spread(60);
        rushes += line(floor(segment({x - 22, z}, {x + 22, z + random.spread(10)})), "#9aa050", 2.2);
    }
    // Two ties of twine round it.
    for (const double x : {middle.x - 30, middle.x + 34})
        rushes += line(polyline({camera({x, 1, middle.z - 8}), camera({x, 10, middle.z}),
                                 camera({x + 1, 1, middle.z + 8})}),
                       "#d8c8a0", 2.6);
    // Their cut ends, pale, and the lamp's light along the top of the bundle.
    rushes +=
        line(floor(segment({middle.x - 60, middle.z - 4}, {middle.x + 70, middle.z - 4})), "#f0d890", .8)
            .opacity(.6);
    return rushes;
}

Node foregroundThings() {
    // By the river door, cut by the frame: a coil of rope on the boards and an old wooden bucket; before
    // the mat, a bundle of rushes cut to mend it.
    const Point bucket = camera({-330, 0, 340});
    const double s = camera.focalLength / 340;
    return {rushBundle({-10, 0, 300}), contactShadow(Radii{40 * s, 9 * s}).at(camera({-230, 0, 300})),
            ropeCoil(camera({-230, 4, 300}), {34 * 2.1, 11 * 2.1}, 5.5),
            contactShadow(Radii{22 * s, 6 * s}).at(bucket),
            Node{fill(Path("M-20 0 L-23 -36 L23 -36 L20 0Z"),
                      linear({{0, "#6a4a2a"}, {.5, "#8a6238"}, {1, "#3a2614"}}, rightwards)),
                 rect({-23, -31, 46, 3}, "#2a2a2c"), rect({-21, -8, 42, 3}, "#2a2a2c"),
                 oval({0, -36}, {23, 5}, "#1e140c"), ovalLine({0, -36}, {23, 5}, "#8a6238", 1.4),
                 line(Path("M-22 -34 C-14 -60 14 -60 22 -34"), "#3a3a3c", 1.6)}
                .scaled(s)
                .at(bucket)};
}

Node tableThings() {
    const Plane top = camera.level(tableBox.top + .3);
    // Her hurried note, weighted by a pewter mug.
    const double s = camera.focalLength / 270;
    return {fill(top(polygon({{110, 262}, {150, 258}, {152, 284}, {112, 288}})), paper)
                .filtered(castShadow({.offset = {1, 2}, .softness = 1.2, .strength = .4})),
            line(top(Path("M116 268 L144 265 M116 274 L140 271 M116 280 L134 278")), "#3a3040", .8),
            Node{contactShadow(Radii{7, 2}), rect({-6, -11, 12, 11}, tube("#8a8a90"), 1.5),
                 oval({0, -11}, {6, 1.6}, "#5a5a60"), line(Path("M6 -9 C11 -9 11 -3 6 -3"), "#7a7a80", 1.6)}
                .scaled(s)
                .at(camera({170, tableBox.top, 262}))};
}

Node wetFootprints() {
    // Pell's wet boots, in from the storm: a trail from the near left towards the lamp, fading as it dries.
    const Plane floor = camera.level(.3);
    Node prints;
    int step = 0;
    for (double z = 250; z < 470; z += 34, ++step) {
        const double x = -150 + (z - 250) * .9 + (step % 2 ? 9 : -9);
        const Node print{fill(floor(ring({x, z}, {5, 12})), "#0e0c0a"),
                         fill(floor(ring({x, z - 16}, {4.4, 5})), "#0e0c0a")};
        prints += print.opacity(.45 - step * .045);
    }
    return prints.filtered(blur(1.2));
}

Node stormShadows() {
    // The river windows stand behind the seat and the desk, so the storm throws their shadows forward and a
    // little to the right over the boards.
    const Plane floor = camera.level(.4);
    Node shadows;
    for (const Box& box : {seatBox, deskBox}) {
        const double reach = box.top * 2.2;
        shadows += fill(floor(polygon({{box.left, box.front},
                                       {box.right, box.front},
                                       {box.right + reach * .45, box.front - reach},
                                       {box.left + reach * .45, box.front - reach}})),
                        linear({{0, "#0a0c12", .5}, {1, "#0a0c12", 0}}, {0, 1}));
    }
    return shadows.filtered(blur(4));
}

Node underTable() {
    const Plane floor = camera.level(0);
    return fill(floor(Path(Rect{tableBox.left - 10, tableBox.front - 10, tableBox.right - tableBox.left + 40,
                                tableBox.back - tableBox.front + 30})),
                radial({{0, "#0a0806", .6}, {1, "#0a0806", 0}}))
        .filtered(blur(8));
}

} // namespace level4::art::hall

namespace level4::art::hall {
namespace {

/// A stoneware crock in centimetres from its foot, glazed dark at the shoulder.
Node crock(double height, double width, Colour body) {
    const double r = width / 2;
    return {contactShadow(Radii{r * 1.1, r * .25}),
            turned({{r * .8, 0},
                    {r, height * .3},
                    {r * .95, height * .75},
                    {r * .6, height * .92},
                    {r * .62, height}},
                   tube(body)),
            rect({-r * .97, -height * .86, r * 1.94, height * .1}, tone(body, -.35)).opacity(.55),
            oval({0, -height}, {r * .62, r * .14}, "#1a120c")};
}

/// A cork float, rounded, with its cord through it.
Node corkFloat(Point at, double size, Colour colour) {
    return {dot(at, size, ball(colour)), ovalLine(at, {size * .98, size * .35}, tone(colour, -.4), .5)};
}

/// A wicker creel, in centimetres from its foot: woven in rows, a strap over it, its lid a little up.
Node creel(double width, double height) {
    const double w = width / 2;
    Node basket{
        contactShadow(Radii{w * 1.1, w * .22}),
        fill(Path(Point{-w * .9, 0}).lineTo({-w, -height}).lineTo({w, -height}).lineTo({w * .9, 0}).close(),
             linear({{0, "#5a4020"}, {.35, "#a88448"}, {.7, "#8a6a36"}, {1, "#3a2812"}}, rightwards))};
    for (double y = -height + 3; y < -1; y += 3.2)
        basket += line(segment({-w * .95, y}, {w * .95, y}), "#3a2810", .7).opacity(.7);
    for (double x = -w * .8; x < w * .85; x += w * .2)
        basket += line(segment({x, -height}, {x * .92, 0}), "#e0c080", .5).opacity(.35);
    basket += fill(Path(Point{-w * 1.04, -height})
                       .curveTo({-w * .6, -height - w * .3}, {w * .6, -height - w * .3})
                       .lineTo({w * 1.04, -height})
                       .close(),
                   linear({{0, "#c8a060"}, {1, "#6a4a22"}}, downwards));
    basket += line(Path(Point{-w * .85, -height * .2})
                       .curveTo({-w * .4, -height * 1.9}, {w * .4, -height * 1.9})
                       .curveTo({w * .7, -height * 1.2}, {w * .85, -height * .2}),
                   "#4a2e18", 2);
    return basket;
}

} // namespace

Node hallDresser() {
    // Against the right wall, catching the lamp: a dresser of plates, jugs and a row of crocks.
    constexpr double near = 560, far = 760, deep = 46, shelfDeep = 24, cupboard = 86, top = 228;
    const Plane face = camera.side(rightX - deep), rack = camera.side(rightX - shelfDeep),
                wallFace = camera.side(rightX - 1);
    Node drawn{camera.recedingFaces({rightX - deep, rightX, 0, cupboard, near, far}, tone(weatheredOak, .1)),
               fill(face(Path(Rect{near, -cupboard, far - near, cupboard})), tone(weatheredOak, -.1))};
    // Two carved doors and a drawer row in the cupboard.
    for (double z : {near + 8, near + (far - near) / 2 + 4}) {
        const Rect door{z, -cupboard + 20, (far - near) / 2 - 12, cupboard - 28};
        drawn += fill(face(Path(door)), tone(weatheredOak, -.28));
        drawn += line(face(Path(door)), "#1e120a", 1.1);
        const Rect sheaf{door.x + door.width / 2 - 7, door.y + 8, 14, door.height - 16};
        drawn += projected(carved(reedBundle(sheaf, tone(weatheredOak, .2), 4, true)), sheaf, face, 4);
        drawn += dot(face(Point{door.x + (z < near + 20 ? door.width - 6 : 6), door.y + door.height / 2}),
                     1.8, metal(brass, downwards));
    }
    drawn += line(face(segment({near, -cupboard + 14}, {far, -cupboard + 14})), "#1e120a", 1.2);
    // The rack: its back board, its sides and three shelves of plates.
    drawn +=
        fill(wallFace(Path(Rect{near + 4, -top, far - near - 8, top - cupboard})), tone(weatheredOak, -.45));
    drawn += camera.recedingFaces({rightX - shelfDeep, rightX, cupboard, top, near, near + 6},
                                  tone(weatheredOak, .05));
    Random random("dresser");
    for (double y : {cupboard + 44, cupboard + 90, top - 4}) {
        drawn +=
            camera.recedingFaces({rightX - shelfDeep, rightX, y - 3, y, near, far}, tone(weatheredOak, .2));
        if (y > top - 10)
            continue;
        for (double z = near + 20; z < far - 12; z += 24) {
            const Point c{z, -(y + 17)};
            const Colour rim = random.chance(.5) ? riverTeal : "#3a5a8a";
            drawn += fill(rack(ring(c, {14, 14})), "#e8dcc0");
            drawn += line(rack(ring(c, {12.5, 12.5})), rim, 1.4);
            drawn += line(rack(ring(c, {6, 6})), tone(rim, .2), .8).opacity(.7);
        }
    }
    // Jugs and a crock along the cupboard top, standing out of the wall's plane.
    for (double z : {near + 30, near + 90, near + 150}) {
        const double s = camera.focalLength / z;
        drawn += crock(z < near + 60 ? 30 : 22, 18, z < near + 60 ? "#8a5a3a" : "#b8a890")
                     .scaled(s)
                     .at(camera({rightX - 30, cupboard, z}));
    }
    drawn += line(face(segment({near, -cupboard}, {far, -cupboard})), tone(weatheredOak, .4), .8);
    return drawn.filtered(grain({.frequency = {.4, .05}, .strength = .16, .octaves = 2}));
}

Node hallShelves() {
    const double s = camera.focalLength / backZ;
    Node drawn;
    // Over the store room's door: a shelf on carved brackets, crocks and a lantern on it.
    const double shelfY = 262;
    drawn += fill(back(Path(Rect{284, -shelfY - 2, 160, 7})), tone(weatheredOak, .1));
    drawn += line(back(segment({284, -shelfY + 5}, {444, -shelfY + 5})), "#1a100a", 1.2);
    for (double x : {296.0, 424.0})
        drawn += carved(Node{bulrush(22 * s, 2, weatheredOak, "#4a3018").rotated(180)})
                     .at(back(Point{x, -shelfY + 5}));
    int i = 0;
    for (double x : {300.0, 322.0, 350.0, 410.0, 432.0}) {
        const Colour glaze = i % 2 ? "#7a4a30" : "#a89878";
        drawn += crock(18 + (i % 3) * 6, 14 + (i % 2) * 4, glaze).scaled(s).at(back(Point{x, -shelfY - 2}));
        ++i;
    }
    // A storm lantern, unlit, on the shelf's middle.
    drawn += Node{rect({-6, -22, 12, 18}, radial({{0, "#8a9098", .5}, {1, "#3a4048", .7}})),
                  rect({-7, -5, 14, 5}, metal("#5a5650")), rect({-5, -26, 10, 4}, metal("#5a5650")),
                  line(Path("M-5 -26 C-5 -34 5 -34 5 -26"), "#3a3632", 1.2)}
                 .scaled(s * 1.2)
                 .at(back(Point{380, -shelfY - 2}));
    // Between the window and the stove: a peg rail, an oilskin hung from it and a creel under that.
    drawn += fill(back(Path(Rect{-28, -222, 56, 6})), tone(weatheredOak, -.05));
    for (double x : {-18.0, 0.0, 18.0})
        drawn += dot(back(Point{x, -219}), 2, ball("#5a3a20"));
    const Point peg = back(Point{-4, -219});
    drawn +=
        Node{fill(Path("M0 0 C-8 2 -20 10 -22 30 L-24 92 C-14 96 10 96 22 92 L20 30 C18 10 8 2 0 0Z"),
                  linear({{0, "#4a5a3a"}, {.4, "#6a7a4a"}, {.75, "#4a5632"}, {1, "#2a3220"}}, rightwards)),
             line(Path("M-6 10 L-10 90 M7 12 L9 90 M-16 40 L-17 88"), "#2a3018", 1).opacity(.6),
             line(Path("M-22 30 C-14 26 -4 30 0 40"), "#8a9a6a", .7).opacity(.5)}
            .scaled(s)
            .at(peg)
            .filtered(castShadow({.offset = {3, 4}, .softness = 3, .strength = .5}));
    drawn += creel(30, 20)
                 .scaled(s)
                 .at(back(Point{0, -90}))
                 .filtered(castShadow({.offset = {3, 4}, .softness = 3, .strength = .5}));
    drawn += line(segment(back(Point{0, -215}), back(Point{0, -124})), "#3a2a18", .8);
    // Cork floats strung to dry over the laboratory door, in a sagging festoon.
    Path cord(back(Point{-520, -300}));
    cord.curveTo(back(Point{-480, -270}), back(Point{-400, -270}), back(Point{-362, -300}));
    drawn += line(cord, "#2a2418", .9);
    Random random("floats");
    for (double t = .08; t < .95; t += .12) {
        const double x = -520 + 158 * t, sag = 4 * t * (1 - t) * 22;
        drawn += corkFloat(back(Point{x, -300 + sag + 4}), 4.2 * s + random.between(0, 1),
                           random.chance(.5) ? "#c8783a" : "#d8c090");
    }
    return drawn;
}

Node leftWallThings() {
    // Above the river door's open leaf: a pair of oars laid along the wall on pegs, a boat hook over them.
    const Plane wall = camera.side(leftX + 2);
    Node drawn;
    for (double z : {585.0, 650.0})
        for (double y : {214.0, 240.0})
            drawn += dot(wall(Point{z, -y + 3}), 2.6, ball("#5a3a20"));
    const double s0 = camera.focalLength / 620;
    drawn += oar(wall(Point{560, -206}), wall(Point{690, -214}), 15 * s0);
    drawn += oar(wall(Point{690, -232}), wall(Point{562, -238}), 15 * s0);
    drawn += line(segment(wall(Point{560, -262}), wall(Point{676, -258})), tube("#6a4a2a", downwards), 3)
                 .filtered(castShadow({.offset = {3, 4}, .softness = 3, .strength = .5}));
    drawn += line(Path(wall(Point{676, -258}))
                      .curveTo(wall(Point{686, -258}), wall(Point{688, -270}), wall(Point{680, -272})),
                  metal("#5a5a5e"), 2);
    // A lantern on its hook by the door frame.
    const double s = camera.focalLength / 660;
    drawn += Node{rect({-7, -24, 14, 20}, radial({{0, "#b8b098", .6}, {1, "#4a4a48", .8}})),
                  rect({-8, -5, 16, 5}, metal("#5a5650")), rect({-6, -28, 12, 4}, metal("#5a5650")),
                  line(Path("M0 -28 L0 -40"), "#2a2622", 1.4)}
                 .scaled(s)
                 .at(wall(Point{660, -190}));
    return drawn;
}

Node floorThings() {
    // Crocks and a creel gathered by the laboratory door, and a basket of floats by the window seat.
    Node drawn;
    for (const auto& [x, z, h, c] : {std::tuple{-530.0, 760.0, 40.0, Colour("#7a4a30")},
                                     {-500.0, 735.0, 28.0, Colour("#b0a080")},
                                     {-470.0, 770.0, 34.0, Colour("#5a4434")}}) {
        const double s = camera.focalLength / z;
        drawn += crock(h, h * .7, c).scaled(s).at(camera({x, 0, z}));
    }
    const double s = camera.focalLength / 690;
    drawn += creel(46, 30).scaled(s).at(camera({-250, 0, 690}));
    Random random("basket floats");
    for (int i = 0; i < 5; ++i)
        drawn += corkFloat(camera({-262 + i * 6.0, 33 + random.between(0, 4), 690}), 5 * s,
                           i % 2 ? "#c8783a" : "#d8c090");
    return drawn;
}

} // namespace level4::art::hall

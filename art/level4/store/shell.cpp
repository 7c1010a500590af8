// The store room's shell: lime-washed knee walls gone the colour of dust, the roof's rafters and boards over
// them, the wide floor boards, the doorway back to the hall and the lattice window high on the right.
#include "art/level4/store/store.h"

namespace level4::art::store {
namespace {

constexpr double nearZ = 180;

Path quad(Position a, Position b, Position c, Position d) {
    return polygon({camera(a), camera(b), camera(c), camera(d)});
}

/// Where the roof's slope stands over a point across the room.
double roofHeight(double x) {
    return wallHeight + (ridgeHeight - wallHeight) * (1 - std::abs(x) / halfWidth);
}

/// Old lime-wash over clay plaster: a few broad stains, the wash gone thin where hands and sacks rubbed it,
/// hairline cracks, and here and there a flake fallen away to the straw-bound daub beneath.
Node plasterPatches(Random& random, const std::function<Point(double, double)>& at, Rect span) {
    Node patches;
    // Broad soft stains of damp and smoke, too large to read as speckle.
    for (int i = 0; i < 5; ++i) {
        const double u = random.between(span.x, span.right()), v = random.between(span.y, span.bottom());
        const Point middle = at(u, v), edge = at(u + random.between(30, 60), v + random.between(20, 40));
        patches += glow(middle, {std::abs(edge.x - middle.x) + 20, std::abs(edge.y - middle.y) + 14},
                        random.chance(.5) ? tone(plaster, -.35) : tone(plaster, .18), .35);
    }
    // Flakes fallen off: a clean edge of wash round the darker daub, straw showing in it.
    for (int i = 0; i < 6; ++i) {
        const double u = random.between(span.x, span.right()), v = random.between(span.y, span.bottom());
        const double w = random.between(8, 18), h = random.between(5, 11);
        std::vector<Point> corners;
        for (int k = 0; k < 7; ++k) {
            const double a = k * 51.4 + random.spread(15);
            corners.push_back(
                at(u + cosine(a) * w * random.between(.7, 1), v + sine(a) * h * random.between(.7, 1)));
        }
        const Path flake = ragged(random, corners);
        Node straws;
        for (int k = 0; k < 5; ++k) {
            const Point from = at(u + random.spread(w * .8), v + random.spread(h * .7));
            straws +=
                line(segment(from, from + Point{random.between(4, 9), random.spread(3)}), "#c8a860", .5);
        }
        patches += Node{fill(flake, mix(plaster, "#8a6a48", .55)), Node{straws}.clipped(flake).opacity(.7),
                        line(flake, tone(plaster, .2), .7).at(.5, -.5).opacity(.5),
                        line(flake, "#3a2a1e", .4).opacity(.45)};
    }
    // Hairline cracks wandering down from the timbers.
    for (int i = 0; i < 5; ++i) {
        double u = random.between(span.x, span.right()),
               v = random.between(span.y + span.height * .5, span.bottom());
        std::vector<Point> course{at(u, v)};
        for (int k = 0; k < 6; ++k) {
            u += random.spread(6);
            v -= random.between(4, 9);
            course.push_back(at(u, v));
        }
        patches += line(polyline(course), "#4a3a2e", .5).opacity(.55);
    }
    return patches;
}

/// A squared timber in the wall, face-on in the wall's own plane: a lit edge, a dark edge, adze marks.
Node timber(const Path& outline, Colour colour) {
    return shape(outline, linear({{0, tone(colour, .22)}, {.5, colour}, {1, tone(colour, -.3)}}, rightwards),
                 .8);
}

Node backWall(double zoom) {
    Random random("store back wall");
    const Path outline =
        polygon({camera({-halfWidth, 0, backWallZ}), camera({halfWidth, 0, backWallZ}),
                 camera({halfWidth, wallHeight, backWallZ}), camera({0, ridgeHeight, backWallZ}),
                 camera({-halfWidth, wallHeight, backWallZ})});
    const auto at = [](double x, double y) { return camera({x, y, backWallZ}); };
    Node wall{fill(outline, linear({{0, tone(plaster, .05)}, {.7, plaster}, {1, tone(plaster, -.25)}})),
              plasterPatches(random, at, {-halfWidth, 10, 2 * halfWidth, ridgeHeight - 20})};
    // The gable's framing: a post under the ridge, two more at the quarters, a rail at shelf height, struts
    // up to the roof, all pegged; the plaster is laid in the panels between.
    const double w = 9;
    Node frame;
    const auto post = [&](double x, double from, double to, double half) {
        frame += timber(quad({x - half, from, backWallZ}, {x + half, from, backWallZ},
                             {x + half, to, backWallZ}, {x - half, to, backWallZ}),
                        tone(board, random.spread(.06)));
        for (double y = from + 30; y < to - 10; y += 60)
            frame += dot(camera({x, y, backWallZ}), 1.1, "#2a1c12");
    };
    post(0, 0, ridgeHeight, w);
    post(-150, 0, roofHeight(150), 6);
    post(150, 0, roofHeight(150), 6);
    frame += timber(quad({-halfWidth, 96, backWallZ}, {halfWidth, 96, backWallZ}, {halfWidth, 104, backWallZ},
                         {-halfWidth, 104, backWallZ}),
                    tone(board, -.08));
    for (double side : {-1.0, 1.0})
        frame += timber(quad({side * w, 150, backWallZ}, {side * w, 166, backWallZ},
                             {side * 144, roofHeight(144) - 4, backWallZ},
                             {side * 144, roofHeight(144) - 20, backWallZ}),
                        tone(board, -.1));
    // A tie beam across at the knee walls' height, and the shadow each timber drops on the plaster.
    frame += timber(quad({-halfWidth, wallHeight - 14, backWallZ}, {halfWidth, wallHeight - 14, backWallZ},
                         {halfWidth, wallHeight, backWallZ}, {-halfWidth, wallHeight, backWallZ}),
                    tone(board, .05));
    wall += fill(quad({-halfWidth, wallHeight - 14, backWallZ}, {halfWidth, wallHeight - 14, backWallZ},
                      {halfWidth, wallHeight - 22, backWallZ}, {-halfWidth, wallHeight - 22, backWallZ}),
                 linear({{0, black, .4}, {1, black, 0}}));
    wall += Node{frame}.filtered(uprightWood());
    // Damp creeps up from the boards and dirt gathers in the corner seams.
    wall += fill(outline, linear({{0, dusk, 0}, {.75, dusk, 0}, {1, dusk, .5}}));
    return Node{wall}.clipped(outline).filtered(
        grain({.frequency = {.45 * zoom, .5 * zoom}, .strength = .1, .octaves = 2}));
}

Node sideWall(double x, double zoom) {
    Random random(x < 0 ? "store left wall" : "store right wall");
    const Plane wall = camera.side(x);
    const Path outline = wall(Path(Rect{nearZ, -wallHeight, backWallZ - nearZ, wallHeight}));
    const auto at = [x](double z, double y) { return camera({x, y, z}); };
    Node drawn{fill(outline, linear({{0, tone(plaster, x < 0 ? -.12 : .02)}, {1, tone(plaster, -.3)}})),
               plasterPatches(random, at, {nearZ, 10, backWallZ - nearZ, wallHeight - 20})};
    // Upright studs through the plaster, and the wall plate that the rafters rest on.
    for (double z = nearZ + 40; z < backWallZ; z += 96)
        drawn += shape(wall(Path(Rect{z, -wallHeight, 8, wallHeight})),
                       linear({{0, tone(board, .1)}, {1, tone(board, -.35)}}), .8);
    drawn += fill(wall(Path(Rect{nearZ, -wallHeight, backWallZ - nearZ, 12})), face(tone(board, -.05)));
    drawn += fill(outline, linear({{0, dusk, 0}, {.7, dusk, .05}, {1, dusk, .55}}));
    return Node{drawn}.clipped(outline).filtered(
        grain({.frequency = {.45 * zoom, .5 * zoom}, .strength = .1, .octaves = 2}));
}

/// A roof slope from a knee wall up to the ridge: boards running along the room between rafters.
Node roofSlope(double side) {
    Random random(side < 0 ? "left roof" : "right roof");
    const double outer = side * halfWidth;
    Node slope{fill(quad({outer, wallHeight, nearZ - 60}, {0, ridgeHeight, nearZ - 60},
                         {0, ridgeHeight, backWallZ}, {outer, wallHeight, backWallZ}),
                    face(tone(board, -.35)))};
    // Roof boards, their joints running towards the ridge.
    for (double t = 0; t < 1; t += .07) {
        const double x = outer * (1 - t), y = wallHeight + (ridgeHeight - wallHeight) * t;
        slope +=
            line(segment(camera({x, y, nearZ - 60}), camera({x, y, backWallZ})), "#1e140e", 1.2).opacity(.6);
        slope +=
            line(segment(camera({x, y - 1, nearZ - 60}), camera({x, y - 1, backWallZ})), tone(board, .1), .6)
                .opacity(.35);
    }
    // Rafters, each a beam with its lit underside and a dark face towards the back.
    for (double z = backWallZ - 4; z > nearZ - 60; z -= 58) {
        const Node beam{fill(quad({outer, wallHeight - 2, z}, {0, ridgeHeight - 2, z},
                                  {0, ridgeHeight - 12, z}, {outer, wallHeight - 12, z}),
                             linear({{0, tone(board, .15)}, {1, tone(board, -.25)}})),
                        fill(quad({outer, wallHeight - 12, z}, {0, ridgeHeight - 12, z},
                                  {0, ridgeHeight - 12, z - 8}, {outer, wallHeight - 12, z - 8}),
                             face(tone(board, side > 0 ? .3 : -.05)))};
        slope += beam;
    }
    // Cobwebs in the angle of the rafters and dust on every ledge.
    return Node{slope}.filtered(grain({.frequency = {.02, .2}, .strength = .3, .octaves = 2}));
}

Node cobweb(Point corner, double size, double turn, double spread = 15) {
    // Spokes from the corner, and strands between them that sag towards it; one loose thread hangs down.
    Node web;
    constexpr int spokes = 7;
    for (int spoke = 0; spoke < spokes; ++spoke)
        web += line(segment(corner, corner + polar({size}, turn + spoke * spread)), "#ece6dc", .55);
    for (double r = size * .2; r < size; r += size * .16) {
        Path strand(corner + polar({r}, turn));
        for (int spoke = 1; spoke < spokes; ++spoke) {
            const Point to = corner + polar({r * (spoke % 2 ? .95 : 1)}, turn + spoke * spread);
            const Point sag = corner + polar({r * .86}, turn + (spoke - .5) * spread);
            strand.curveTo(sag, to);
        }
        web += line(strand, "#ece6dc", .4);
    }
    const Point end = corner + polar({size * .8}, turn + spread * 3);
    web += line(Path(end).curveTo(end + Point{3, size * .3}, end + Point{-2, size * .6}), "#ece6dc", .4);
    return Node{web}.opacity(.5);
}

} // namespace

Node walls(double zoom) {
    return {backWall(zoom), sideWall(-halfWidth, zoom), sideWall(halfWidth, zoom)};
}

Node ceiling() {
    const Node ridge = fill(quad({-12, ridgeHeight - 2, nearZ - 60}, {12, ridgeHeight - 2, nearZ - 60},
                                 {12, ridgeHeight - 2, backWallZ}, {-12, ridgeHeight - 2, backWallZ}),
                            linear({{0, tone(board, -.1)}, {1, tone(board, -.4)}}, rightwards));
    // Cobwebs fill the angles of the eaves, the ridge and the rafters' feet.
    return {roofSlope(-1),
            roofSlope(1),
            ridge,
            cobweb(camera({-halfWidth, wallHeight, backWallZ}), 60, -85),
            cobweb(camera({halfWidth, wallHeight, backWallZ}), 54, -95, -15),
            cobweb(camera({0, ridgeHeight - 12, backWallZ}), 38, 20),
            cobweb(camera({0, ridgeHeight - 12, backWallZ}), 34, 160, -15),
            cobweb(camera({-halfWidth, wallHeight - 10, 290}), 46, -70, 12),
            cobweb(camera({halfWidth, wallHeight - 10, 250}), 42, -110, -12),
            cobweb(camera({-150, roofHeight(150) - 8, backWallZ}), 28, 10)};
}

Node floorBoards(double zoom) {
    Random random("store floor");
    const Plane ground = camera.level(0);
    Node boards;
    constexpr double width = 24;
    for (double x = -halfWidth; x < halfWidth; x += width) {
        const Colour colour = tone(mix(board, "#9a7450", random.between(0, .6)), random.spread(.08));
        // Each board runs to the back wall in lengths, their ends butted at random.
        double z = nearZ - 120 + random.between(0, 80);
        bool first = true;
        for (; z < backWallZ; z += random.between(90, 150)) {
            const double start = first ? nearZ - 120 : z;
            first = false;
            const double end = std::min(backWallZ, z + 150);
            boards += shape(
                ground(Path(Rect{x + .6, start, width - 1.2, end - start})),
                linear({{0, tone(colour, random.spread(.05))}, {1, tone(colour, -.1)}}, rightwards), .5);
            boards += dot(ground(Point{x + 4, end - 3}), 1.2, "#1a120c");
            boards += dot(ground(Point{x + width - 4, end - 3}), 1.2, "#1a120c");
        }
    }
    // Feet have worn a pale path from the door to the barrel; straw from the sacks lies strewn over it.
    Random straws("store straw");
    Node strewn;
    for (int i = 0; i < 220; ++i) {
        const double x = straws.between(-halfWidth, halfWidth),
                     z = straws.between(nearZ - 100, backWallZ - 4);
        const double a = straws.between(0, 180), l = straws.between(3, 8);
        const Colour c = straws.chance(.6) ? Colour("#d6b35c") : Colour("#a88a48");
        strewn += line(ground(segment({x, z}, {x + cosine(a) * l, z + sine(a) * l})), c, .9).opacity(.75);
    }
    const Node worn{
        fill(ground(polygon({{-halfWidth, 300}, {-halfWidth, 400}, {-40, 300}, {30, 230}, {-60, 190}})),
             "#c8a878")
            .opacity(.16)
            .filtered(blur(14))};
    // Dust lies grey along the walls, where no feet go.
    const Node dust{
        fill(ground(Path(Rect{-halfWidth, backWallZ - 40, 2 * halfWidth, 40})), "#c8b8a0").opacity(.18),
        fill(ground(Path(Rect{halfWidth - 40, nearZ, 40, backWallZ - nearZ})), "#c8b8a0").opacity(.14)};
    return Node{
        Node{boards}.filtered(grain({.frequency = {.012 * zoom, .25 * zoom}, .strength = .35, .octaves = 2})),
        worn, dust, strewn};
}

Node doorway() {
    const Plane wall = camera.side(-halfWidth);
    const Path opening = wall(Path(Rect{doorNear, -doorHeight, doorFar - doorNear, doorHeight}));
    // The hall beyond, in its lamp's amber: a strip of its floor and the warm wall.
    const Node beyond{fill(opening, linear({{0, "#5a3a24"}, {.55, "#a86a34"}, {1, "#3a2a1e"}})),
                      fill(wall(Path(Rect{doorNear, -30, doorFar - doorNear, 30})),
                           linear({{0, "#6a4a2a"}, {1, "#2a1c12"}})),
                      glow(camera({-halfWidth - 40, 90, (doorNear + doorFar) / 2}), {30, 80}, hallAmber, .7)};
    // Jambs and lintel, with the depth of the wall showing on the far jamb.
    const Node reveal = fill(quad({-halfWidth, 0, doorFar}, {-halfWidth - 16, 0, doorFar},
                                  {-halfWidth - 16, doorHeight, doorFar}, {-halfWidth, doorHeight, doorFar}),
                             face(tone(board, -.25)));
    Node frame;
    for (double z : {doorNear - 8, doorFar})
        frame += fill(wall(Path(Rect{z, -doorHeight - 8, 8, doorHeight + 8})),
                      linear({{0, tone(board, .2)}, {1, tone(board, -.3)}}));
    frame += fill(wall(Path(Rect{doorNear - 8, -doorHeight - 10, doorFar - doorNear + 16, 10})), face(board));
    // The threshold, worn pale in the middle.
    frame += fill(quad({-halfWidth, 2, doorNear}, {-halfWidth - 16, 2, doorNear},
                       {-halfWidth - 16, 2, doorFar}, {-halfWidth, 2, doorFar}),
                  face("#a07a52"));
    // The leaf, swung in on its near hinges until it almost meets the wall; its planks and iron straps.
    const double open = 158, leafWidth = doorFar - doorNear;
    const auto onLeaf = [&](double across, double y) {
        return camera(
            {-halfWidth + across * sine(open) * .35 + across * .02, y, doorNear + across * cosine(open)});
    };
    Node leaf;
    for (double a = 0; a < leafWidth; a += leafWidth / 5) {
        const double b = a + leafWidth / 5;
        leaf +=
            fill(polygon({onLeaf(a, 0), onLeaf(b, 0), onLeaf(b, doorHeight - 4), onLeaf(a, doorHeight - 4)}),
                 linear({{0, tone(board, -.05 + .04 * (int(a) % 3))}, {1, tone(board, -.4)}}));
        leaf += line(segment(onLeaf(a, 0), onLeaf(a, doorHeight - 4)), "#140e0a", 1.4);
    }
    for (double y : {30.0, doorHeight - 36})
        leaf += line(segment(onLeaf(2, y), onLeaf(leafWidth * .8, y)), metal(iron, downwards), 5);
    leaf += line(polygon({onLeaf(0, 0), onLeaf(leafWidth, 0), onLeaf(leafWidth, doorHeight - 4),
                          onLeaf(0, doorHeight - 4)}),
                 "#140e0a", 1.6);
    return {beyond, reveal, frame, Node{leaf}.filtered(uprightWood())};
}

Node window() {
    const Plane wall = camera.side(halfWidth);
    const Rect pane{windowNear, -windowTop, windowFar - windowNear, windowTop - windowSill};
    const Path opening = wall(Path(pane));
    // The reveal of the thick wall, lit along its far side.
    const Node reveal{fill(quad({halfWidth, windowSill, windowFar}, {halfWidth + 22, windowSill, windowFar},
                                {halfWidth + 22, windowTop, windowFar}, {halfWidth, windowTop, windowFar}),
                           face(tone(plaster, .2))),
                      fill(quad({halfWidth, windowTop, windowNear}, {halfWidth + 22, windowTop, windowNear},
                                {halfWidth + 22, windowTop, windowFar}, {halfWidth, windowTop, windowFar}),
                           face(tone(plaster, -.3)))};
    // Grey sky with a pale rim of cloud, through the grille.
    Node sky{fill(opening, linear({{0, "#e8eef4"}, {.6, "#c0c8d4"}, {1, "#9aa4b4"}})),
             glow(camera({halfWidth + 30, 175, windowNear + 30}), {30, 26}, white, .8)};
    Path crossing;
    for (double u = -80; u < 160; u += 13) {
        crossing +=
            segment(wall(Point{windowNear + u, -windowSill}), wall(Point{windowNear + u + 60, -windowTop}));
        crossing +=
            segment(wall(Point{windowNear + u, -windowTop}), wall(Point{windowNear + u + 60, -windowSill}));
    }
    const Node grille =
        Node{line(crossing, "#1a120e", 3.2), line(crossing, "#6a5a4a", 1).at(-.8, -.6)}.clipped(opening);
    Node frame;
    frame += line(opening, metal("#4a3a2c", downwards), 7);
    frame += line(segment(camera({halfWidth, windowSill - 3, windowNear - 6}),
                          camera({halfWidth, windowSill - 3, windowFar + 6})),
                  face(tone(board, .2)), 6);
    return {reveal, sky, grille, frame};
}

} // namespace level4::art::store

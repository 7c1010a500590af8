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

/// Old lime-wash over clay plaster: blotched, flaking to the terracotta render beneath, darkest low down.
Node plasterPatches(Random& random, const std::function<Point(double, double)>& at, Rect span) {
    Node patches;
    for (int i = 0; i < 14; ++i) {
        const double u = random.between(span.x, span.right()), v = random.between(span.y, span.bottom());
        const double w = random.between(6, 22), h = random.between(4, 14);
        std::vector<Point> corners;
        for (int k = 0; k < 6; ++k) {
            const double a = k * 60 + random.spread(20);
            corners.push_back(
                at(u + cosine(a) * w * random.between(.6, 1), v + sine(a) * h * random.between(.6, 1)));
        }
        const bool flaked = random.chance(.45);
        patches += fill(ragged(random, corners), flaked ? mix(plaster, terracotta, .45) : tone(plaster, .12))
                       .opacity(flaked ? .45 : .3);
        if (flaked)
            patches += line(ragged(random, corners), tone(plaster, .35), .6).opacity(.5);
    }
    return patches;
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
    // The gable's timber: a post under the ridge and two struts, pegged.
    const double w = 9;
    wall += shape(quad({-w, 0, backWallZ}, {w, 0, backWallZ}, {w, ridgeHeight, backWallZ},
                       {-w, ridgeHeight, backWallZ}),
                  linear({{0, tone(board, .2)}, {1, tone(board, -.3)}}, rightwards));
    for (double side : {-1.0, 1.0})
        wall += shape(quad({side * w, 150, backWallZ}, {side * w, 168, backWallZ},
                           {side * 200, roofHeight(200) - 6, backWallZ},
                           {side * 188, roofHeight(188) - 20, backWallZ}),
                      face(tone(board, -.1)));
    // A tie beam across at the knee walls' height.
    wall += shape(quad({-halfWidth, wallHeight - 14, backWallZ}, {halfWidth, wallHeight - 14, backWallZ},
                       {halfWidth, wallHeight, backWallZ}, {-halfWidth, wallHeight, backWallZ}),
                  linear({{0, tone(board, .25)}, {1, tone(board, -.35)}}));
    // Damp creeps up from the boards and dirt gathers in the corner seams.
    wall += fill(outline, linear({{0, dusk, 0}, {.75, dusk, 0}, {1, dusk, .5}}));
    return Node{wall}.clipped(outline).filtered(
        grain({.frequency = {.08 * zoom, .11 * zoom}, .strength = .22, .octaves = 2}));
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
        drawn += fill(wall(Path(Rect{z, -wallHeight, 8, wallHeight})),
                      linear({{0, tone(board, .1)}, {1, tone(board, -.35)}}));
    drawn += fill(wall(Path(Rect{nearZ, -wallHeight, backWallZ - nearZ, 12})), face(tone(board, -.05)));
    drawn += fill(outline, linear({{0, dusk, 0}, {.7, dusk, .05}, {1, dusk, .55}}));
    return Node{drawn}.clipped(outline).filtered(
        grain({.frequency = {.08 * zoom, .11 * zoom}, .strength = .2, .octaves = 2}));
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

Node cobweb(Point corner, double size, double turn) {
    Node web;
    for (int spoke = 0; spoke < 7; ++spoke)
        web += line(segment(corner, corner + polar({size}, turn + spoke * 15)), "#e8e0d8", .5);
    for (double r = size * .25; r < size; r += size * .2) {
        std::vector<Point> strand;
        for (int spoke = 0; spoke < 7; ++spoke)
            strand.push_back(corner + polar({r * (spoke % 2 ? .92 : 1)}, turn + spoke * 15));
        web += line(polyline(strand), "#e8e0d8", .4);
    }
    return Node{web}.opacity(.35);
}

} // namespace

Node walls(double zoom) {
    return {backWall(zoom), sideWall(-halfWidth, zoom), sideWall(halfWidth, zoom)};
}

Node ceiling() {
    const Node ridge = fill(quad({-12, ridgeHeight - 2, nearZ - 60}, {12, ridgeHeight - 2, nearZ - 60},
                                 {12, ridgeHeight - 2, backWallZ}, {-12, ridgeHeight - 2, backWallZ}),
                            linear({{0, tone(board, -.1)}, {1, tone(board, -.4)}}, rightwards));
    return {roofSlope(-1), roofSlope(1), ridge, cobweb(camera({-halfWidth, wallHeight, backWallZ}), 40, -80),
            cobweb(camera({0, ridgeHeight - 12, backWallZ}), 30, 20)};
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
    // Dust lies grey along the walls, where no feet go.
    const Node dust{
        fill(ground(Path(Rect{-halfWidth, backWallZ - 40, 2 * halfWidth, 40})), "#c8b8a0").opacity(.18),
        fill(ground(Path(Rect{halfWidth - 40, nearZ, 40, backWallZ - nearZ})), "#c8b8a0").opacity(.14)};
    return Node{
        Node{boards}.filtered(grain({.frequency = {.012 * zoom, .25 * zoom}, .strength = .35, .octaves = 2})),
        dust};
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

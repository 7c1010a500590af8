// What the guardians' hall gives: the vine, the spade blade, the painted tablet, the cloth, the thorny fruit
// and the stone casket.
#include "art/level3/items/draw.h"

namespace level3::art::items {
/// The eye that the hall carves everywhere: an almond lid round a round pupil, 2 units to the unit given.
Node carvedEye(Point at, double size, Colour stoneColour) {
    // The almond runs from x -10 to 10, so a size of 1 makes it 20 units wide and the casket lid's
    // 1.5 makes it 30. The brow line reaches 13 either side, so the whole carving is wider than
    // the almond. Scaling comes before placing, which leaves `at` in the caller's own units.
    const Path almond = "M-10 0 C-5 -6 5 -6 10 0 C5 6 -5 6 -10 0Z";
    return Node{fill(almond, tone(stoneColour, -.45)),
                line("M-10 0 C-5 -6 5 -6 10 0", tone(stoneColour, -.7), 1.1),
                line("M-10 0 C-5 6 5 6 10 0", tone(stoneColour, .45), .9),
                dot({0, 0}, 3, tone(stoneColour, -.1)).filtered(relief({.softness = .6, .depth = 1.4})),
                line("M-13 -2 C-6 -10 6 -10 13 -2", tone(stoneColour, .4), .8).opacity(.7)}
        .scaled(size)
        .at(at);
}

Node vineCoil() {
    Random random("vine coil");
    // Loose loops of a woody creeper, each drawn as a dark underside and a lit top, with its two ends free.
    Node loops;
    struct Loop {
        Point centre;
        Radii radii;
        double tilt;
    };
    // Later loops are painted over earlier ones, so the order here decides which strand crosses on
    // top. The leaf scars below pick from this list by `knot % 4`, so its length and that 4 must
    // change together.
    const Loop set[] = {
        {{-2, 6}, {36, 22}, -8}, {{2, 2}, {34, 21}, -4}, {{-1, -2}, {35, 20}, 4}, {{3, 1}, {33, 22}, 10}};
    for (const Loop& loop : set) {
        // The three strokes share one ellipse and narrow from 6.4 to 4.2 to 1.3. The middle one
        // leaves 1.1 of the dark stroke showing on each side, which outlines the strand where it
        // crosses another.
        loops += ovalLine({}, loop.radii, tone(vineGreen, -.6), 6.4).rotated(loop.tilt).at(loop.centre);
        loops += ovalLine({}, loop.radii, tone(vineGreen, -.05), 4.2).rotated(loop.tilt).at(loop.centre);
        // The highlight is shifted up and left, then cut off below y -4, so that only the upper
        // arcs of the coil catch the light. The clip comes after the placing, so it is measured in
        // the coil's coordinates, the same for each loop.
        loops += ovalLine({}, loop.radii, tone(vineGreen, .5), 1.3)
                     .rotated(loop.tilt)
                     .at(loop.centre + Point{-.6, -1.4})
                     .clipped(Rect{-50, -40, 100, 36});
    }
    const Path tail = "M30 14 C40 20 44 30 38 40 C36 44 40 46 44 44";
    const Node ends{line(tail, tone(vineGreen, -.6), 6), line(tail, vineGreen, 3.8),
                    line("M-32 -8 C-42 -16 -44 -28 -36 -36", tone(vineGreen, -.6), 5.6),
                    line("M-32 -8 C-42 -16 -44 -28 -36 -36", vineGreen, 3.4),
                    oval({-36, -36}, {2.4, 1.6}, "#c8b888")};
    Node leaves;
    for (Point at : {Point{-24, -18}, Point{26, -16}, Point{40, 34}, Point{-30, 20}}) {
        // Leaves and leaf scars draw from the same random sequence, leaves first. Another leaf, or
        // another draw in this loop, would therefore move the scars as well.
        const double turn = random.between(-60, 60);
        leaves += fill("M0 0 C3 -5 10 -6 14 -2 C10 2 4 3 0 0Z", linear({{0, "#7a8a44"}, {1, "#3e4a20"}}))
                      .rotated(turn)
                      .at(at);
    }
    // Leaf scars along the lit tops of the loops.
    Node nodes;
    for (int knot = 0; knot < 14; ++knot) {
        const Loop& loop = set[knot % 4];
        // With y growing downwards, angles between 180 and 360 lie on the upper half of a loop.
        // The tilts run from -8 to 10, so 190 to 350 becomes at the widest 182 to 360 and no scar
        // falls on the underside.
        const double degrees = random.between(190, 350);
        nodes +=
            dot(loop.centre + polar(loop.radii, degrees + loop.tilt), 1.3, tone(vineGreen, -.55)).opacity(.8);
    }
    // The scars are made after the leaves but painted before them, so a leaf covers the scars
    // beneath it.
    return {loops, ends, nodes, leaves};
}

// Drawn upright, with the socket's mouth at y -42 and the tip at y 46. The finished spade turns
// this by 90 degrees, scales it by .8 and moves it to x -26, which puts the mouth at 42 * .8 - 26
// = 7.6. The shaft there starts at x -10 and is painted first, so the socket hides its end; moving
// the mouth means checking that joint.
Node spadeBlade() {
    Random random("spade blade");
    // Cast in one piece: a round socket above a broad blade that narrows to a worn edge. Seen from above the
    // socket, so its mouth shows dark.
    const Path blade = "M-24 -12 L24 -12 C28 -12 30 -8 30 -2 C30 16 20 34 0 46 C-20 34 -30 16 -30 -2 C-30 -8 "
                       "-28 -12 -24 -12Z";
    // The socket reaches down to y -8 while the blade begins at y -12. The overlap of 4 hides the
    // seam, and the sloping shoulders spread it into the blade.
    const Node socket{rect({-9, -42, 18, 34}, metal(bronze, rightwards), 3),
                      fill("M-9 -14 L-20 -10 H20 L9 -14Z", tone(bronze, -.2)),
                      oval({0, -42}, {9, 4}, tone(bronze, .2)),
                      oval({0, -41.6}, {6.4, 2.8}, radial({{0, "#0e0a06"}, {1, "#2a1a0c"}})),
                      line("M-9 -36 H9 M-9 -33 H9", tone(bronze, -.5), .8).opacity(.6),
                      dot({0, -26}, 1.6, "#1a0e06")};
    // The blade's patina is scattered over a rectangle whose lower corners lie outside the
    // tapering blade, so it needs the clip. The socket is painted after it, so blooms from the
    // blade can't run across the socket, which gets a few of its own.
    return {slab(blade, bronze, 3.2, 1.2),
            fill(blade, linear({{0, white, .25}, {.4, white, 0}, {1, black, .3}}, {1, 1})),
            line("M0 -10 V40", tone(bronze, -.35), 1.6).opacity(.6),
            line("M-27 4 C-24 20 -14 34 0 43", tone(bronze, .7), 1).opacity(.7),
            patina(random, {-26, -10, 52, 46}, 26, 3.2).clipped(blade),
            socket,
            patina(random, {-8, -38, 16, 26}, 4, 3),
            glint({-20, -6}, 3.2)};
}

Node clayTablet() {
    Random random("tablet back");
    constexpr Colour buff = "#c8a478";
    const Plane top = lyingFlat(-6);
    const Rect face{-38, -26, 76, 52};
    // Face down: the plain back up, and along its near edges a thin line of the paint on the other side.
    const Path back = top(Path(face));
    // The 4.6 of thickness is added after the plane has placed the corners, so it runs straight
    // down the stage and isn't foreshortened. The right side uses the same drop, which makes the
    // two meet at the near right corner.
    const Path nearSide = polygon(
        {top({-38, 26}), top({38, 26}), top({38, 26}) + Point{0, 4.6}, top({-38, 26}) + Point{0, 4.6}});
    const Path rightSide = polygon(
        {top({38, -26}), top({38, 26}), top({38, 26}) + Point{0, 4.6}, top({38, -26}) + Point{0, 4.6}});
    Node paintEdge;
    const Colour paints[] = {"#a0321e", "#c8902a", "#a0321e", "#8a5a2a", "#c8902a", "#a0321e"};
    // Six bands share the width of 76, each 12.67 wide: the first runs from x -38 to -25.33. They
    // are as wide as the columns of `tabletFace`. The line lies 3.6 below the upper edge and is
    // 1.8 thick, so it covers about 2.7 to 4.5 of the 4.6 thickness and stays on the near side.
    for (int band = 0; band < 6; ++band) {
        const Point from = top({-38 + band * 76.0 / 6, 26}), to = top({-38 + (band + 1) * 76.0 / 6, 26});
        paintEdge += line(segment(from + Point{0, 3.6}, to + Point{0, 3.6}), paints[band], 1.8);
    }
    return {fill(rightSide, tone(buff, -.55)),
            fill(nearSide, tone(buff, -.3)),
            paintEdge,
            fill(back, linear({{0, tone(buff, .3)}, {1, tone(buff, -.15)}}, {1, 1}))
                .filtered(grain({.frequency = {.5}, .strength = .12})),
            stoneFlecks(random, {-40, -30, 90, 50}, 12, buff).clipped(back),
            glow(top({-16, -8}), {26, 10}, cream, .3),
            line(top(Path("M-30 -14 C-10 -12 10 -16 24 -10")), tone(buff, -.4), .6).opacity(.5),
            line(back, tone(buff, .5), .8).opacity(.6)};
}

Node tabletFace() {
    Random random("tablet face");
    constexpr Colour ground = "#e2cfa2";
    // The plane, the rectangle and the 4.6 thickness repeat those of `clayTablet`, so the tablet
    // keeps its outline when one side is shown in place of the other. Change them in both.
    const Plane top = lyingFlat(-6);
    const Rect face{-38, -26, 76, 52};
    const Path outline = top(Path(face));
    const Path nearSide = polygon(
        {top({-38, 26}), top({38, 26}), top({38, 26}) + Point{0, 4.6}, top({-38, 26}) + Point{0, 4.6}});
    const Path rightSide = polygon(
        {top({38, -26}), top({38, 26}), top({38, 26}) + Point{0, 4.6}, top({38, -26}) + Point{0, 4.6}});
    // The six weapons stand in a row, each in its own column; a thin line halves them as the wall's rows do.
    Node painted;
    for (int column = 1; column <= 6; ++column) {
        // Columns count from 1 because the number also picks the weapon; the .5 centres each in
        // its column. Column 1 lands at x -31.67 and column 6 at 31.67. The plane places only this
        // middle point, so the weapons themselves aren't flattened with the clay.
        const double x = -38 + (column - .5) * 76.0 / 6;
        painted += paintedWeapon(column).scaled(.4).at(top.at({x, 0}));
    }
    // The sides go first and the face over them. The faint grainy coat of ground colour must
    // follow the weapons, since it is what dulls their paint into the clay.
    return {fill(rightSide, tone("#c8a478", -.55)), fill(nearSide, tone("#c8a478", -.3)),
            fill(outline, linear({{0, tone(ground, .25)}, {1, tone(ground, -.12)}}, {1, 1}))
                .filtered(grain({.frequency = {.8}, .strength = .2})),
            line(top(Path(Rect{-35, -23, 70, 46})), "#7a3a1a", .8),
            // Paint on clay: matt, soaked into the surface, worn at the edges.
            painted.clipped(outline),
            fill(outline, ground).filtered(grain({.frequency = {.9}, .strength = .3})).opacity(.12),
            line(top(Path("M-35 0 L35 0")), "#7a3a1a", .6).dashed({1.6, 1}),
            stoneFlecks(random, {-40, -30, 90, 50}, 10, ground).clipped(outline),
            line(outline, tone(ground, .5), .8).opacity(.6)};
}

Node foldedCloth() {
    Random random("cloth");
    constexpr Colour madder = "#9a4a36", umber = "#6a4a2e", ochre = "#b08a4a";
    const Plane top = lyingFlat(-12);
    // The top fold sags a little between its corners; its stripes run across the weave.
    const Path cover =
        top(Path("M-36 -26 C-12 -28 12 -24 36 -26 C38 -8 35 10 36 26 C12 28 -12 24 -36 26 C-38 8 "
                 "-35 -10 -36 -26Z"));
    Node bands;
    const Colour stripes[] = {umber, ochre, umber};
    for (int band = 0; band < 3; ++band) {
        const double y = -18 + band * 16;
        bands += fill(top(Path(Rect{-40, y, 80, 5})), stripes[band]).opacity(.7);
        bands += fill(top(Path(Rect{-40, y + 6.4, 80, 1.4})), tone(ochre, .3)).opacity(.6);
    }
    Node weave;
    for (double x : steps(-34, 34, 2.4))
        weave += line(top(Path(segment({x, -26}, {x, 26}))), tone(madder, -.4), .35).opacity(.3);
    // Each folded layer shows along the near and right sides as a rounded roll of cloth.
    Node folds;
    // The deepest fold comes first and each shallower one is painted over its upper part. The
    // lower edges end up 20, 14 and 8 below the cover's near edge, so a strip 6 deep shows of each
    // lower layer. In rising order the last fold would hide the others.
    for (double depth : {18.0, 12.0, 6.0}) {
        const Point nearLeft = top({-36, 26}), nearRight = top({36, 26}), farRight = top({36, -26});
        Path front(nearLeft);
        front
            .curveTo(nearLeft + Point{0, depth + 2}, nearLeft + Point{6, depth + 3},
                     nearLeft + Point{10, depth + 2})
            .lineTo(nearRight + Point{-6, depth + 2})
            .curveTo(nearRight + Point{0, depth + 2}, nearRight + Point{0, depth}, nearRight)
            .close();
        // The side begins at the corner where the front ends, so the two rolls join. It gets
        // shallower towards the back, from `depth - 2` to `depth - 4`, to follow the view.
        Path side(nearRight);
        side.curveTo(nearRight + Point{2, depth}, nearRight + Point{3, depth},
                     nearRight + Point{3, depth - 2})
            .lineTo(farRight + Point{3, depth - 4})
            .curveTo(farRight + Point{2, depth - 4}, farRight + Point{1, depth - 6}, farRight)
            .close();
        folds += Node{fill(side, tube(tone(madder, -.4), rightwards)),
                      fill(front, tube(tone(madder, -.08), downwards)),
                      line(segment(nearLeft + Point{10, depth + 2}, nearRight + Point{-6, depth + 2}),
                           tone(umber, -.55), .8)};
    }
    Node fringe;
    for (double share : steps(0, 1, .125)) {
        // Threads hang from 19 below the near edge, just above the lowest fold's edge at 20. The
        // fringe is painted before the folds, which cover its upper ends. `share` also fans the
        // threads: at 0 one leans 1 to the left and is 5 long, at 1 it leans 1 to the right and is
        // 7 long.
        const Point at = between(top({-34, 26}), top({-6, 26}), share) + Point{0, 19};
        fringe += line(segment(at, at + Point{-1 + share * 2, 5 + share * 2}), tone(ochre, -.25), 1.2);
    }
    return {fringe,
            folds,
            fill(cover, linear({{0, tone(madder, .22)}, {1, tone(madder, -.12)}}, {1, 1})),
            bands.clipped(cover),
            weave.clipped(cover),
            fill(cover, madder).filtered(grain({.frequency = {1.4, .5}, .strength = .35})).opacity(.4),
            line(top(Path("M-30 -6 C-10 -10 10 -2 30 -6")), tone(madder, -.5), 1.6).opacity(.4),
            line(top(Path("M-30 -4.6 C-10 -8.6 10 -.6 30 -4.6")), tone(madder, .4), .7).opacity(.4),
            scuffs(random, {-30, -24, 60, 36}, {.count = 14, .length = 4, .width = .3}).opacity(.5),
            glow(top(Point{-14, -10}), {24, 10}, cream, .25)};
}

Node thornFruit() {
    Random random("thorn fruit");
    constexpr Colour orange = "#e0782a";
    // Spines stand out round its rim and rise from its lit face; a woody stalk with one leaf on top.
    Node rimSpines, faceSpines;
    for (double degrees = 0; degrees < 360; degrees += 20) {
        // The tip's angle is 4 degrees ahead of the base's, so all the rim spines lean the same
        // way round. The body is painted afterwards and hides their roots: at 0 degrees the base
        // is at x 30, inside the body's edge at 32, and the tip stands out to 42.
        const Point base = polar({30, 28}, degrees), tip = polar({42, 39}, degrees + 4);
        rimSpines += fill(polygon({base + polar({3}, degrees + 90), tip, base + polar({3}, degrees - 90)}),
                          linear({{0, tone(orange, -.2)}, {1, "#f4d090"}}));
    }
    for (int spine = 0; spine < 22; ++spine) {
        const Point at = random.within({-22, -20, 44, 44});
        // Each tip lies to the right of its base and above it, which makes the spines on the face
        // lean one way, as if seen from one side. The dark dot goes on after the spine and seats
        // its foot in the skin.
        const Point tip = at + Point{random.between(2, 5), random.between(-6, -3)};
        faceSpines += Node{fill(polygon({at + Point{-1.8, 0}, tip, at + Point{1.8, 0}}), "#f4d090"),
                           dot(at, 1.8, tone(orange, -.35)).opacity(.6)};
    }
    return {
        rimSpines,
        oval({0, 2}, {32, 30},
             radial({{0, "#ffc070"}, {.45, orange}, {1, "#8a3010"}}, {.centre = {.34, .3}, .radius = .8})),
        faceSpines,
        line("M0 -28 C2 -36 6 -40 4 -46", "#5a3a1a", 3.2),
        fill("M4 -42 C12 -50 24 -48 30 -40 C22 -38 12 -38 4 -42Z", linear({{0, "#7a8a3a"}, {1, "#3a4a1a"}})),
        line("M6 -42 C14 -44 22 -43 28 -40", "#a8b870", .6),
        glint({-12, -10}, 3.4)};
}

namespace {

// Heights are measured from the middle of the casket's side, upwards. The lid fills 6 to 14, the
// walls run from 6 down to -14, and the hollow is 8 deep, from 6 to -2. Lid and walls share
// `hingeHeight`, so the shut lid rests on them without a gap.
constexpr double lidTop = 14, hingeHeight = 6, floorHeight = -2, baseHeight = -14;
constexpr Rect casketOutline{-36, -22, 72, 44};

/// A point of the casket, `height` above the middle of its side, as the three-quarter view shows it.
Point casketPoint(double x, double y, double height) {
    // Height is taken straight off the stage's y, which grows downwards. The outline's y grows
    // towards the viewer: the near right corner (36, 22) at height 6 lands at x 33.12 + 8.8 =
    // 41.92 and y -8.64 + 13.64 - 6 = -1.
    return {.92 * x + .4 * y, -.24 * x + .62 * y - height};
}

/// A point of the lid, lifted `degrees` on its pin along the back edge.
Point lidPoint(double x, double y, double height, double degrees) {
    // `back` is the distance from the back edge and `up` the height above the pin; the two turn
    // together about the pin. At 0 degrees the point stays where it was. At 90 the underside's
    // front edge, with `back` 44 and `up` 0, stands at y -22 and height 50.
    const double back = y - casketOutline.y, up = height - hingeHeight;
    return casketPoint(x, casketOutline.y + back * cosine(degrees) - up * sine(degrees),
                       hingeHeight + back * sine(degrees) + up * cosine(degrees));
}

/// Where a flat face of the lid lies on the stage, in its own x and y.
Placement lidFace(double height, double degrees) {
    const Point origin = lidPoint(0, 0, height, degrees);
    // One step along x, one along y, and the origin. Differences between points one unit apart
    // describe the whole face exactly, because for a fixed height and angle `lidPoint` is linear
    // in x and y.
    return {lidPoint(1, 0, height, degrees) - origin, lidPoint(0, 1, height, degrees) - origin, origin};
}

// Twice the signed area of the polygon, of which callers use only the sign. With y growing
// downwards, corners that run clockwise on the stage give a positive result: (0,0), (1,0), (1,1),
// (0,1) gives 2. A face seen edge-on gives about 0, and an empty list exactly 0.
double turning(const std::vector<Point>& corners) {
    double area = 0;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Point from = corners[index], to = corners[(index + 1) % corners.size()];
        area += from.x * to.y - to.x * from.y;
    }
    return area;
}

} // namespace

Node casketBody(bool open) {
    Random random("casket body");
    const Rect box = casketOutline;
    const auto wall = [&](Point from, Point to) {
        return polygon({casketPoint(from.x, from.y, hingeHeight), casketPoint(to.x, to.y, hingeHeight),
                        casketPoint(to.x, to.y, baseHeight), casketPoint(from.x, from.y, baseHeight)});
    };
    const Path front = wall({box.x, box.bottom()}, {box.right(), box.bottom()});
    // Only the left and front walls are painted, since the view hides the outer right and back
    // ones. The flecks are drawn before the shut casket returns, so both states take the same
    // first steps of the random sequence and the moss can't disturb the front.
    Node body{fill(wall({box.x, box.y}, {box.x, box.bottom()}), tone(sandstone, .12)),
              fill(front, face(tone(sandstone, -.12))),
              fill(front, sandstone).filtered(grain({.frequency = {1.2, .3}, .strength = .3})).opacity(.5),
              stoneFlecks(random, {-40, -6, 90, 40}, 30, sandstone).clipped(front),
              line(segment(casketPoint(box.x, box.bottom(), hingeHeight),
                           casketPoint(box.right(), box.bottom(), hingeHeight)),
                   tone(sandstone, .45), .8)};
    if (!open)
        return body;
    // Inside: the walls' cut tops round a hollow, lined with dry moss.
    const Rect inner = box.inset(4);
    const auto atTop = [&](Rect area, double height) {
        return polygon({casketPoint(area.x, area.y, height), casketPoint(area.right(), area.y, height),
                        casketPoint(area.right(), area.bottom(), height),
                        casketPoint(area.x, area.bottom(), height)});
    };
    // The same four points as `casketOpening`, which gives this shape to others. The inset of 4 is
    // the walls' thickness and is written in both places, so a change must be made twice or the
    // two will part.
    const Path opening = atTop(inner, hingeHeight);
    const Path backWall = polygon(
        {casketPoint(inner.x, inner.y, hingeHeight), casketPoint(inner.right(), inner.y, hingeHeight),
         casketPoint(inner.right(), inner.y, floorHeight), casketPoint(inner.x, inner.y, floorHeight)});
    const Path leftWall = polygon(
        {casketPoint(inner.x, inner.y, hingeHeight), casketPoint(inner.x, inner.bottom(), hingeHeight),
         casketPoint(inner.x, inner.bottom(), floorHeight), casketPoint(inner.x, inner.y, floorHeight)});
    Node moss{fill(atTop(inner, floorHeight), "#6a6a3a")};
    for (int tuft = 0; tuft < 320; ++tuft) {
        // The tufts are scattered in the casket's own x and y and only then projected, so they
        // spread evenly over the slanted floor.
        const double x = random.between(inner.x, inner.right()), y = random.between(inner.y, inner.bottom());
        const Point at = casketPoint(x, y, floorHeight);
        const bool lit = random.chance(.5);
        moss += dot(at, random.between(.5, 1.3), lit ? Colour("#9a9456") : Colour("#4e4c26")).opacity(.8);
    }
    // The walls' tops are painted as one full sheet, and the hollow then covers its middle,
    // leaving a rim 4 wide. Painted the other way round, the sheet would bury the moss.
    body += fill(atTop(box, hingeHeight), face(tone(sandstone, .2))).clipped(atTop(box, hingeHeight));
    // The floor lies 8 lower on the stage than the opening, so its near part falls outside the
    // opening, behind the front wall. The clip cuts that away; without it the moss would spill
    // over the rim and the front.
    body += Node{fill(opening, "#2a1410"), fill(backWall, tone(sandstone, -.35)),
                 fill(leftWall, tone(sandstone, -.5)), moss,
                 glow(casketPoint(0, 14, floorHeight), {30, 10}, black, .5)}
                .clipped(opening);
    return body;
}

Path casketOpening() {
    const Rect inner = casketOutline.inset(4);
    return polygon({casketPoint(inner.x, inner.y, hingeHeight),
                    casketPoint(inner.right(), inner.y, hingeHeight),
                    casketPoint(inner.right(), inner.bottom(), hingeHeight),
                    casketPoint(inner.x, inner.bottom(), hingeHeight)});
}

Node casketLid(double degrees) {
    Random random("casket lid");
    const Rect box = casketOutline;
    const auto quad = [&](std::vector<Point> corners) { return corners; };
    // Level 0 is the underside, at the pin's height, and level 1 the top; `corner` takes one of
    // these as its index.
    const double thick[] = {hingeHeight, lidTop};
    const auto corner = [&](double x, double y, int level) { return lidPoint(x, y, thick[level], degrees); };
    struct Side {
        std::vector<Point> corners;
        Paint paint;
    };
    // Each face's corners run the same way round as seen from outside, so the eye sees those that turn
    // one way on the stage.
    const Side sides[] = {
        {quad({corner(box.x, box.bottom(), 0), corner(box.right(), box.bottom(), 0),
               corner(box.right(), box.bottom(), 1), corner(box.x, box.bottom(), 1)}),
         face(tone(sandstone, .02))},
        {quad({corner(box.right(), box.bottom(), 0), corner(box.right(), box.y, 0),
               corner(box.right(), box.y, 1), corner(box.right(), box.bottom(), 1)}),
         tone(sandstone, -.45)},
        {quad({corner(box.right(), box.y, 0), corner(box.x, box.y, 0), corner(box.x, box.y, 1),
               corner(box.right(), box.y, 1)}),
         tone(sandstone, -.2)},
        {quad({corner(box.x, box.y, 0), corner(box.x, box.bottom(), 0), corner(box.x, box.bottom(), 1),
               corner(box.x, box.y, 1)}),
         tone(sandstone, .12)},
    };
    Node lid;
    // A negative turn marks a side that faces the viewer, and the rest are skipped. The lid is a
    // convex box, so the sides left can't hide one another and their order in the list doesn't
    // matter.
    for (const Side& side : sides)
        if (turning(side.corners) < 0)
            lid += fill(polygon(side.corners), side.paint);
    const std::vector<Point> top{corner(box.x, box.y, 1), corner(box.right(), box.y, 1),
                                 corner(box.right(), box.bottom(), 1), corner(box.x, box.bottom(), 1)};
    const std::vector<Point> under{corner(box.x, box.y, 0), corner(box.x, box.bottom(), 0),
                                   corner(box.right(), box.bottom(), 0), corner(box.right(), box.y, 0)};
    // The top's corners run clockwise as seen from above, so here a positive turn means visible,
    // the opposite of the sides' test. The sign follows .67 * cosine - .92 * sine of the angle:
    // about .12 at 30 degrees and -.18 at 45. The view changes from the top to the underside near
    // 36 degrees.
    if (turning(top) > 0) {
        const Plane onTop = Plane::oblique(lidFace(lidTop, degrees));
        const Path face = polygon(top);
        lid +=
            Node{fill(face, linear({{0, tone(sandstone, .35)}, {1, tone(sandstone, -.1)}}, {1, 1})),
                 fill(face, sandstone).filtered(grain({.frequency = {1.2, .3}, .strength = .3})).opacity(.45),
                 line(onTop(Path(box.inset(6))), tone(sandstone, -.4), .9),
                 line(onTop(Path(box.inset(6))), tone(sandstone, .45), .5).at(.6, .8),
                 carvedEye({}, 1.5, sandstone).at(Plane::oblique(lidFace(lidTop, degrees)).at({0, 0})),
                 stoneFlecks(random, {-44, -60, 96, 100}, 50, sandstone).clipped(face),
                 glow(onTop(Point{-20, -10}), {18, 8}, cream, .3)};
    } else {
        const Path face = polygon(under);
        // This plane lies at `hingeHeight`, the underside's own level, so the lip's lines move
        // with the lid at whatever angle it has. The lip's inset of 4 equals the walls' thickness
        // in `casketBody`.
        const Plane below = Plane::oblique(lidFace(hingeHeight, degrees));
        // The underside: a raised lip round its edge that fits inside the walls, its field in its own shade.
        lid += Node{fill(face, linear({{0, tone(sandstone, -.1)}, {1, tone(sandstone, -.4)}})),
                    fill(face, sandstone).filtered(grain({.frequency = {1.6}, .strength = .4})).opacity(.35),
                    line(below(Path(box.inset(4))), tone(sandstone, .25), 1.4),
                    line(below(Path(box.inset(5.4))), tone(sandstone, -.55), .8),
                    stoneFlecks(random, {-44, -80, 96, 120}, 12, sandstone).clipped(face)};
    }
    return lid;
}

Node casketCatch() {
    // A stone tongue over the joint at the front's middle; it slides aside to free the lid.
    const Point at = casketPoint(0, casketOutline.bottom(), hingeHeight);
    // The tongue reaches from 5 above the joint to 7 below it, so it overlaps both lid and wall.
    // It takes no angle and stays at the shut position; a picture with the lid raised has to place
    // it separately.
    return {rect({at.x - 6, at.y - 5, 12, 12}, face(tone(sandstone, -.05)), 1.6)
                .filtered(relief({.softness = .8, .depth = 1.6})),
            line(segment(at + Point{-6, 2}, at + Point{6, 2}), tone(sandstone, -.6), .6)};
}

Node casketPin() {
    // This point is on the turning axis, where both distances in `lidPoint` are 0, so any angle
    // would give the same place. The pin therefore fits the lid however far it is lifted.
    return dot(lidPoint(casketOutline.right(), casketOutline.y, hingeHeight, 0), 2, ball("#8a5a3a"));
}

Node stoneCasket() {
    // The body comes first, then the lid, whose underside at 0 degrees meets the walls' tops. The
    // catch must follow both because it lies across their joint.
    return {casketBody(false), casketLid(0), casketCatch(), casketPin()};
}

} // namespace level3::art::items

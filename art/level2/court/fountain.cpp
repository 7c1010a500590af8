// The dry fountain: its basin with the rope rim, the plinth crusted with lime, and the bronze water-carrier
// that turns on its drum.
#include "art/level2/court/figure.h"
#include "art/level2/items/items.h"

namespace level2::art::court {
namespace {

constexpr Colour lime = "#e4e0d4", rimStone = "#b2a6ac";
// Depth grows away from the viewer, so subtracting the half width gives the near face of the
// plinth, the one faceOnStage projects.
constexpr double plinthFront = basinMiddle.z - plinthHalf;
constexpr double drumBottom = plinthHeight + 6;

// Turns a place on a level circle round the basin's middle into a stage point. Angles are in
// degrees seen from above: 0 is right, 90 is the far side, 180 left and 270 nearest the viewer. So
// 180 to 360 is the front half everywhere below.
Point around(double radius, double y, double degrees) {
    return camera({basinMiddle.x + radius * cosine(degrees), y, basinMiddle.z + radius * sine(degrees)});
}

// Both ends are included when the step divides the span: 180 to 360 by 6 gives 31 points. The sign
// of the step must match the direction, as in 180 to 0 by -6, and it must not be zero, or the loop
// cannot advance.
std::vector<Point> arc(double radius, double y, double from, double to, double step = 6) {
    std::vector<Point> points;
    // The .01 of slack keeps the last point when repeated adding leaves the angle a hair past the
    // end.
    for (double degrees = from; step > 0 ? degrees <= to + .01 : degrees >= to - .01; degrees += step)
        points.push_back(around(radius, y, degrees));
    return points;
}

Path closed(std::vector<Point> points) {
    return polygon(points);
}

/// Hard lime laid down by years of spray: stacked ledges of crust, each with a scalloped lip where the water
/// spilled over, pitted and stained rust and grey where it dried.
Node crust(Random& random, Rect area, double share) {
    // Ledges and stains can run past the area on every side but are not cut here; plinthFace clips
    // the result to the shape it needs.
    Node ledges;
    const int rows = 5;
    // The share scales the number of ledges and pits, but not the stains. A share of 1 gives rows
    // 0 to 5, six ledges with the last hanging from the bottom edge; a share of .5 gives three.
    for (int row = 0; row < rows * share + .5; ++row) {
        // Each ledge is 8 deeper than the spacing of the rows, so its lip usually hangs over the
        // next one's top. For a height of 100 the tops are 20 apart and the depth is 28. Later
        // rows are painted over earlier ones.
        const double top = area.y - 4 + row * area.height / rows, depth = area.height / rows + 8;
        std::vector<Point> lip{{area.x - 6, top}, {area.right() + 6, top}};
        // The lower edge hangs in rounded lobes, like a curtain of stone.
        for (double x = area.right() + 6; x > area.x - 6; x -= random.between(7, 13)) {
            // The top edge was laid left to right, so the lobes go right to left to keep the
            // outline from crossing itself. Each lobe is a shallower point and then, 3 to the
            // left, a usually deeper one.
            lip.push_back({x, top + depth * random.between(.6, 1)});
            lip.push_back({x - 3, top + depth * random.between(.85, 1.25)});
        }
        // Even rows stay close to pure lime and odd rows go clearly browner, so neighbouring
        // ledges can be told apart.
        const Colour colour =
            mix(lime, "#bfb090", row % 2 == 0 ? random.between(0, .25) : random.between(.45, .7));
        const Path ledge = ragged(random, lip);
        ledges +=
            Node{fill(ledge, linear({{0, tone(colour, .15)}, {.5, colour}, {1, tone(colour, -.3)}})),
                 line(segment({area.x - 4, top + 1.5}, {area.right() + 4, top + 1.5}), tone(colour, .35), 1.2)
                     .opacity(.7)}
                .filtered(castShadow({.offset = {1, 4}, .softness = 2, .strength = .85}));
    }
    Node stains, pits;
    for (int i = 0; i < 7; ++i) {
        const double x = random.between(area.x, area.right());
        stains +=
            rect({x, area.y + random.between(0, 30), random.between(3, 8), random.between(30, area.height)},
                 linear({{0, "#b0703c", .45}, {1, "#b0703c", 0}}))
                .filtered(blur(1.5));
    }
    for (int i = 0; i < 60 * share; ++i)
        pits += dot(random.within(area), random.between(.5, 1.3), "#6a6050");
    return Node{ledges, stains, pits.opacity(.55)}
        .filtered(relief({.softness = 2, .depth = 2.5, .shine = .3}))
        .filtered(grain({.frequency = {.3, .25}, .strength = .18, .octaves = 2}));
}

// Walks once round the field, along the top, down the right side, back along the bottom and up the
// left. Every offset points outwards, so the lump covers the face instead of shrinking from its
// edges. Each side stops short of its end because the next one starts at that corner.
Path crustOutline(Random& random, Rect field) {
    std::vector<Point> edge;
    for (double t = 0; t < 1; t += .08)
        edge.push_back(field.point(t, 0) + Point{0, -random.between(2, 9)});
    for (double t = 0; t < 1; t += .1)
        edge.push_back(field.point(1, t) + Point{random.between(2, 8), 0});
    // Drips come in pairs of points: one hangs down, the next, .03 further on, returns almost to
    // the edge, which makes each drip a tooth. About three in ten are long. The last pair falls at
    // .04 and .01, still within the side.
    for (double t = 1; t > 0; t -= .06) {
        const double drip = random.chance(.3) ? random.between(8, 22) : random.between(1, 5);
        edge.push_back(field.point(t, 1) + Point{0, drip});
        edge.push_back(field.point(t - .03, 1) + Point{0, random.between(0, 3)});
    }
    for (double t = 1; t > 0; t -= .1)
        edge.push_back(field.point(0, t) + Point{-random.between(2, 8), 0});
    return ragged(random, edge);
}

// Two opposite corners are enough because both lie at the same depth, so the face stays an upright
// rectangle on the stage. Height counts upwards in the court and downwards on the stage, hence the
// top corner comes first.
Rect faceOnStage() {
    const Point a = camera({basinMiddle.x - plinthHalf, plinthHeight, plinthFront});
    const Point b = camera({basinMiddle.x + plinthHalf, 0, plinthFront});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// The socket's place on the plinth's face: a quincunx, in shares of the face.
constexpr Point socketShares[] = {{.28, .2}, {.72, .2}, {.5, .42}, {.28, .64}, {.72, .64}};

// The index picks both the place and the creature, and must be 0 to 4. The hollow has radius 18,
// the same as the disc in medallionInSocket, so a medallion fills it and leaves the ring out to 21
// showing.
Node socket(int index) {
    const Point at = socketOnStage(index);
    return {dot(at, 21, tone(lavenderStone, -.15)), dot(at, 18, radial({{0, "#4a3a30"}, {1, "#2a2034"}})),
            fill(creatureOutline(socketCreatures[index]), "#140e1c").scaled(.75).at(at),
            ovalLine(at, {19}, tone(lavenderStone, .3), 1.2)};
}

/// Cast bronze: warm where the last light rakes it, green with patina in every hollow.
const Material bronzeCast{.lit = "#f0a050",
                          .body = "#5e6a46",
                          .shade = "#1c302a",
                          .recess = "#78cca8",
                          .lightLine = 138,
                          .shine = .9};

} // namespace

// Paints the floor, the inside and the far half of the rim's rope; basinFront paints the near wall
// and the near half. Whatever is drawn between the two calls appears to stand in the basin.
Node basinBack() {
    Random random("basin floor");
    const double inner = basinRadius - rimWidth;
    Node cracks;
    for (int i = 0; i < 18; ++i) {
        // Height 8 is the basin's floor, shared by the cracks, the leaves and the floor's own
        // disc. A crack starts at least 10 inside the wall, then wanders in stage units, mostly
        // sideways to suit the flattened view.
        const Point a = around(random.between(0, inner - 10), 8, random.between(0, 360));
        cracks += line(polyline({a, a + Point{random.spread(30), random.spread(8)},
                                 a + Point{random.spread(50), random.spread(12)}}),
                       "#3a2a30", 1);
    }
    Node leaves;
    for (int i = 0; i < 30; ++i)
        leaves += oval(around(random.between(20, inner - 6), 8, random.between(0, 360)),
                       {random.between(2.5, 5), random.between(1.2, 2.2)},
                       mix("#9a6a34", "#6a4a2a", random.between(0, 1)));
    // The basin's mouth at rim height. The floor lies lower and so falls further down the stage;
    // clipping it to the mouth hides the part that the near wall would cover.
    const Path innerTop = closed(arc(inner, rimHeight, 0, 360, 8));
    return {
        contactShadow(Radii{basinRadius * 1.75, 26}).at(around(0, 0, 0) + Point{0, 20}),
        fill(closed(arc(basinRadius, rimHeight, 0, 360, 8)), face(rimStone)),
        fill(innerTop, linear({{0, "#6e6270"}, {1, "#3c3440"}})),
        Node{fill(closed(arc(inner, 8, 0, 360, 8)), radial({{0, "#9a8a8a"}, {1, "#6a5a60"}})),
             // The old water's tide lines on the far wall.
             line(polyline(arc(inner, 30, 190, 350, 8)), "#d8d0c8", 2).opacity(.5), cracks, leaves}
            .clipped(innerTop)
            .filtered(grain({.frequency = {.08, .1}, .strength = .3, .octaves = 2})),
        rope(arc(basinRadius - 2, rimHeight + 1, 180, 0, -6), 8, rimStone),
    };
}

Node basinFront() {
    Random random("basin front");
    const double inner = basinRadius - rimWidth;
    // The near wall is one closed band: along the rim from 180 to 360, then back along the foot
    // from 360 to 180. The second arc must run backwards, or the outline would cross itself. The
    // rim's top below is built the same way from the outer and inner radii.
    std::vector<Point> wall = arc(basinRadius, rimHeight, 180, 360);
    for (Point p : arc(basinRadius, 0, 360, 180, -6))
        wall.push_back(p);
    std::vector<Point> top = arc(basinRadius, rimHeight, 180, 360);
    for (Point p : arc(inner, rimHeight, 360, 180, -6))
        top.push_back(p);
    Node carvings;
    for (int i = 0; i < 5; ++i) {
        const double degrees = 200 + i * 35;
        const Point at = around(basinRadius, rimHeight * .45, degrees);
        // Dividing by the depth at that angle makes the carvings nearest the viewer the largest.
        const double scale = 675 / (basinMiddle.z + basinRadius * sine(degrees)) * .55;
        // The sine shrinks a carving as the wall turns away, and the added .3 keeps it from
        // vanishing. At 270 degrees the size is .9 of the scale plus .3; at 200, where the sine is
        // about .34, it is some .31 of the scale plus .3.
        carvings +=
            creatureRelief(creatures[i], tone(rimStone, .22), scale * .9 * std::abs(sine(degrees)) + .3)
                .filtered(castShadow({.offset = {1.5, 2.5}, .softness = 1.2, .strength = .75}))
                .at(at);
    }
    // The rim is laid in curved blocks; their joints and a few chipped arrises break up the long face.
    Node joints;
    for (double degrees = 186; degrees < 360; degrees += 22) {
        joints += line(segment(around(basinRadius + .5, rimHeight - 4, degrees),
                               around(basinRadius + .5, 4, degrees)),
                       "#2e2834", 1.6)
                      .opacity(.9);
        // A pale line one degree beside the dark one reads as the lit edge of the next block.
        joints += line(segment(around(basinRadius + .5, rimHeight - 4, degrees + 1),
                               around(basinRadius + .5, 4, degrees + 1)),
                       tone(rimStone, .35), .8)
                      .opacity(.6);
        if (random.chance(.5))
            joints += fill(polygon({around(basinRadius + 1, rimHeight - 5, degrees - 3),
                                    around(basinRadius + 1, rimHeight - 5, degrees + 4),
                                    around(basinRadius + 1, rimHeight - 14, degrees + 1)}),
                           tone(rimStone, .3))
                          .opacity(.8);
    }
    // Where the spray ran over, a pale lime tide band and darker damp below it.
    const Node tide{
        fill(closed(wall), linear({{0, "#e8e2d4", 0},
                                   {.35, "#e8e2d4", .3},
                                   {.5, "#e8e2d4", 0},
                                   {.75, "#3a3038", 0},
                                   {1, "#3a3038", .5}},
                                  downwards)),
        // The west sky warms the left of the rim; the right turns away into shade.
        fill(closed(wall),
             linear({{0, "#e0a070", .35}, {.4, "#e0a070", 0}, {.55, "#20202c", 0}, {1, "#20202c", .7}}))};
    // Dark runs where the last water crept over the rim, and moss along the foot where it pooled.
    Node runs;
    for (int i = 0; i < 16; ++i) {
        // Staying 8 degrees clear of 180 and 360 keeps the runs off the wall's two outer ends,
        // where it is seen edge-on.
        const double degrees = random.between(188, 352);
        const Point top = around(basinRadius + .5, rimHeight - 6, degrees);
        const Point foot = around(basinRadius + .5, random.between(4, 24), degrees);
        // This is half the width at the top; the foot gets half of it again, so a run 6 wide at
        // the rim ends 3 wide.
        const Point w{random.between(1.5, 4), 0};
        runs += fill(polygon({top - w, top + w, foot + w * .5, foot - w * .5}),
                     linear({{0, "#2e2630", .6}, {1, "#2e2630", 0}}))
                    .filtered(blur(1.5));
    }
    for (double degrees = 186; degrees < 356; degrees += 7)
        runs += glow(around(basinRadius + 1, 11, degrees), {random.between(10, 22), 6},
                     mix("#5a6a44", "#3a4a34", random.between(0, 1)), random.between(.5, .9));
    // Order matters: stains go on the bare wall, carvings and joints over them, and one grain over
    // the lot. The rim's top and the ropes come last, the upper rope covering the line where wall
    // and top meet.
    return {
        Node{fill(closed(wall), linear({{0, tone(rimStone, .05)}, {1, tone(rimStone, -.3)}}, downwards)),
             tide, runs, carvings, joints}
            .filtered(grain({.frequency = {.06, .1}, .strength = .3, .octaves = 3})),
        fill(closed(top), face(tone(rimStone, .1))),
        rope(arc(basinRadius + 1, rimHeight - 2, 180, 360), 10, rimStone),
        rope(arc(basinRadius + 1, 4, 180, 360), 7, tone(rimStone, -.1)),
        // Lime left by the old spray, stained down the rim.
        glow(around(basinRadius, rimHeight * .6, 270), {90, 16}, "#e8e4dc", .25),
    };
}

Node plinthBody() {
    const Box box{basinMiddle.x - plinthHalf, basinMiddle.x + plinthHalf, 0, plinthHeight, plinthFront,
                  basinMiddle.z + plinthHalf};
    // The foot moulding starts 60 above the bottom of this face, and the field in plinthFace ends
    // 62 above it, so the two measures need to change together.
    const Rect front = faceOnStage();
    return {
        camera.recedingFaces(box, tone(lavenderStone, -.1)),
        // The cornice and the foot of the plinth stand out beyond its face.
        moulding({front.x - 8, front.y - 12}, front.width + 16, {{6, 5}, {5, 3}}, tone(lavenderStone, .1)),
        moulding({front.x - 6, front.bottom() - 60}, front.width + 12, {{8, 4}}, tone(lavenderStone, -.05))};
}

// The bare stone with its sockets is always painted first, and the state decides what lies over
// it: nothing but a glow, the whole crust, or two slabs with pieces in the basin.
Node plinthFace(Crust state) {
    Random random("plinth crust");
    const Rect plinth = faceOnStage();
    // socketOnStage repeats these insets to place the sockets. If only one is changed, the sockets
    // and medallions shift against the field.
    const Rect field{plinth.x + 4, plinth.y + 2, plinth.width - 8, plinth.height - 64};
    Node stone{block(field, tone(lavenderStone, .05), .6),
               rope({field.point(0, 0), field.point(1, 0)}, 5, lavenderStone),
               rope({field.point(0, 1), field.point(1, 1)}, 5, lavenderStone)};
    for (int i = 0; i < 5; ++i)
        stone += socket(i);
    stone = stone.filtered(grain({.frequency = {.07, .1}, .strength = .22, .octaves = 2}));
    if (state == Crust::Clean)
        return {stone, glow(field.point(.5, .9), {field.width * .5, 8}, "#4a3a30", .3)};
    // Drawn before the two crusted states part, so both take the crust from the same point in the
    // random sequence.
    const Node whole = crust(random, field, 1);
    if (state == Crust::Whole) {
        // The lime has no straight edge: it bulges over the face's corners and hangs in drips below.
        const Path lump = crustOutline(random, field);
        // The plain lump goes under the ledges because they reach only 6 past the sides, while the
        // lump can bulge further and drip below them.
        return {stone,
                fill(lump, face(tone(lime, -.2)))
                    .filtered(grain({.frequency = {.3, .3}, .strength = .4, .octaves = 2})),
                whole.clipped(lump), line(lump, "#6a6252", 1).opacity(.6)};
    }
    // Cracked: the crust has split into slabs; the lower ones have fallen into the basin.
    const Path left = polygon({field.point(0, 0), field.point(.55, 0), field.point(.45, .35),
                               field.point(.6, .55), field.point(.3, .7), field.point(0, .62)});
    // Between them the slabs cover four socket centres. The one at .72, .64 lies below this slab
    // and right of the other, so it shows bare.
    const Path right =
        polygon({field.point(.62, 0), field.point(1, 0), field.point(1, .5), field.point(.68, .42)});
    Node fallen;
    for (int i = 0; i < 6; ++i) {
        // Angles from 200 to 340 put the pieces on the near side of the basin, and height 10 sets
        // them just above its floor.
        const Point at = around(random.between(20, 90), 10, random.between(200, 340));
        fallen += shape(polygon({at, at + Point{random.between(10, 22), -4},
                                 at + Point{random.between(14, 26), 6}, at + Point{2, 8}}),
                        face(lime), .6);
    }
    // Flat lime under each clipped slab fills the gaps between ledges. The dark line retraces the
    // left slab's broken edge, so its points must follow any change to that outline.
    return {stone,
            Node{fill(left, face(lime)), fill(right, face(lime)), whole.clipped(left), whole.clipped(right)}
                .filtered(castShadow({.offset = {2, 3}, .softness = 2, .strength = .6})),
            line(polyline(
                     {field.point(.55, 0), field.point(.45, .35), field.point(.6, .55), field.point(.3, .7)}),
                 "#3a3040", 1.6),
            fallen};
}

Point socketOnStage(int index) {
    const Rect face = faceOnStage();
    const Rect field{face.x + 4, face.y + 2, face.width - 8, face.height - 64};
    return field.point(socketShares[index].x, socketShares[index].y);
}

// The creature is drawn at .7, slightly smaller than the .75 cut in the socket, and the same index
// picks both, so each medallion matches its hollow.
Node medallionInSocket(int index) {
    const Point at = socketOnStage(index);
    return {dot(at, 18, metal(bronze, downwards)), ovalLine(at, {15}, tone(bronze, -.4), 1.2),
            creatureRelief(socketCreatures[index], tone(verdigris, .1), .7).at(at)};
}

Point recessOnStage() {
    return camera({basinMiddle.x, drumBottom + drumHeight * .5, basinMiddle.z - drumRadius});
}

Node waterCarrier(double degrees) {
    // The middle of the drum's top, where the figure stands. The drum's body is instead placed
    // from its near edge, which is closer and so lower on the stage.
    const Point foot = camera({basinMiddle.x, drumBottom + drumHeight, basinMiddle.z});
    const Point drumFoot = camera({basinMiddle.x, drumBottom, basinMiddle.z - drumRadius});
    const double scale = 675 / basinMiddle.z, r = drumRadius * scale, h = drumHeight * scale;
    const Point top = foot;
    Node drum{rect({drumFoot.x - r, drumFoot.y - h, 2 * r, h}, tube(tone(lavenderStone, -.05))),
              oval(top, {r, r * .22}, face(tone(lavenderStone, .2)))};
    // A joint in the drum comes round as it turns, and a quarter turn brings the recess to the front.
    const double seam = sine(degrees - 90);
    if (degrees > 20) {
        // The recess widens as it comes round: nothing at 20 degrees, half open at 55, fully open
        // from 90 on.
        const double open = std::min(1.0, (degrees - 20) / 70);
        // The seam's sine is negative before a quarter turn, so the recess starts near the drum's
        // right edge, reaches the middle at 90 degrees and then moves left.
        const Point at = recessOnStage() + Point{seam * r * .95 * -1, 0};
        drum += rect({at.x - r * .5 * open, at.y - h * .35, r * open, h * .7}, "#140e18", 2);
    }
    drum += rope({{drumFoot.x - r, drumFoot.y - h}, {drumFoot.x + r, drumFoot.y - h}}, 4, lavenderStone);
    // The same turn is added to the figure's resting angle, so figure and drum move as one.
    const Node figure = waterCarrierFigure(restingYaw + degrees, bronzeCast);
    return {drum, glow(top, {r * 1.1, r * .25}, black, .5), figure.scaled(scale * .8).at(top)};
}

// The key, the mirror and the brush are the inventory's own drawings, at the size the court shows them.
Node selectorKey() {
    return items::selectorKey().scaled(.28);
}

Node silverMirror() {
    return items::silverMirror().scaled(.24);
}

Point brushOnStage() {
    // Halfway across the rim's width and just above it, on the near side towards the right.
    return around(basinRadius - rimWidth / 2, rimHeight + 2, 318);
}

Node wireBrush() {
    return items::wireBrush().scaled(.54).rotated(-12).filtered(
        castShadow({.offset = {1, 2}, .softness = 1.2, .strength = .7}));
}

} // namespace level2::art::court

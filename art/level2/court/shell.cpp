// The court's walls, terrace and paving at dusk, the niches with their stone figures, the unlit lanterns.
#include "art/level2/court/figure.h"

namespace level2::art::court {
namespace {

// Each public function builds one layer of the set as a tree of nodes, in which later entries
// paint over earlier ones. Positions on the walls and floor are given in room units and projected
// by the camera, while the sky and the foreground urn are placed straight in screen coordinates.
// Functions that scatter detail seed their own Random from a fixed string. Helpers that take it by
// reference go on drawing from the caller's stream, so the order of those calls decides how the
// walls look, and an extra draw changes what is drawn after it.
constexpr Colour joint = "#584c5c", plaster = "#b07a70";

// The depth is the same for every point, so upright rectangles on the back wall stay upright
// rectangles on screen. That is why its parts can use plain rects and blocks, while the side walls
// and the floor must send their paths through a plane.
Point onBack(double x, double height) {
    return camera({x, height, backWallZ});
}

/// Courses of lavender stone on the back wall, each block its own shade, some chipped or stained.
Node ashlar(Random random, double left, double right, double bottom, double top) {
    Node blocks, wear;
    int course = 0;
    // The top course is cut to what is left: a wall 100 high gets courses of 34, 34 and 32.
    for (double y = bottom; y < top; y += 34, ++course) {
        const double height = std::min(34.0, top - y);
        // Odd courses start 30 further left, so that the upright joints do not line up. Blocks are
        // at least 56 wide, so the first one still shows 26 or more once it is cut at the left
        // edge.
        double x = left - (course % 2) * 30;
        while (x < right) {
            const double width = random.between(56, 96);
            const double from = std::max(x, left), to = std::min(x + width, right);
            // Height grows upwards in the room but downwards on screen, so the first corner takes
            // the top of the course and the second the bottom. Swapping them would give the
            // rectangle a negative height.
            const Point a = onBack(from, y + height), b = onBack(to, y);
            const Rect area{a.x, a.y, b.x - a.x, b.y - a.y};
            const Colour colour =
                tone(mix(lavenderStone, "#c0b0c4", random.between(0, 1)), random.spread(.1));
            blocks += block(area, colour, .5);
            if (random.chance(.25))
                wear += glow(area.point(random.between(.2, .8), 1), {area.width * .3, area.height * .6},
                             "#4a4058", .35);
            if (random.chance(.12))
                wear += shape(polygon({area.point(1, 0), area.point(.8, 0), area.point(1, .35)}),
                              face(tone(colour, .25)), .3);
            x += width;
        }
    }
    // Stains and chips are collected apart, so they lie over all the blocks, including neighbours
    // laid later, and stay out of the grain.
    return Node{Node{blocks}.filtered(grain({.frequency = {.06, .1}, .strength = .22, .octaves = 2})), wear};
}

// The inset moves the sides and the crown but leaves the sill where it is; a negative inset widens
// the shape, as the surround in niche does with -4. The crown comes out at the sill plus
// nicheHeight, less the inset.
Path nicheOutline(double middle, double inset) {
    const double half = nicheWidth / 2 - inset, sill = terraceHeight + nicheSill;
    const double spring = sill + nicheHeight - nicheWidth / 2;
    const Point foot = onBack(middle - half, sill), top = onBack(middle, spring + half);
    // This is the full width of the opening on screen, not a radius, so half of it reaches the
    // crown above the middle. The height passed for the right-hand point does not matter, as only
    // its x is used.
    const double r = onBack(middle + half, 0).x - foot.x;
    const Point springLeft = onBack(middle - half, spring), springRight = onBack(middle + half, spring);
    Path outline(foot);
    outline.lineTo(springLeft);
    outline.curveTo({springLeft.x, top.y}, {springLeft.x + r / 2, top.y});
    outline.curveTo({springRight.x, top.y}, springRight);
    outline.lineTo(onBack(middle + half, sill));
    outline.close();
    return outline;
}

// Traces the same arch as nicheOutline but grown outwards, as an open run of points for a rope
// moulding. It starts and ends 4 below the sill on either side.
std::vector<Point> nicheCourse(double middle, double outset) {
    const double half = nicheWidth / 2 + outset, sill = terraceHeight + nicheSill;
    const double spring = sill + nicheHeight - nicheWidth / 2;
    std::vector<Point> course{onBack(middle - half, sill - 4)};
    // Steps of 12 degrees give 16 points from the left springing to the right. The sine is
    // negative over this half turn, so subtracting it raises the point: at 270 degrees the height
    // is spring + half, the crown.
    for (double degrees = 180; degrees <= 360.5; degrees += 12)
        course.push_back(onBack(middle + cosine(degrees) * half, spring - sine(degrees) * half));
    course.push_back(onBack(middle + half, sill - 4));
    return course;
}

/// Where the left wall's shadow crosses each niche's figure, in the figure's own centimetres.
constexpr double nicheLightLine[] = {267, 169, 109};

// The index picks from the three entries of nicheLightLine, so it must be 0, 1 or 2.
Material carvedStone(int index) {
    return {.lit = "#f6c49a",
            .body = "#beb2b8",
            .shade = "#463e4c",
            .recess = "#3a3048",
            .lightLine = nicheLightLine[index],
            .shine = .35};
}

// The pose is also the niche's number, and chooses the figure, its second argument (24, 0 or -22
// for poses 0, 1 and 2) and its light line.
Node niche(Random& random, double middle, int pose) {
    const double sill = terraceHeight + nicheSill;
    // Projection shrinks things by 675 over their depth. The figure stands 30 behind the wall's
    // face, so both this scale and its position use that deeper distance.
    const double scale = 675 / (backWallZ + 30);
    const Paint hollow = linear({{0, "#463e4c"}, {.5, "#5e5462"}, {1, "#3a3240"}}, rightwards);
    const Point keystone = onBack(middle, sill + nicheHeight + 14);
    // Each niche draws its creature separately, so two keystones may carry the same one.
    const Creature carved = creatures[random.whole(0, 4)];
    // The order runs from the back forwards: surround, hollow, shade, figure, then moulding, sill
    // and keystone. The figure is not clipped to the hollow; the sill block comes after it and
    // covers whatever of its foot reaches that low.
    return {
        fill(nicheOutline(middle, -4), tone(lavenderStone, -.1)),
        fill(nicheOutline(middle, 0), hollow),
        // Shade in the hollow's head, where the arch shelters it.
        fill(nicheOutline(middle, 0), linear({{0, "#2a2038", .7}, {.35, "#2a2038", 0}})),
        glow(onBack(middle, sill + 4), {nicheWidth * .4, 6}, black, .5),
        robedFigure(pose, pose == 1 ? 0 : (pose == 0 ? 24 : -22), carvedStone(pose))
            .scaled(scale * 1.18)
            .at(camera({middle, sill, backWallZ + 30})),
        rope(nicheCourse(middle, 4), 6.5, lavenderStone),
        block({onBack(middle - 58, sill).x, onBack(0, sill).y, 116 * .785, 12}, tone(lavenderStone, .05)),
        rect({keystone.x - 16, keystone.y - 14, 32, 26}, face(tone(lavenderStone, .08)), 2),
        creatureRelief(carved, tone(lavenderStone, .1), .55).at(keystone + Point{0, -1}),
    };
}

/// Dark streaks where rain ran off the coping.
Node runStains(Random random) {
    Node stains;
    for (int i = 0; i < 24; ++i) {
        // The length is in room units and is brought to screen size by the fixed .785 below, which
        // does not follow backWallZ. The streak's width is already in screen units.
        const double x = random.between(-430, 430), length = random.between(40, 220);
        const Point top = onBack(x, wallHeight - 10);
        stains += rect({top.x - 3, top.y, random.between(6, 16), length * .785},
                       linear({{0, "#3a3048", .5}, {1, "#3a3048", 0}}))
                      .filtered(blur(2));
    }
    return stains;
}

/// Crusts of mustard and grey lichen, thickest low down where the stone stays damp longest.
Node lichen(Random random) {
    Node crusts;
    for (int i = 0; i < 60; ++i) {
        const Point at =
            onBack(random.between(-430, 430), terraceHeight + 4 + std::abs(random.spread(1)) * 150);
        const double size = random.between(3, 9);
        crusts +=
            glow(at, {size, size * .8}, random.chance(.6) ? "#b89a3a" : "#9aa090", random.between(.4, .8));
        crusts += dot(at + Point{random.spread(size), random.spread(size)}, size * .3, "#c8aa4a");
    }
    return Node{crusts}.opacity(.7);
}

Node coping() {
    // Reaching 10 past each side wall keeps the ends of the coping from showing at the corners.
    const Point left = onBack(-sideX - 10, wallHeight), right = onBack(sideX + 10, wallHeight);
    // The slab starts 10 above the wall's top line and is 12 high, so it ends 2 below it, just
    // where the shade begins. The shade comes last so that it darkens the rope as well as the
    // stone.
    return {
        rect({left.x, left.y - 10, right.x - left.x, 12}, linear({{0, "#d8c8d8"}, {1, "#8a7a98"}})),
        rope({onBack(-sideX, wallHeight - 8), onBack(sideX, wallHeight - 8)}, 6, lavenderStone),
        rect({left.x, left.y + 2, right.x - left.x, 10}, linear({{0, "#2a2038", .5}, {1, "#2a2038", 0}}))};
}

/// Old lime plaster is never one colour: patched, sun-bleached and darkened in blotches, streaked from the
/// coping, and in places fallen to show the stone courses it covers.
Node weatheredPlaster(Random& random, const Plane& wall) {
    // All shapes here are in the wall plane's own coordinates: x is the depth into the court and y
    // is minus the height, so a rectangle's y is its upper edge. The plane then puts them into
    // perspective.
    Node blotches, streaks, stone;
    for (int i = 0; i < 26; ++i) {
        const Point at{random.between(300, backWallZ), -random.between(20, wallHeight - 10)};
        const double w = random.between(30, 110), h = random.between(20, 70);
        const Path patch = ragged(random, {at, at + Point{w, random.spread(8)}, at + Point{w * .9, h},
                                           at + Point{random.spread(10), h * .8}});
        blotches += fill(wall(patch), tone(plaster, random.spread(.16))).opacity(.7);
        if (random.chance(.35))
            blotches += line(wall(patch), tone(plaster, .3), .8).opacity(.5);
    }
    for (int i = 0; i < 16; ++i) {
        const double z = random.between(310, backWallZ - 10), length = random.between(50, 200);
        streaks += fill(wall(Path(Rect{z, -wallHeight + 8, random.between(3, 9), length})),
                        linear({{0, "#4a3036", .45}, {1, "#4a3036", 0}}, downwards));
    }
    // Bare ashlar where a long strip of plaster has come away near the foot.
    const double from = random.between(330, 420);
    // Five courses, at 40, 66, 92, 118 and 144, each 24 high on a pitch of 26, which leaves a gap
    // of 2. Every other one is shifted by 20: 40 / 26 gives 1, so the lowest is shifted, and 66 /
    // 26 gives 2, so the next is not.
    for (double y = 40; y < 150; y += 26)
        for (double z = from + (int(y / 26) % 2) * 20; z < from + 150; z += random.between(38, 56)) {
            const Colour c = tone(mix(lavenderStone, "#b09a90", random.between(0, 1)), random.spread(.1));
            stone += shape(wall(Path(Rect{z, -y - 24, random.between(34, 50), 24})), face(c), .5);
        }
    const Path bare = ragged(
        random,
        {{from - 6, -36}, {from + 150, -40}, {from + 140, -150}, {from + 60, -170}, {from - 10, -140}});
    // The stones are laid roughly over the area and cut to the ragged patch here. The same outline
    // is then drawn once more with a shadow, so the plaster seems to stand proud of the stone.
    return {Node{blotches}.filtered(blur(1.5)), streaks.filtered(blur(2)), Node{stone}.clipped(wall(bare)),
            line(wall(bare), tone(plaster, .35), 1.6)
                .opacity(.7)
                .filtered(castShadow({.offset = {2, 3}, .softness = 1.5, .strength = .6}))};
}

// Both side walls come from here and differ only in x and in what the shared stream yields. The
// wall starts at depth 300 and ends at the back wall, and every band along it must keep to that
// range.
Node sidePlaster(Random& random, double x) {
    const Plane wall = camera.side(x);
    Node face{shape(wall(Path(Rect{300, -wallHeight, backWallZ - 300, wallHeight})), plaster, 0)};
    face += weatheredPlaster(random, wall);
    // Rising damp along the foot, and cracks running up from it.
    face += fill(wall(Path(Rect{300, -110, backWallZ - 300, 110})),
                 linear({{0, "#6a3a40", 0}, {.7, "#6a3a40", .35}, {1, "#4a2a38", .5}}));
    for (int i = 0; i < 3; ++i) {
        Point at{random.between(480, 820), -random.between(40, 80)};
        std::vector<Point> crack{at};
        // Each point starts from the one before and climbs 14 to 30, so six steps carry the crack
        // 84 to 180 above its starting point.
        for (int k = 0; k < 6; ++k)
            crack.push_back(at = at + Point{random.spread(12), -random.between(14, 30)});
        face += line(wall(polyline(crack)), "#5a3a40", .8).opacity(.6);
    }
    // One patch where the plaster has fallen, with the brick courses behind it.
    const Point patch{random.between(560, 700), -random.between(200, 260)};
    const Path hole =
        ragged(random, {patch, patch + Point{70, -6}, patch + Point{84, 40}, patch + Point{-6, 48}});
    Path courses;
    // Nine lines, 8 apart, run about 10 past the patch on either side so that they still fill the
    // hole where its ragged edge strays outwards. The clip below trims them.
    for (double y = patch.y - 10; y < patch.y + 56; y += 8)
        courses += segment({patch.x - 10, y}, {patch.x + 94, y});
    face += Node{fill(wall(hole), "#8a3c2c"), line(wall(courses), "#5a2a22", 1)}.clipped(wall(hole));
    face += line(wall(hole), "#e8a080", 1.2).opacity(.6);
    // The stone footing goes on after the damp and the cracks, and covers the lowest 36 of the
    // wall whatever was painted there.
    face += shape(wall(Path(Rect{300, -36, backWallZ - 300, 36})), tone(lavenderStone, -.15), .6);
    face += line(wall(segment({300, -36}, {backWallZ, -36})), tone(lavenderStone, .3), 1.5);
    // The band along the top reaches 8 above the wall and 6 below its edge, so it hides the raw
    // upper edge of the plaster.
    face += shape(wall(Path(Rect{300, -wallHeight - 8, backWallZ - 300, 14})), tone(lavenderStone, .1), .6);
    return Node{face}.filtered(grain({.frequency = {.05, .08}, .strength = .25, .octaves = 2}));
}

Node archway() {
    const Plane wall = camera.side(sideX);
    // The arch is a half circle as wide as the opening, so taking off its radius puts the crown
    // exactly archHeight above the terrace.
    const double spring = archHeight - (archFar - archNear) / 2;
    // The plane's y is minus the height, so the foot is negative and going up means subtracting.
    const double foot = -terraceHeight;
    Path opening(wall(Point{archNear, foot}));
    opening.lineTo(wall(Point{archNear, foot - spring}));
    // The arc is projected point by point, because a circle on a side wall is no longer a circle
    // on screen. Here the negative sine is added, unlike in nicheCourse, since y runs the other
    // way: at 270 degrees it gives foot - spring less the radius.
    for (double degrees = 180; degrees <= 360; degrees += 15)
        opening.lineTo(wall(Point{(archNear + archFar) / 2 + cosine(degrees) * (archFar - archNear) / 2,
                                  foot - spring + sine(degrees) * (archFar - archNear) / 2}));
    opening.lineTo(wall(Point{archFar, foot}));
    opening.close();
    std::vector<Point> course;
    for (double degrees = 180; degrees <= 360; degrees += 10)
        course.push_back(
            wall(Point{(archNear + archFar) / 2 + cosine(degrees) * ((archFar - archNear) / 2 + 8),
                       foot - spring + sine(degrees) * ((archFar - archNear) / 2 + 8)}));
    // The moulding must run in one line from the near foot over the arch to the far foot, so this
    // point goes in front of the arc. Its offset of 8 matches the wider radius, which keeps the
    // sides upright.
    course.insert(course.begin(), wall(Point{archNear - 8, foot}));
    course.push_back(wall(Point{archFar + 8, foot}));
    // The bench and the lamp lie beyond the wall, at an x past sideX, so both are clipped to the
    // opening. The reveal's shade falls over them, and the moulding covers the cut edge.
    return {fill(opening, linear({{0, "#3a2820"}, {.6, "#8a4a28"}, {1, "#4a3020"}})),
            // A bench and a hanging lamp inside, in the workshop's orange light.
            fill(polygon({camera({sideX + 60, terraceHeight + 80, archFar}),
                          camera({sideX + 160, terraceHeight + 80, archFar + 60}),
                          camera({sideX + 160, terraceHeight, archFar + 60}),
                          camera({sideX + 60, terraceHeight, archFar})}),
                 "#2a1a14")
                .clipped(opening),
            glow(camera({sideX + 120, terraceHeight + 170, archFar + 40}), {14, 10}, "#ffc070", .9)
                .clipped(opening),
            // The reveal of the wall's thickness, in shade on the near side.
            fill(opening, linear({{0, "#1a1218", .8}, {.25, "#1a1218", 0}}, rightwards)),
            rope(course, 6, lavenderStone)};
}

/// An iron lantern on a bracket, its glass dark: nobody has lit it.
Node lantern() {
    // The origin is where the bracket meets the wall, and the arm and cage reach out to the left
    // of it. A lantern on the left wall must therefore be mirrored.
    const Node cage{
        line("M0 -4 L0 -20 L-30 -20", metal("#2a2628"), 3),
        line("M-30 -20 C-30 -26 -38 -30 -44 -26", metal("#2a2628"), 2),
        fill("M-44 -18 L-58 -4 L-30 -4 Z", metal("#3a3234", downwards)),
        rect({-56, -4, 24, 34}, linear({{0, "#5a4a6a"}, {.4, "#2a2434"}, {1, "#1a1620"}}, rightwards)),
        line("M-56 -4 V30 M-44 -4 V30 M-32 -4 V30 M-56 30 H-32", metal("#3a3234"), 2),
        fill("M-58 30 L-30 30 L-36 38 L-52 38 Z", metal("#3a3234", downwards)),
        // A smear of dusk light caught on the glass.
        line("M-53 0 L-47 22", "#e0a8a0", 1.5).opacity(.5),
        dot({-44, 42}, 2.5, ball("#6a3a28")),
    };
    return cage.filtered(castShadow({.offset = {4, 6}, .softness = 3, .strength = .5}));
}

} // namespace

Node sky() {
    Random random("court sky");
    Node clouds;
    for (int i = 0; i < 7; ++i) {
        const Point at{random.between(150, 1150), random.between(20, 110)};
        const double w = random.between(120, 300);
        clouds += oval(at, {w, random.between(5, 10)}, linear({{0, "#b86a88"}, {1, "#f0a070"}})).opacity(.7);
    }
    // The last colour sits at .34, so everything below that keeps one flat tone. The dam and lamp
    // room are fixed screen shapes and do not move if the camera is changed.
    return {
        rect(
            stage,
            linear({{0, "#2a2848"}, {.08, "#4e3c68"}, {.16, "#a05a78"}, {.24, "#e88a60"}, {.34, "#f8b070"}})),
        motes(random, {280, 0, 500, 50}, {.count = 14, .colour = "#f0e8ff", .radius = .9}),
        clouds.filtered(blur(3)),
        // The dam's crest far off above the wall, and the lamp room on it.
        fill("M760 122 L780 96 L1100 92 L1100 122 Z", "#5a4a6a"), rect({1010, 78, 26, 16}, "#4a3c58"),
        fill("M1006 78 L1023 68 L1040 78 Z", "#4a3c58")};
}

Node backWall() {
    Random random("court back wall");
    // The stones, stains and lichen each get a fork by value, so changing how much one of them
    // draws leaves the others and the niches as they were.
    Node wall{ashlar(random.fork("stone"), -sideX, sideX, 0, wallHeight), runStains(random.fork("stains")),
              lichen(random.fork("lichen"))};
    // The counter serves as position, pose and light line at once, so a fourth niche needs an
    // entry in nicheX, one in nicheLightLine and a pose of its own.
    for (int i = 0; i < 3; ++i)
        wall += niche(random, nicheX[i], i);
    // The coping goes on after the stains and covers their heads, which start 10 below the wall's
    // top.
    wall += coping();
    return wall;
}

Node sideWalls() {
    Random random("court side walls");
    // A braced list is evaluated from left to right, so the left wall always draws from the stream
    // first. Swapping the two calls would change the look of both walls.
    return {sidePlaster(random, -sideX), sidePlaster(random, sideX), archway(),
            // The corners where the side walls meet the back one.
            line(segment(onBack(-sideX, 0), onBack(-sideX, wallHeight)), "#3a2a40", 2),
            line(segment(onBack(sideX, 0), onBack(sideX, wallHeight)), "#3a2a40", 2)};
}

Node terrace() {
    Random random("court steps");
    Node steps;
    // Steps are painted from the top one down, so each nearer, lower step covers the foot of the
    // one behind it.
    for (int k = stepCount - 1; k >= 0; --k) {
        // With three steps, k = 2 has its front edge one stepDepth before terraceZ and k = 0 three
        // before it, which is where the paving stops. The top tread alone runs on to the back wall
        // and forms the terrace.
        const double z = terraceZ - (stepCount - k) * stepDepth, y = k * stepHeight;
        const Plane top = camera.level(y + stepHeight);
        // Both corners are at the depth of the step's front edge, the first at the top left and
        // the second at the bottom right, so they span the upright face.
        const Point a = camera({-sideX, y + stepHeight, z}), b = camera({sideX, y, z});
        steps += shape(top(Path(Rect{-sideX, z, 2 * sideX, k == stepCount - 1 ? backWallZ - z : stepDepth})),
                       face(tone(lavenderStone, .12)), .5);
        steps += block({a.x, a.y, b.x - a.x, b.y - a.y}, tone(lavenderStone, -.12), .6);
        // Worn hollows where feet went up the middle.
        steps += glow(camera({-40, y + stepHeight, z + 10}), {120, 3}, "#4a3c58", .4);
    }
    return Node{steps}.filtered(grain({.frequency = {.05, .12}, .strength = .25, .octaves = 2}));
}

Node paving() {
    Random random("court paving");
    const Plane ground = camera.level(0);
    Node tiles;
    for (double z = 230; z < terraceZ - stepCount * stepDepth; z += 40)
        for (double x = -sideX; x < sideX; x += 40) {
            // Every sixth row a border of darker, harder-fired tiles; some tiles cracked or sunk.
            const bool band = int((x + sideX) / 40) % 6 == 0;
            // The band depends on x alone, so the dark rows run away from the viewer: columns 0,
            // 6, 12 and so on, 240 apart. They vary less in shade than the others, which keeps
            // them readable as a border.
            const Colour colour =
                band ? tone(mix(terracotta, "#7a3a28", .6), random.spread(.06))
                     : tone(mix(terracotta, "#a85a3c", random.between(0, 1)), random.spread(.12));
            // A tile of 38 in a cell of 40 leaves a joint of 2, through which the flat colour
            // under the whole floor shows.
            const Path tile = ground(Path(Rect{x + 1, z + 1, 38, 38}));
            if (random.chance(.05)) {
                // Sunk: it sits low, its far edge in shadow and its near lip catching the sky.
                tiles += shape(tile, face(tone(colour, -.25)), .4);
                tiles += line(ground(segment({x + 2, z + 38}, {x + 38, z + 38})), "#1a1010", 2.2).opacity(.8);
                tiles +=
                    line(ground(segment({x + 2, z + 2}, {x + 38, z + 2})), tone(colour, .4), 1).opacity(.7);
                // A sunk tile is finished here and is never cracked as well.
                continue;
            }
            tiles += shape(tile, face(colour), .4);
            if (random.chance(.12)) {
                // The ends lie on the tile's near and far edges, so a crack crosses the whole tile
                // but does not run on into the next.
                const Point a{x + random.between(2, 36), z + 1}, b{x + random.between(2, 36), z + 39};
                const Point bend = between(a, b) + Point{random.spread(8), random.spread(6)};
                tiles += line(ground(polyline({a, bend, b})), "#2a1410", 1).opacity(.8);
            }
        }
    Node litter;
    for (int i = 0; i < 40; ++i) {
        const Point at = ground(Point{random.between(-420, 420), random.between(240, 600)});
        litter += oval(at, {random.between(2, 5), random.between(1, 2)},
                       mix("#8a6a3a", "#6a4a2a", random.between(0, 1)));
    }
    return {rect({0, 300, 1280, 420}, "#6a3a30"),
            Node{tiles}.filtered(grain({.frequency = {.05, .08}, .strength = .3, .octaves = 2})), litter};
}

Node lanterns() {
    // The left lantern is mirrored so that its arm reaches into the court. Its scale follows its
    // depth, 675 / 620 * .9 or about .98, against about .71 for the one on the back wall.
    return {lantern().scaled(-1, 1).scaled(675 / 620.0 * .9).at(camera({-sideX, 250, 620})),
            lantern().scaled(.785 * .9).at(camera({225, 250, backWallZ}))};
}

Node clutter() {
    Random random("court clutter");
    const Plane ground = camera.level(0);
    // The keeper's water jar, toppled by the basin, its mouth towards us.
    const Position jarFoot{90, 0, 262};
    // At a depth of 262 this is about 2.58, and the jar is drawn at half of that, about 1.29.
    const double s = 675 / jarFoot.z;
    const Node jar{contactShadow(Radii{34, 7}),
                   fill("M-30 -4 C-34 -22 -10 -34 12 -30 C24 -28 30 -22 32 -16 L34 -20 L40 -18 L38 -6 L32 -6 "
                        "C28 -2 14 2 0 2 C-14 2 -26 0 -30 -4 Z",
                        tube(terracotta, {0, 1})),
                   oval({37, -12}, {3, 7}, "#2a1410"),
                   line("M-20 -20 C-6 -26 10 -24 22 -20", tone(terracotta, .3), 1.5),
                   line("M-8 -28 L-4 -18 L-10 -10", "#3a1a14", .8)};
    Node weeds;
    for (int i = 0; i < 26; ++i) {
        const Point foot = ground(Point{random.between(-430, 430), random.between(250, 600)});
        // The foot's screen y stands in for nearness, as nearer ground lies lower on screen: at y
        // = 600 a weed is 7.2 to 16.8 high, at y = 500 only 6 to 14.
        const double h = random.between(6, 14) * foot.y / 500;
        Path blades;
        for (int b = 0; b < 4; ++b)
            blades += Path(foot).curveTo(foot + Point{random.spread(4), -h * .6},
                                         foot + Point{random.spread(8), -h});
        weeds += line(blades, mix("#6a7a4a", "#9a8a5a", random.between(0, 1)), 1.1);
    }
    Node lime;
    for (int i = 0; i < 8; ++i) {
        const Point at = ground(Point{random.between(-260, 120), random.between(250, 330)});
        lime += shape(polygon({at, at + Point{random.between(6, 14), -3},
                               at + Point{random.between(8, 16), 4}, at + Point{1, 5}}),
                      face("#d8d4c8"), .5);
    }
    return {jar.scaled(s * .5).at(ground(Point{jarFoot.x, jarFoot.z})), weeds, lime};
}

Node foreground() {
    Random random("court foreground");
    // A big terracotta urn crops the lower left; the grass in it died when the water stopped.
    Node stalks;
    for (int i = 0; i < 22; ++i) {
        const Point foot{random.between(20, 190), 578};
        // The lean grows with the distance from x = 100, so the grass fans out: a foot at 20 pulls
        // its tip 40 to the left, one at 190 pulls it 45 to the right, before the random part.
        const Point tip = foot + Point{random.spread(60) + (foot.x - 100) * .5, -random.between(110, 210)};
        // The control point has 60% of the height but only 20% of the sideways travel, so a blade
        // rises steeply first and then bows over.
        const Point bend = foot + Point{(tip.x - foot.x) * .2, (tip.y - foot.y) * .6};
        // A vector of length 1 at right angles to the blade, pointing to its right. The tip is at
        // least 110 above the foot, so the distance is never zero.
        const Point across = Point{-(tip.y - foot.y), tip.x - foot.x} * (1 / distance(foot, tip));
        // This is half the blade's width, since it is laid off to both sides: 3.2 to 6 across at
        // the foot, narrowing to a point at the tip.
        const double w = random.between(1.6, 3);
        const Colour straw = mix("#d0a868", "#7a5a34", random.between(0, 1));
        // A tapered blade, lit on the side towards the west.
        stalks += fill(Path(foot + across * w)
                           .curveTo(bend + across * w * .6, tip)
                           .curveTo(bend - across * w * .6, foot - across * w),
                       linear({{0, tone(straw, .3)}, {.5, straw}, {1, tone(straw, -.45)}}, rightwards));
        // The head is drawn around the origin and turned there before it is moved to the tip;
        // turning it afterwards would swing it away from the blade.
        if (i % 2 == 0) // the seed head, heavy and bent
            stalks += oval({}, {2.6, 9}, linear({{0, "#f0d090"}, {1, "#8a6030"}}, rightwards))
                          .rotated(random.spread(25))
                          .at(tip);
    }
    const Paint body =
        radial({{0, tone(terracotta, .3)}, {.6, tone(terracotta, -.05)}, {1, tone(terracotta, -.45)}},
               {.centre = {.35, .3}, .radius = .8});
    const Path urn = "M-40 720 C-60 660 -30 600 10 580 L200 580 C250 610 270 670 250 720 Z";
    // The stalks come before the urn so that its rim and dark mouth cover their cut ends at y =
    // 578. The rope and the carp come last, over the grained clay, and take no grain themselves.
    return {
        glow({150, 716}, {260, 30}, black, .8),
        stalks,
        Node{fill(urn, body),
             // Salt bloom where water once soaked through the clay, and a chipped shoulder.
             fill(urn, linear({{0, "#e8d8c0", 0}, {.55, "#e8d8c0", .25}, {.8, "#e8d8c0", 0}}, downwards)),
             fill("M150 584 L176 584 L168 600 L154 596 Z", "#7a3a26"),
             line(urn, "#f0a070", 3).opacity(.5).clipped(Path(Rect{-60, 560, 120, 170})).filtered(blur(2))}
            .filtered(grain({.frequency = {.06, .1}, .strength = .3, .octaves = 2})),
        fill("M-10 584 C-10 560 210 560 212 584 C212 596 -10 596 -10 584 Z",
             tube(tone(terracotta, .05), {0, 1})),
        oval({101, 572}, {104, 10}, "#2a1410"),
        rope({{-14, 598}, {40, 604}, {100, 606}, {160, 604}, {218, 598}}, 10, terracotta),
        creatureRelief(Creature::Carp, tone(terracotta, -.1), 1.8).at(110, 650)};
}

} // namespace level2::art::court

// The paving, the dry trough and what the keeper left lying about, weeds in every joint.
#include "art/level2/forecourt/forecourt.h"

#include <algorithm>
#include <cmath>

namespace level2::art::forecourt {
namespace {

// Draws the forecourt's ground and what stands on it as separate layers: the paving, the trough
// with its clutter, weeds for a given area, and the foreground. Most shapes are laid out in yard
// measures (along the front, height, distance out) and become screen points through seen() or a
// Plane, while weeds() and the nearest pieces work straight in screen points. The parts of a Node
// are painted in list order, so later entries cover earlier ones. Random values are read in
// sequence, so an added or removed draw changes the ones after it.
constexpr Colour slab = "#dcb884", sandJoint = "#7a6448";
// The wall stands where the paving ends, so parapetAlong also bounds the slab rows and the scatter
// of tufts in foreground(). The height of 96 holds three courses of 32, the rows laid in
// parapet().
constexpr double parapetAlong = 1150, parapetHeight = 96;

// Both rectangles are in (along, out) measures. The comparisons are strict, so a slab that only
// touches the grating's edge stays, while one that overlaps it by any amount is dropped whole.
bool underGrating(Rect r) {
    const Rect g = gratingArea;
    return r.right() > g.x && r.x < g.right() && r.bottom() > g.y && r.y < g.bottom();
}

/// Long shadows of whatever stands in the sun, thrown right and in towards the front.
Node shadowOf(Block b, double strength = .55) {
    return fill(groundShadow(b), "#2a2848").opacity(strength).filtered(blur(2.5, .1));
}

// Painted from the outside in: shadow, outer block, then the hollow laid over it and cut to the
// opening, and last the spout. The hollow has to follow the solid block, which would otherwise
// cover it.
Node dryTrough() {
    const Block t = trough;
    constexpr double wall = 9;
    // A Block lists left, right, bottom, top, back, front. The hollow is 9 in from each side, its
    // floor is 12 above the paving, and its top is level with the rim.
    const Block inner{t.left + wall, t.right - wall, 12, t.top, t.back + wall, t.front - wall};
    const Plane rim = yardLevel(t.top), floor = yardLevel(inner.bottom);
    // On these upright planes y is minus the height, so -t.top is the rim and 0 the paving. The
    // front plane stands half a unit ahead of the stone.
    const Plane back = frontFace(inner.back), front = frontFace(t.front + .5);
    // The opening as the eye sees it at rim height. It also clips the inner back wall and floor,
    // whose lower parts would otherwise show through the front wall.
    const Path well =
        rim(Path(Rect{inner.left, inner.back, inner.right - inner.left, inner.front - inner.back}));
    const Colour hewn = "#b89c74";
    Random random("trough");
    Node wear;
    // Streaks start 3 below the rim and fade to nothing. The furthest left edge is t.right - 10
    // and the greatest width 7, so a streak ends at least 3 short of the right corner.
    for (int i = 0; i < 7; ++i)
        wear += fill(front(Path(Rect{random.between(t.left + 4, t.right - 10), -t.top + 3,
                                     random.between(3, 7), random.between(20, 50)})),
                     linear({{0, "#f0ecd8", .45}, {1, "#f0ecd8", 0}}));
    // The dry inside: the back wall in sun, the silt and dead leaves on the floor.
    return {
        shadowOf(t),
        fill(yardLevel()(Path(Rect{t.left - 6, t.back - 4, t.right - t.left + 12, t.front - t.back + 10})),
             black)
            .opacity(.4)
            .filtered(blur(3, .2)),
        Node{solid(t, {linear({{0, tone(hewn, .15)}, {.6, hewn}, {1, "#4a4a34"}}), face(tone(hewn, -.25)),
                       face(tone(hewn, .35))}),
             wear,
             // The old water line, a crust of lime and green.
             line(front(segment({t.left + 3, -t.top + 16}, {t.right - 3, -t.top + 16})), "#5a6448", 2.5)
                 .opacity(.6),
             fill(front(Path(Rect{t.left, -18, t.right - t.left, 18})),
                  linear({{0, "#3a4a24", 0}, {1, "#3a4a24", .7}}))}
            .filtered(relief({.softness = 1.2, .depth = 2, .shine = .2}))
            .filtered(grain({.frequency = {.3, .35}, .strength = .3, .octaves = 2})),
        Node{
            fill(well, "#4a4038"),
            fill(back(Path(Rect{inner.left, -t.top, inner.right - inner.left, t.top - inner.bottom})),
                 linear({{0, tone(hewn, .1)}, {.55, tone(hewn, -.2)}, {.6, "#6a5a44"}, {1, "#3a3028"}})),
            fill(
                floor(Path(Rect{inner.left, inner.back, inner.right - inner.left, inner.front - inner.back})),
                "#6a5640"),
            fill(well, linear({{0, "#1a1420", .1}, {1, "#1a1420", .6}})),
        }
            .clipped(well),
        line(well, "#2a2018", 1.2).opacity(.6),
        // The dry iron spout over it, and its rust on the stone.
        fill(frontFace()(Path(Rect{252, -150, 8, 66})), linear({{0, rust, .55}, {1, rust, 0}}))
            .filtered(blur(1.2, .2)),
        solid({248, 262, 146, 156, 0, 30}, {metal(castIron, downwards), face(castIron), face("#6a5a50")}),
    };
}

Node bucket() {
    const Point foot = seen(326, 0, 104);
    // Pixels per yard unit at the pail's depth. The pail is drawn about its foot in yard units, so
    // its 30 of height becomes 30 * s pixels; where the depth equals the focal length, s is 1.
    const double s = camera.focalLength / yard(326, 0, 104).z;
    const Node pail{fill("M-15 -30 L15 -30 L12 0 L-12 0 Z", metal("#7e8480")),
                    oval({0, -30}, {15, 4}, "#3a3a3a"),
                    ovalLine({0, -30}, {15, 4}, "#a8aca8", 1.4),
                    line("M-14 -30 Q0 -52 14 -30", "#5a5a5a", 1),
                    line("M-13 -14 L13 -14", "#7a7e7a", 1),
                    fill("M3 -24 L8 -22 L7 -16 Z", rust).opacity(.7)};
    // The shadow's block repeats the pail's place by hand: 12 to either side of 326, 10 to either
    // side of 104, and 30 high. Moving the pail means changing this block together with the foot
    // and the scale.
    return {shadowOf({314, 338, 0, 30, 94, 114}, .5), glow(foot, {18 * s, 4 * s}, black, .5),
            pail.scaled(s).at(foot)};
}

// The handle leans back from 30 out at the foot to 4 out at 170 high. Its shadow has end points of
// its own, the upper one taken at 120 high, so a new lean has to be entered in both.
Node broom() {
    const Point top = seen(1068, 170, 4), foot = seen(1046, 0, 30);
    return {
        line(segment(shadowOnGround({1046, 0, 30}), shadowOnGround({1068, 120, 6})), "#2a2848", 3)
            .opacity(.4),
        line(segment(top, foot), tube("#8a6a40"), 3.2),
        fill(polygon({foot + Point{-9, 0}, foot + Point{9, 2}, foot + Point{6, -22}, foot + Point{-3, -22}}),
             "#b0904a")};
}

/// A coil of perished canvas hose left by the office door, flat on the paving.
Node hose() {
    const Plane ground = yardLevel(2);
    Node coil{fill(ground(Path(Rect{1000, 24, 60, 50})), black).opacity(.3).filtered(blur(3, .2))};
    // Rings of radius 26, 21, 16 and 11 about the same centre. Their points are projected one by
    // one, so the circles flatten with the paving. The dark stroke of 5 under the one of 3.6
    // leaves an edge of .7 on each side.
    for (int turn = 0; turn < 4; ++turn) {
        const double r = 26 - turn * 5;
        Path ring(ground({1030 + r, 50}));
        for (double angle : steps(10, 360, 10))
            ring.lineTo(ground(Point{1030, 50} + polar({r}, angle)));
        coil += {line(ring, "#3a2a20", 5), line(ring, tube("#9a7a50", downwards), 3.6)};
    }
    // The loose end starts at 1056, which is the centre 1030 plus the outer radius 26, so that it
    // joins the outer ring. A change to either number must be carried over here.
    coil += line(Path(ground({1056, 50})).curveTo(ground({1080, 70}), ground({1070, 110})),
                 tube("#9a7a50", downwards), 3.6);
    return coil;
}

/// The low wall where the yard ends over the valley, its top catching the sun.
Node parapet(Random random) {
    // On this plane x is the distance out from the front and y is minus the height.
    const Plane inside = crossFace(parapetAlong);
    Node stones, marks;
    for (double o = 0; o < 420; o += 60)
        for (double h : {0.0, 32.0, 64.0}) {
            // The middle course is set back half of the 60 pitch so that its joints fall between
            // those above and below. Its first stone then begins before 0, and the clip to the
            // wall outline trims it. Stones of 58 by 30 on a pitch of 60 by 32 leave joints of 2,
            // where the wall colour shows.
            const double shift = h == 32 ? 30 : 0;
            const Colour colour = tone(limestone, .02 + random.spread(.12));
            stones += shape(inside(Path(Rect{o - shift + 1.2, -h - 31, 58, 30})),
                            linear({{0, tone(colour, .12)}, {1, tone(colour, -.12)}}), .5);
            if (random.chance(.5))
                marks += glow(inside({o - shift + random.between(10, 50), -h - random.between(8, 24)}),
                              {random.between(6, 14), random.between(3, 6)},
                              random.chance(.5) ? Colour("#b8b070") : Colour("#7a6a50"), .5);
        }
    // weeds() takes a screen area, so the coping's upper side, 10 above the wall, is projected
    // first and the patch measured in pixels from there.
    const Point copingAt = seen(parapetAlong, parapetHeight + 10, 60);
    const Path wall = inside(Path(Rect{0, -parapetHeight, 420, parapetHeight}));
    return {
        fill(wall, "#7a6248"),
        Node{stones, marks}
            .clipped(wall)
            .filtered(relief({.softness = 1.2, .depth = 2.2, .shine = .25}))
            .filtered(grain({.frequency = {.12, .16}, .strength = .28, .octaves = 2})),
        // Shade under the coping, damp and moss creeping up from the paving.
        fill(inside(Path(Rect{0, -parapetHeight, 420, 14})), linear({{0, "#2a2844", .5}, {1, "#2a2844", 0}})),
        fill(inside(Path(Rect{0, -26, 420, 26})), linear({{0, "#4a5a30", 0}, {1, "#4a5a30", .55}})),
        solid({parapetAlong - 6, parapetAlong + 26, parapetHeight, parapetHeight + 10, 0, 420},
              {face(tone(limestone, .4)), face(tone(limestone, .3)), face(tone(limestone, .5))}),
        weeds(random.fork("coping"), {copingAt.x, copingAt.y - 2, 120, 6}, 4, 1.2)};
}

/// Sand blown in from the valley lies along a foot in (along, out), deepest in the corners, its edge ragged.
Node sandDrift(Random random, double from, double to, double deepest, double corner) {
    // Half a unit above the paving.
    const Plane ground = yardLevel(.5);
    std::vector<Point> edge;
    for (double a = from; a <= to; a += 14) {
        // Falls in a straight line from 1 at the corner to 0 at 260 away, and is held at 0 beyond
        // that so that distant sand does not thin below its base depth.
        const double nearCorner = std::max(0.0, 1 - std::abs(a - corner) / 260);
        // With a deepest of 150, the sand reaches 93 to 138 out at the corner, and 40.5 to 85.5
        // where nearCorner is 0. The random part makes the ragged edge.
        edge.push_back(ground({a, 3 + deepest * (.25 + .35 * nearCorner) + random.between(0, deepest * .3)}));
    }
    // The outline runs along the ragged edge, then returns from right to left at 2 behind the
    // front line. Swapping the two closing points would make the polygon cross itself.
    std::vector<Point> outline = edge;
    outline.push_back(ground({to, -2}));
    outline.push_back(ground({from, -2}));
    return fill(polygon(outline), linear({{0, "#f2d8a2", .95}, {1, "#e4c08a", .8}}))
        .filtered(blur(1.6, .1))
        .filtered(grain({.frequency = {.6, .6}, .strength = .2, .octaves = 1}));
}

} // namespace

// The joints are not drawn as lines: a sand-coloured ground is laid first and shows wherever slabs
// leave gaps. Cracks stay outside the slabs' relief filter, and the drift, the lamp's shadow and
// the damp shade are laid over them in that order.
Node paving() {
    Random random("paving");
    const Plane ground = yardLevel();
    Node slabs, cracks;
    // Slabs of mixed lengths, each settled or heaved its own way: tilted towards or away from the sun, its
    // corners shifted, some split and a few lifted out, leaving sand.
    for (double o = 0; o < 400; o += 56)
        for (double a = -60 - random.between(0, 50); a < parapetAlong;) {
            // Each row starts at its own offset between -60 and -110, and lengths vary, so cross
            // joints seldom line up from row to row. The last slab starts before parapetAlong but
            // may run past it.
            const double length = random.between(62, 112);
            const Rect r{a, o, length, 56};
            // Advanced before the skips below, because a continue that left it unchanged would try
            // the same place again.
            a += length;
            // The second test drops slabs whose outer left corner has a depth under 30, since
            // projection divides by depth and points close to the eye fly far off the picture.
            // Skipped slabs use no further random draws, so moving the grating also changes the
            // look of the slabs after it.
            if (underGrating(r) || yard(r.x, 0, r.bottom()).z < 30)
                continue;
            if (random.chance(.04)) {
                slabs += fill(ground(Path(r.inset(2))), linear({{0, "#a88a60"}, {1, "#c8a878"}}, {.4, 1}));
                continue;
            }
            const Colour colour = tone(mix(slab, "#b89c78", random.between(0, .9)), random.spread(.12));
            // Shifts are made in slab measures before projecting, so they shrink with distance as
            // the slab does. Each call draws two values, and the braced list below fixes the order
            // of the calls.
            const auto corner = [&](double x, double y) {
                return ground(r.point(x, y) + Point{random.spread(2.5), random.spread(2)});
            };
            // Added to the first stop and taken from the last. A tilt of .1 gives .16 and -.18, a
            // strong slope of light; -.1 gives -.04 and .02, which turns the slope round.
            const double tilt = random.spread(.14);
            slabs += fill(
                polygon({corner(.015, .025), corner(.985, .025), corner(.985, .975), corner(.015, .975)}),
                linear({{0, tone(colour, .06 + tilt)}, {1, tone(colour, -.08 - tilt)}},
                       random.chance(.5) ? Point{.4, 1} : Point{1, .3}));
            // The stain's inset is at most 18 a side, which leaves at least 20 of the 56 depth and
            // 26 of the shortest slab.
            if (random.chance(.5))
                slabs += fill(ground(Path(r.inset(random.between(6, 18)))),
                              radial({{0, random.chance(.5) ? Colour("#6a5a44") : Colour("#e8d0a0"), .3},
                                      {1, "#6a5a44", 0}}));
            // A crack runs from the slab's back edge through its middle third or so to the right
            // edge. The wider pale line goes under the dark one and shows as a lit lip.
            if (random.chance(.4)) {
                const Path crack = ground(polyline({r.point(random.between(.1, .9), 0),
                                                    r.point(random.between(.3, .7), random.between(.3, .7)),
                                                    r.point(1, random.between(.2, .8))}));
                cracks += {line(crack, "#f0d8a8", 1.4).opacity(.35), line(crack, "#3a2a20", .9)};
            }
        }
    // Kerb slabs round the grating.
    const Rect g = gratingArea;
    // The two long strips reach 20 past the grating at each end and so fill the corners; the side
    // strips span only its height. Being added after the slabs, they cover any slab that comes
    // close.
    for (Rect r : {Rect{g.x - 20, g.y - 16, g.width + 40, 16}, Rect{g.x - 20, g.bottom(), g.width + 40, 16},
                   Rect{g.x - 20, g.y, 20, g.height}, Rect{g.right(), g.y, 20, g.height}})
        slabs += shape(ground(Path(r)), face(tone(slab, -.05)), .5);
    // The long shadow of the yard lamp that stands out of sight on the left, its lantern at the end.
    std::vector<Point> side, other;
    constexpr Position post{40, 0, 330};
    constexpr double postHeight = 290;
    // Each height on the post throws its shadow 1.55 times that height along and .72 times it in
    // towards the front.
    for (double h : steps(0, postHeight, 10)) {
        const Position at{post.x + h * 1.55, 0, post.z - h * .72};
        side.push_back(seen(at.x - 7, 0, at.z - 9));
        // Inserted at the beginning so that this side runs from the lantern back to the post.
        // Joined to the first side, it gives one loop that does not cross itself.
        other.insert(other.begin(), seen(at.x + 7, 0, at.z + 9));
    }
    side.insert(side.end(), other.begin(), other.end());
    // At 290 high the lantern's shadow falls at 489.5 along and 121.2 out. The two factors must
    // match those in the loop above, or the lantern parts from its post.
    const Position lantern{post.x + postHeight * 1.55, 0, post.z - postHeight * .72};
    const Point lanternAt = seen(lantern.x, 0, lantern.z);
    const Node postShadow =
        Node{fill(polygon(side), "#2a2848"), oval(lanternAt, {22, 9}, "#2a2848")}.opacity(.42);
    return {rect({0, 500, 1280, 220}, sandJoint),
            fill(ground(Path(Rect{-100, -20, parapetAlong + 100, 360})), sandJoint),
            Node{slabs}
                .filtered(relief({.softness = 1, .depth = 1.6, .shine = .45}))
                .filtered(grain({.frequency = {.35, .6}, .strength = .22, .octaves = 2})),
            cracks, sandDrift(random.fork("sand"), -40, frontLength, 150, 260), postShadow,
            // Where the front meets the paving, a line of damp shade.
            fill(ground(Path(Rect{-20, 0, frontLength, 34})),
                 linear({{0, "#2a2840", .6}, {.4, "#2a2840", .2}, {1, "#2a2840", 0}}, {0, 1}))};
}

// The parapet comes first, as the furthest back, and the leaves go under the trough and the
// clutter.
Node troughAndClutter() {
    Random random("clutter");
    Node leaves;
    for (int i = 0; i < 40; ++i) {
        // Leaves lie 2 to 22 out, but those between 380 and 480 along are moved to 42 to 62.
        const double a = random.between(-20, 1100), o = random.between(2, 22) + (a > 380 && a < 480 ? 40 : 0);
        leaves += oval(seen(a, 0, o), {random.between(1.6, 3), 1.2},
                       mix("#b07a3a", "#7a5a30", random.between(0, 1)));
    }
    // Weeds have rooted along the trough's foot, where its last water ran off.
    const Point troughFoot = seen(trough.left + 6, 0, trough.front + 4);
    const Point troughEnd = seen(trough.right - 4, 0, trough.front + 4);
    return {parapet(random.fork("parapet")),
            leaves,
            dryTrough(),
            weeds(random.fork("trough foot"), {troughFoot.x, troughFoot.y - 3, troughEnd.x - troughFoot.x, 5},
                  7, 1.5),
            bucket(),
            broom(),
            hose()};
}

namespace {

/// One tapering blade, curving over as it grows, dark at its root and catching the sun at its tip.
Node blade(Point foot, double height, double lean, double width, Colour green) {
    const Point tip = foot + Point{lean, -height};
    // The bend sits at 60% of the height but only a quarter of the lean, so the blade rises first
    // and tips over late. With height 20 and lean 8, the bend is at (2, -12) and the tip at (8,
    // -20) from the foot.
    const Point bend = foot + Point{lean * .25, -height * .6};
    const Path outline = Path(foot + Point{-width, 0})
                             .curveTo(bend + Point{-width * .6, 0}, tip)
                             .curveTo(bend + Point{width * .6, 0}, foot + Point{width, 0})
                             .close();
    return fill(outline, linear({{0, tone(green, .35)}, {.6, green}, {1, tone(green, -.55)}}));
}

/// A flat rosette of broad leaves, pressed into a joint.
Node rosette(Random& random, Point foot, double size, Colour green) {
    Node leaves;
    for (int i = 0; i < 7; ++i) {
        // Seven leaves make six gaps of 30 degrees, from 180 to 360, before the scatter. The
        // generator is passed by reference, so these draws move on the sequence used by the next
        // tuft in weeds().
        const double angle = 180 + i * 180.0 / 6 + random.spread(12);
        const Point end = foot + polar({size, size * .45}, angle);
        leaves += fill(Path(foot)
                           .curveTo(between(foot, end) + Point{0, -size * .18}, end)
                           .curveTo(between(foot, end) + Point{0, size * .12}, foot)
                           .close(),
                       linear({{0, tone(green, .25)}, {1, tone(green, -.4)}}));
    }
    return leaves;
}

} // namespace

// The area is in screen pixels and marks where the roots fall; the growth rises above it. The
// generator is taken by value, so draws made here do not advance the caller's.
Node weeds(Random random, Rect area, int count, double scale) {
    Node tufts;
    for (int i = 0; i < count; ++i) {
        const Point foot = random.within(area);
        // Tufts lower in the picture are nearer and so taller: the factor is 1 at y 550 and 1.6 at
        // 700. From y 425 upwards it stays at .5, which keeps distant tufts from shrinking to
        // nothing or turning upside down above 300.
        const double height = random.between(8, 22) * scale * std::max(.5, (foot.y - 300) / 250);
        const Colour green = random.chance(.3) ? mix("#a08a48", "#c8a860", random.between(0, 1))
                                               : mix("#4a6030", "#8a9450", random.between(0, 1));
        tufts += glow(foot, {height * .5, height * .12}, black, .35);
        // A rosette takes the place of the whole tuft, so the continue passes over blades, stalk
        // and flower.
        if (random.chance(.25)) {
            tufts += rosette(random, foot, height * .5, mix(green, "#5a7038", .5));
            continue;
        }
        const int blades = random.whole(4, 9);
        for (int b = 0; b < blades; ++b) {
            // The lean is drawn in proportion to the blade's own height, so short blades do not
            // sprawl further than tall ones.
            const double h = height * random.between(.45, 1.1), lean = random.spread(h * .7);
            tufts += blade(foot + Point{random.spread(height * .15), 0}, h, lean,
                           random.between(.6, 1.3) * scale, tone(green, random.spread(.15)));
        }
        // A dry seed stalk above the tuft.
        if (random.chance(.35)) {
            // At 1.2 times the height or more, the seed head clears the tallest blade, which
            // reaches 1.1.
            const Point top = foot + Point{random.spread(height * .3), -height * random.between(1.2, 1.7)};
            tufts += {line(Path(foot).curveTo(between(foot, top) + Point{2, 0}, top), "#b09858", .7 * scale),
                      oval(top, {1.2 * scale, 3.2 * scale}, "#c8a860")};
        }
        if (random.chance(.15))
            tufts += dot(foot + Point{random.spread(height * .4), -height * .8}, 1.6 * scale, "#f0c840");
    }
    return tufts;
}

namespace {

/// A fallen length of the cornice, its carved wave face up to the eye, its broken end in the weeds.
Node fallenCornice(Random& random) {
    // These corners are screen points, so the block does not follow changes to the yard or camera.
    // The far ones lie at x 1290, beyond the picture's width of 1280, so the block runs out of
    // view.
    const Point frontTop{1112, 624}, frontFoot{1104, 704}, backTop{1152, 598}, backFoot{1148, 676};
    const Point farTop{1290, 604}, farFoot{1290, 692}, farBack{1290, 580};
    const Node body{
        shape(ragged(random, {frontFoot, frontTop, backTop, backFoot}),
              linear({{0, "#f0d098"}, {1, "#b89468"}}, rightwards), .6),
        shape(ragged(random, {frontTop, backTop, farBack, farTop}),
              linear({{0, "#f4d8a4"}, {1, "#c8a878"}}, rightwards), .6),
        shape(polygon({frontFoot, frontTop, farTop, farFoot}),
              linear({{0, "#c8a478"}, {.5, "#a88a66"}, {1, "#6a5a58"}}), .6),
    };
    // The x axis takes the slope of the front's upper edge, -20 / 178 or about -.11, and y stays
    // vertical, so the carving runs parallel to that edge and is measured down from the broken
    // corner.
    const Plane carved =
        Plane::oblique({{1, (farTop.y - frontTop.y) / (farTop.x - frontTop.x)}, {0, 1}, frontTop});
    const Node waves = Node{fill(carved(Path(Rect{8, 22, 192, 26})), "#a08060"),
                            fill(carved(waveBand(8, 200, -46, 22)), "#e8c890"),
                            line(carved(waveScroll(8, 200, -46, 22)), "#6a5034", 1.6)}
                           .filtered(relief({.softness = 1.4, .depth = 3, .shine = .4}));
    const Node moss = glow({1180, 690}, {80, 14}, "#4a5a30", .6);
    return {
        // Its shade on the paving, and the dark where it rests.
        fill(polygon({frontFoot + Point{-6, 4}, {1290, 700}, {1290, 720}, {1120, 720}}), "#1c1a30")
            .opacity(.55)
            .filtered(blur(4, .2)),
        Node{body, waves, moss, line(segment(frontTop, farTop), "#fff0c8", 1.2).opacity(.6)}.filtered(
            grain({.frequency = {.25, .3}, .strength = .3, .octaves = 2})),
        glow({1190, 700}, {110, 8}, black, .5),
    };
}

} // namespace

Node foreground() {
    Random random("foreground");
    // Weeds along the front's foot and in the joints.
    Node joints;
    for (int i = 0; i < 46; ++i) {
        // Truncating to a whole number puts each tuft on a joint between rows: 0, 56, 112 and so
        // on. The 56 must stay equal to the row depth in paving().
        const double a = random.between(-40, parapetAlong), o = 56 * int(random.between(0, 8));
        const Point p = seen(a, 0, o);
        joints += weeds(random.fork("tuft"), {p.x - 6, p.y - 2, 12, 4}, random.whole(1, 2), 1);
    }
    // Near clumps where the joints have opened widest; the nearest are out of focus.
    Node near, nearest;
    for (int i = 0; i < 11; ++i) {
        const Point p{random.between(-10, 1080), random.between(640, 700)};
        near += weeds(random.fork("clump"), {p.x - 24, p.y - 4, 48, 8}, random.whole(2, 5),
                      random.between(1.6, 2.6));
    }
    // Rooted at y 716 to 722, on the picture's lower edge, so mostly the blades come into view. At
    // scale 3.6 the base height is about 48 to 132 pixels.
    for (double x : {60.0, 420.0, 1000.0})
        nearest += weeds(random.fork("nearest"), {x - 40, 716, 80, 6}, 5, 3.6);
    // Listed from far to near, with the clumps and the weeds at the broken end after the cornice
    // so that they overlap it. The braced list is evaluated in order, so the cornice's draws come
    // before the fork for the weeds beside it.
    return {joints,
            gatePier(),
            overhang(),
            fallenCornice(random),
            near,
            weeds(random.fork("stone"), {1090, 690, 80, 20}, 5, 2.4),
            Node{nearest}.filtered(blur(2.5, .2))};
}

} // namespace level2::art::forecourt

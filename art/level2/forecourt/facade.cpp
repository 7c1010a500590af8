// The gatehouse front in the late sun: limestone courses, the running-wave cornice, the archway, the paving.
#include "art/level2/forecourt/forecourt.h"

namespace level2::art::forecourt {
namespace {

// Paints the gatehouse front, the sky and dam behind it, and the paving, trough and weeds before
// it. Wall pieces are measured in wall units with height as negative y and placed by onWall; the
// recess, slabs and trough go through the room's camera, while the sky, weeds and fallen stone use
// stage coordinates directly. Lists paint in order, so later entries cover earlier ones.
// Generators are seeded by name within the functions, which keeps a change in one piece from
// reshuffling another.
constexpr Colour joint = "#6a5034";

/// The running wave: a row of breaking curls along a band, the forecourt's own ornament.
Node runningWave(Rect band, Colour colour) {
    Path wave(Point{band.x, band.bottom()});
    const double pitch = band.height * 1.6, h = band.height;
    // A curl begins wherever x is still inside the band, so the last may end past its right edge.
    // A band 140 wide and 20 high has a pitch of 32 and takes five curls, 160 in all.
    for (double x = band.x; x < band.right(); x += pitch) {
        const double y = band.bottom();
        // Four curves make one curl: up the back, over the crest, round into the hook, then down
        // to the baseline at x + pitch, exactly where the next curl starts, so the path stays
        // unbroken.
        wave.curveTo({x + pitch * .25, y}, {x + pitch * .45, y - h * .95});
        wave.curveTo({x + pitch * .62, y - h * 1.05}, {x + pitch * .62, y - h * .6});
        wave.curveTo({x + pitch * .6, y - h * .3}, {x + pitch * .42, y - h * .42});
        wave.curveTo({x + pitch * .55, y - h * .05}, {x + pitch, y});
    }
    return {rect(band, tone(colour, -.08)),
            line(wave, tone(colour, -.55), h * .16).filtered(relief({.softness = 1, .depth = 2})),
            line(segment({band.x, band.y}, {band.right(), band.y}), tone(colour, .4), 1.4),
            line(segment({band.x, band.bottom()}, {band.right(), band.bottom()}), tone(colour, -.6), 1.2)};
}

/// Courses of dressed stone, each block a little different, between two heights on the wall.
Node ashlar(Random random, double left, double right, double bottom, double top) {
    // The generator is taken by value, so laying more or fewer blocks leaves the caller's copy
    // where it was.
    Node blocks;
    int course = 0;
    for (double y = bottom; y < top; y += 31, ++course) {
        // The top course is cut to fit: a wall 100 high gets three courses of 31 and one of 7.
        const double height = std::min(31.0, top - y);
        // Odd courses start 34 further left so that upright joints do not line up between courses.
        double x = left - (course % 2) * 34;
        while (x < right) {
            const double width = random.between(58, 92);
            // Blocks are trimmed to the wall's sides, but x moves on by the full width. The
            // narrowest first block, 58 wide and set back 34, still shows 24; a setback beyond 58
            // could give a negative width. The rect's y is its top edge, hence the negated y +
            // height.
            const Rect area = onWall(
                {std::max(x, left), -(y + height), std::min(x + width, right) - std::max(x, left), height});
            const Colour colour = tone(mix(limestone, "#e6c690", random.between(0, 1)), random.spread(.09));
            blocks += block(area, colour, .5);
            x += width;
        }
    }
    return Node{blocks}.filtered(grain({.frequency = {.06, .09}, .strength = .22, .octaves = 2}));
}

Path archOutline(double inset) {
    // The inset moves both sides in and the top down, but the height is kept, so the foot drops by
    // the same amount. An inset of 4 makes the opening 8 narrower.
    const Rect a = onWall({archway.x + inset, archway.y + inset, archway.width - 2 * inset, archway.height});
    const double r = a.width / 2;
    Path outline(Point{a.x, a.bottom()});
    outline.lineTo({a.x, a.y + r});
    // The head is two curves that use the upper corners as control points and meet at the crown.
    outline.curveTo({a.x, a.y}, {a.x + r, a.y});
    outline.curveTo({a.right(), a.y}, {a.right(), a.y + r});
    outline.lineTo({a.right(), a.bottom()});
    outline.close();
    return outline;
}

/// The arch's voussoirs, wedge stones fanned round the opening.
Node voussoirs() {
    const Rect a = onWall(archway);
    // The centre lies half a width below the crown, level with where the curved head begins.
    const Point centre{a.centre().x, a.y + a.width / 2};
    const double inner = a.width / 2, outer = inner + 30;
    Node stones;
    Random random("voussoirs");
    for (int i = 0; i < 13; ++i) {
        // Angles run from 180 to 360, passing over the top at 270 because y grows downwards. Stone
        // 6 spans about 263 to 277, so it is the middle one and gets 12 more outside. An even
        // number of stones would leave none centred.
        const double from = 180 + i * 180.0 / 13, to = from + 180.0 / 13;
        const auto at = [&](double r, double deg) { return centre + Point{cosine(deg), sine(deg)} * r; };
        stones += shape(polygon({at(inner, from), at(outer + (i == 6 ? 12 : 0), from),
                                 at(outer + (i == 6 ? 12 : 0), to), at(inner, to)}),
                        face(tone(limestone, random.spread(.1) + .05)), .6);
    }
    return stones;
}

/// The arch's receding jambs and soffit, in the shade of the recess.
Node recess() {
    const Camera& camera = roomSight.camera;
    const double back = wallZ + archDepth, half = archway.width / 2;
    Node sides;
    for (double side : {-1.0, 1.0}) {
        // The jambs stand at either side of x = 0 and run from the wall's face to the back of the
        // recess, up to the spring line only; the camera gives them their perspective.
        const double x = side * half;
        sides += shape(polygon({camera({x, 0, wallZ}), camera({x, springLine, wallZ}),
                                camera({x, springLine, back}), camera({x, 0, back})}),
                       face(tone(limestone, -.25)), .5);
    }
    // The fanlight's fixed iron grille, a wave scroll against the dark of the passage.
    const Rect fan = onWall({-half, -archway.height, archway.width, archway.height - springLine});
    Path scroll;
    // A curl reaches 22 past its x, so the last can overrun the fanlight by up to 2. The clip to
    // the inset arch below trims it, as well as what rises past the curved head.
    for (double x = fan.x + 10; x < fan.right() - 20; x += 30)
        scroll += Path(Point{x, fan.bottom() - 4}).curveTo({x + 6, fan.y + 30}, {x + 22, fan.bottom() - 30});
    return {fill(archOutline(0), "#2a2434"), sides,
            line(scroll, metal("#3c3634"), 3.5).clipped(archOutline(4)),
            line(segment(fan.point(0, 1), fan.point(1, 1)), metal("#3c3634", downwards), 6)};
}

Node cornice() {
    const double y = wallHeight;
    // The band runs from 8 below the wall's top to 30 below, where the lower moulding begins; move
    // one and the other must follow. Lengths given to moulding are multiplied by wallScale because
    // they do not pass through onWall.
    const Rect band = onWall({-620, -(y - 8), 1240, 22});
    return {moulding(onWall(Point{-620, -y}), 1240 * wallScale, {{7, 6}, {4, 3}}, tone(limestone, .12)),
            runningWave(band, limestone),
            moulding(onWall(Point{-620, -(y - 30)}), 1240 * wallScale, {{5, 3}}, limestone)};
}

/// The stepped gable over the archway, with its own wave band.
Node gable() {
    Random random("gable");
    const Rect base = onWall({-180, -gableHeight, 360, gableHeight - wallHeight});
    // The stone starts at wallHeight, so the gable sits on the main wall. Its moulding overhangs
    // by 10 at either end: 380 long on a gable 360 wide.
    return {
        ashlar(random.fork("stone"), -180, 180, wallHeight, gableHeight),
        moulding(onWall(Point{-190, -gableHeight}), 380 * wallScale, {{7, 6}, {3, 2}}, tone(limestone, .12)),
        runningWave(onWall({-180, -(gableHeight - 10), 360, 20}), limestone),
        line(segment(base.point(0, 1), base.point(0, 0)), tone(limestone, -.5), 1.5)};
}

/// The plinth course, darker and weathered where the rain splashes.
Node plinth() {
    // The top edge lies 28 above the ground, and the light line follows that edge.
    const Rect area = onWall({-620, -28, 1240, 28});
    return {rect(area, linear({{0, tone(limestone, -.2)}, {1, tone(limestone, -.45)}})),
            line(segment(area.point(0, 0), area.point(1, 0)), tone(limestone, .3), 1.5)};
}

} // namespace

Node skyAndDam() {
    Random random("sky");
    const Node heavens = rect(stage, linear({{0, "#6f9fd0"}, {.12, sky}, {.2, "#f2d9a8"}, {.3, "#f7c98a"}}));
    // The dam beyond the roofs, its crest and the lamp room catching the sun.
    const Path dam = "M560 0 L1280 0 L1280 120 L560 120 Z";
    const Node crest = rect({560, 28, 720, 10}, tone("#c9b08a", .25));
    // The dark frame goes down first and shows as a border round the glass, 6 wide at the sides.
    // The bars stand 26 apart and start and end on the glass's edges.
    const Node lampRoom{rect({1010, -10, 90, 38}, metal("#7a6a58", downwards)),
                        rect({1016, -6, 78, 30}, linear({{0, "#ffe8b0"}, {1, "#d89a50"}})),
                        line("M1016 -6 V24 M1042 -6 V24 M1068 -6 V24 M1094 -6 V24", "#3a3030", 2)};
    return {
        heavens,
        fill(dam, linear({{0, "#b8a68c"}, {1, "#8e8070"}}, rightwards))
            .filtered(grain({.frequency = {.02, .2}, .strength = .18, .octaves = 2})),
        crest, lampRoom, line("M560 40 H1280 M560 70 H1280 M560 100 H1280", "#7a6c5c", 1).opacity(.5),
        // Hills of the dry valley on the left, hazy.
        fill("M0 120 L0 70 Q80 52 170 66 Q260 40 360 62 Q450 50 560 72 L560 120 Z", "#c6a884").opacity(.9)};
}

Node facade() {
    Random random("facade");
    // The cornice throws a soft band of shade on the stone below it.
    const Rect shadow = onWall({-620, -(wallHeight - 30), 1240, 26});
    // The shade must follow the stone it darkens, and the voussoirs come after the recess so that
    // they overlap the edge of its dark opening.
    return {ashlar(random.fork("wall"), -620, 620, 0, wallHeight),
            plinth(),
            rect(shadow, linear({{0, "#2a2030", .45}, {1, "#2a2030", 0}})),
            cornice(),
            gable(),
            recess(),
            voussoirs()};
}

Node paving() {
    Random random("paving");
    const Plane ground = roomSight.camera.level(0);
    Node slabs;
    for (double z = 150; z < wallZ; z += 50)
        for (double x = -700 + ((int(z) / 50) % 2) * 35; x < 700; x += 70) {
            const Colour colour = tone(mix("#c8a878", "#a89070", random.between(0, 1)), random.spread(.1));
            // Each slab is 68 by 48 in a cell of 70 by 50, leaving gaps of 2 through which the
            // plain ground colour shows as joints.
            slabs += shape(ground(Path(Rect{x + 1, z + 1, 68, 48})), face(colour), .5);
        }
    return {rect({0, 470, 1280, 250}, "#9a8062"),
            Node{slabs}.filtered(grain({.frequency = {.05, .08}, .strength = .25, .octaves = 2}))};
}

Node trough() {
    const Camera& camera = roomSight.camera;
    const Box box{troughFoot.x - 70, troughFoot.x + 70, 0, 62, troughFoot.z - 40, troughFoot.z};
    // The front is parallel to the wall, so it stays a rectangle whose size shrinks with depth.
    // The 140 and 62 repeat the box's width and height and must change along with it.
    const Rect front{camera({box.left, box.top, box.front}).x, camera({0, box.top, box.front}).y,
                     140 * 675 / box.front, 62 * 675 / box.front};
    // The shadow and receding faces come before the front so that it covers their near edges; the
    // dark oval then marks the opening on top.
    return {contactShadow(Radii{front.width * .62, 10}).at(front.centre().x, front.bottom()),
            camera.recedingFaces(box, tone(stone, .15)),
            block(front, tone(stone, .1), .7).filtered(grain({.frequency = {.08, .12}, .strength = .3})),
            oval({front.centre().x, front.y + 3}, {front.width * .44, 4}, "#4a3c30")};
}

Node weeds(Random random, Rect area, int count) {
    Node tufts;
    for (int i = 0; i < count; ++i) {
        const Point foot = random.within(area);
        // Tufts lower on the stage are nearer and so taller: the factor is .83 at y = 500 and 1.2
        // at y = 720.
        const double height = random.between(10, 26) * (foot.y / 600);
        Path blades;
        for (int b = 0; b < 5; ++b) {
            const double lean = random.spread(9);
            // The five blades share a foot and a height and differ only in lean, so they spread as
            // one tuft and take one colour.
            blades += Path(foot).curveTo(foot + Point{lean * .3, -height * .6}, foot + Point{lean, -height});
        }
        tufts += line(blades, mix(sage, "#c8b070", random.between(0, .7)), 1.4);
    }
    return tufts;
}

Node foreground() {
    Random random("foreground weeds");
    // The fallen stone follows both sets of weeds and hides those behind it; its wave band comes
    // last to lie on its face.
    return {weeds(random.fork("front"), {0, 640, 1280, 80}, 60),
            weeds(random.fork("joints"), {0, 500, 1280, 140}, 40),
            // A fallen stone from the cornice, waves and all, crops the lower right corner.
            shape("M1280 585 L1140 600 L1110 680 L1150 720 L1280 720 Z", face(tone(limestone, -.2)))
                .filtered(grain({.frequency = {.08, .1}, .strength = .3, .octaves = 2})),
            runningWave({1140, 612, 140, 20}, tone(limestone, -.2))};
}

} // namespace level2::art::forecourt

// The office's two lights. Dark: only the low sun through the crack in the shutters, as a thin sheet that
// crosses the floor and climbs the door to the fuse holder. Lit: the green-shaded lamp over the desk, whose
// light falls in a warm pool and leaves the ceiling and the corners dim.
#include "art/level2/office/office.h"

namespace level2::art::office {
namespace {

/// Where the sheet of sunlight meets the floor, at a point across the room.
Position onFloor(double x) {
    return {x, 0, crackZ + (halfWidth - x) * sunDrift};
}

/// The slice of floor and the stripe up the door that the sheet lights, in stage units.
Path sunSlice(double width) {
    const Plane ground = camera.level(0), wall = leftWall();
    const Position near = onFloor(halfWidth), far = onFloor(-halfWidth);
    Path slice = ground(polygon({{near.x, near.z - width * .3},
                                 {far.x, far.z - width},
                                 {far.x, far.z + width},
                                 {near.x, near.z + width * .3}}));
    const double top = lintel - 2 * halfWidth * sunDrop;
    slice += wall(polygon({{stripeZ - width * .8, 0},
                           {stripeZ - width * .6, -top},
                           {stripeZ + width * .6, -top},
                           {stripeZ + width * .8, 0}}));
    return slice;
}

/// The gaps between the shutter boards that let the cool sky in, and the rails that interrupt them.
constexpr double skyGaps[] = {windowNear + 11.25, windowNear + 33.75, windowFar - 22.5, windowFar - 11.25};
constexpr double shutterRails[] = {34, 130, 170, 232};
/// The sky comes in from high on the right and towards the eye: so far across and forward for each
/// centimetre it falls.
constexpr double skyAcross = 1.5, skyForward = .45;

/// Where the sky through a gap lands on the floor, from the wall out to a height `h` of the gap.
Position skyOnFloor(double gapZ, double h) {
    return {halfWidth - h * skyAcross, 0, gapZ - h * skyForward};
}

/// One gap's pale bar across the linoleum, broken where the shutter's rails and iron bar stand in it.
Path skyBar(double gapZ, double width) {
    const Plane ground = camera.level(0);
    Path bar;
    double from = 6;
    for (double rail : shutterRails) {
        const double to = rail - 6;
        const Position a = skyOnFloor(gapZ, from), b = skyOnFloor(gapZ, to);
        // Widening as it goes, since the sky is no point.
        const double near = width * (1 + from / 90), far = width * (1 + to / 90);
        bar += ground(polygon({{a.x, a.z - near}, {b.x, b.z - far}, {b.x, b.z + far}, {a.x, a.z + near}}));
        from = rail + 6;
    }
    const Position a = skyOnFloor(gapZ, from), b = skyOnFloor(gapZ, lintel - 4);
    bar += ground(polygon({{a.x, a.z - width * 2.5},
                           {b.x, b.z - width * 3.8},
                           {b.x, b.z + width * 3.8},
                           {a.x, a.z + width * 2.5}}));
    return bar;
}

Node skyBars() {
    Node bars;
    for (double z : skyGaps) {
        bars += fill(skyBar(z, 1.6), "#7e9cff").opacity(.6).filtered(blur(2.5, .05)).screened();
        bars += fill(skyBar(z, 4), "#2a3c88").opacity(.6).filtered(blur(8, .1)).screened();
    }
    return bars;
}

/// The sheet of cool light that one gap lets fall through the air, from the gap down to its bar.
Path skySheet(double gapZ) {
    const Position foot = skyOnFloor(gapZ, lintel - 4);
    return polygon({camera({halfWidth, lintel - 4, gapZ}), camera({halfWidth, 6, gapZ}),
                    camera(skyOnFloor(gapZ, 6)), camera(foot)});
}

Point fuseHolderMiddle() {
    return onLeftWall(fuseHolderArea.x + fuseHolderArea.width / 2,
                      fuseHolderArea.y + fuseHolderArea.height / 2);
}

Path bothSideWallsLit() {
    Path both = sideWallLit(-halfWidth);
    both += sideWallLit(halfWidth);
    return both;
}

/// Below the shade's rim the walls are lit, brightest nearest the bulb; above it they stay dim.
Node wallPools() {
    const Point wallUnder = camera({lampShade.x, 110, backWall});
    return {
        Node{glow(wallUnder, {560, 260}, "#c08a50", 1),
             glow(wallUnder + Point{0, 40}, {240, 130}, "#e0a868", .8)}
            .clipped(backWallLit())
            .filtered(blur(3, .1))
            .screened(),
        Node{glow(camera({-halfWidth, 20, 500}), {260, 160}, "#7a5438", .9),
             glow(camera({halfWidth, 20, 500}), {260, 160}, "#7a5438", .9)}
            .clipped(bothSideWallsLit())
            .filtered(blur(3, .1))
            .screened(),
        // A thin green seam along the cut-off, light through the shade's enamel.
        line(rimCurve(), "#3a6a40", 8).opacity(.3).filtered(blur(5, .2)).screened(),
    };
}

/// Pin-points where the lamp catches something wet, glazed or polished.
Node glints() {
    const Position spots[] = {{44, 30, 380},    {64, desk.top + 11, 518},
                              {190, 220, 559},  {160, printer.top + 16, 480},
                              {-299, 101, 481}, {-36, lampShade.y - 1, 500}};
    Node sparks;
    for (Position spot : spots) {
        const Point p = camera(spot);
        sparks += {glow(p, {7, 7}, "#fff0d0", .5), dot(p, .9, white).opacity(.85)};
    }
    return sparks.screened();
}

} // namespace

Node darkLight(bool sunOnFloor) {
    const Point crackMiddle = camera({halfWidth, 130, crackZ});
    return {
        rect(stage, "#121a32"),
        glow({640, 420}, {640, 360}, "#1e2a4c", .9), // what little bounces round the room
        // The sky through the shutters washes the back wall and the window's corner a cold blue.
        glow(camera({140, 120, backWall}), {420, 200}, "#2a3a66", .85).screened(),
        glow(camera({halfWidth, 100, 380}), {260, 300}, "#2e4070", .8).screened(),
        glow(camera({120, 0, 390}), {360, 90}, "#24305a", .8).screened(), // off the barred floor
        glow({640, 60}, {700, 140}, "#04060e", .8),                       // the ceiling lost in the dark
        glow({170, 360}, {120, 240}, "#262e4c", .8),                      // off the lit door
        glow({800, 520}, {360, 70}, "#262a40", .8),                       // off the lit floor
        // The stripe of sun throws a little warmth on what stands just behind it.
        glow(camera({0, 20, 470}), {420, 40}, "#3a2a26", .8).screened(),
        // The boards either side of the crack catch a little of the sun.
        glow(crackMiddle, {40, 200}, "#5a4634", .8).screened(),
        sunOnFloor
            ? Node{skyBars(), fill(sunSlice(5), "#fff4e0").opacity(.8).filtered(blur(1.8, .05)).screened(),
                   fill(sunSlice(16), "#a09080").opacity(.45).filtered(blur(7, .1)).screened(),
                   fill(sunSlice(44), "#504040").opacity(.5).filtered(blur(16, .1)).screened()}
            : Node{glow(camera({halfWidth, 60, 390}), {300, 200}, "#2a3866", .8).screened()},
        glow(fuseHolderMiddle(), {26, 30}, "#ffe0a8", 1).screened(),
        glow(fuseHolderMiddle(), {60, 60}, "#806040", .6).screened(),
        vignette(stage, .85),
    };
}

Node lampLitLight(bool sunOnFloor) {
    const Point shade = camera(lampShade), floorUnder = camera({lampShade.x, 0, 430});
    return {
        rect(stage, "#181c2c"),
        glow({640, 360}, {760, 440}, "#262c40", .9),
        sunOnFloor ? wallPools() : Node{},
        // The pool on the floor and desk, falling off away from the bulb.
        glow(floorUnder, {620, 260}, "#7e5638", .95).screened(),
        glow(floorUnder + Point{0, 20}, {300, 110}, "#c08048", .9).screened(),
        glow(camera({lampShade.x, desk.top, 500}), {230, 70}, "#e0a060", .9).screened(),
        glow({900, 400}, {130, 170}, "#4a3428", .7).screened(), // the printer, on the pool's edge
        glow({320, 250}, {110, 100}, "#4a3a34", .8).screened(), // the charts, in the bounce off the ceiling
        glow({940, 340}, {70, 130}, "#3a302c", .7).screened(),  // the locker
        glow({170, 380}, {80, 190}, "#2a2838", .7).screened(),  // the door
        // The desk's front faces away from the bulb and gets only what the floor throws back.
        fill(camera.front(desk.front - 3)(
                 Path(Rect{desk.left - 3, -desk.top + 2, desk.right - desk.left + 6, desk.top - 2})),
             black)
            .opacity(.42)
            .filtered(blur(3, .1)),
        fill(
            camera.front(printer.front)(Path(Rect{
                printer.left, -printer.top + 3, printer.right - printer.left, printer.top - printer.bottom})),
            black)
            .opacity(.2)
            .filtered(blur(3, .1)),
        // Warm red thrown back off the linoleum on to the foot of the walls.
        glow(camera({0, 10, backWall}), {520, 40}, "#6a2a1c", .7).screened(),
        glow({1150, 560}, {170, 160}, "#4a3024", .8).screened(), // the cupboard by the window
        glow({120, 600}, {120, 100}, "#5e4434", .85).screened(), // the crate
        sunOnFloor ? fill(sunSlice(4), "#a08060").opacity(.35).filtered(blur(1.6, .05)).screened() : Node{},
        // The shade hides the ceiling from the bulb, but for a ring out of its top.
        glow({620, 40}, {760, 150}, "#0a0606", .6),
        glow(camera({lampShade.x, ceiling, 400}), {420, 70}, "#4a3428", .8).screened(), // off the lit floor
        // The waxed linoleum smears the pool towards the eye.
        glow(camera({lampShade.x + 10, 0, 330}), {70, 150}, "#a06a40", .45).screened(),
        glow(camera({lampShade.x, ceiling, lampShade.z}), {120, 34}, "#806040", .75).screened(),
        glow(shade, {60, 30}, "#ffd090", .6).screened(),
        vignette(stage, .7),
    };
}

Node daylightBlade(double strength) {
    const Point crackTop = camera({halfWidth, lintel, crackZ}), crackFoot = camera({halfWidth, 4, crackZ});
    Node blade{line(segment(crackTop, crackFoot), "#fff4d8", 1.6).opacity(strength),
               line(segment(crackTop, crackFoot), daylight, 6).opacity(.35 * strength).filtered(blur(3, .2))};
    // Where the sheet lies on the linoleum it is gold, not the floor's red.
    blade += fill(sunSlice(2.6), "#ffe6b0").opacity(.85 * strength).filtered(blur(1.2, .05));
    blade += fill(sunSlice(7), "#ffd890").opacity(.18 * strength).filtered(blur(4, .1));
    // The thin gaps between the shutter boards leak a little too.
    for (double z : {windowNear + 11.25, windowNear + 33.75, windowFar - 11.25})
        blade += line(segment(camera({halfWidth, lintel - 4, z}), camera({halfWidth, 10, z})), daylight, .6)
                     .opacity(.3 * strength);
    // Cool sky round the leaves, where they no longer shut tight in their frame.
    const Path frame = polyline({camera({halfWidth, 6, windowNear}), camera({halfWidth, lintel, windowNear}),
                                 camera({halfWidth, lintel, windowFar}), camera({halfWidth, 6, windowFar})});
    // Pale sheets of sky through the gaps, each its own streak, dimming as they fall.
    for (double z : skyGaps) {
        blade += fill(skySheet(z), linear({{0, "#b8ccff", .1}, {1, "#b8ccff", .02}}, {-.7, .7}))
                     .opacity(strength)
                     .filtered(blur(4, .1));
        blade += line(segment(camera({halfWidth, lintel - 4, z}), camera({halfWidth, 8, z})), "#c8d8ff", .9)
                     .opacity(.5 * strength);
    }
    blade += line(frame, "#d8e4ff", .8).opacity(.35 * strength);
    blade += line(frame, "#9ab0e0", 4).opacity(.12 * strength).filtered(blur(2, .2));
    return blade;
}

Node lampGlow() {
    const Placement rim = camera.at(lampShade);
    const Node under{oval({0, 0}, {25, 3.4}, "#fff4d0"), oval({0, .6}, {7, 3}, white),
                     glow({0, 2}, {40, 14}, lampLight, .6)};
    // A faint cone of light in the air below the shade.
    const Point shade = camera(lampShade);
    const Node cone = fill(polygon({shade + Point{-44, 0}, shade + Point{44, 0}, shade + Point{150, 170},
                                    shade + Point{-150, 170}}),
                           linear({{0, lampLight, .16}, {1, lampLight, 0}}))
                          .filtered(blur(8, .2));
    return {cone, under.scaled(1.3).at(rim), glow(shade + Point{0, 20}, {160, 90}, lampLight, .18),
            glow(camera({lampShade.x, desk.top, 500}), {180, 40}, lampLight, .12)};
}

Node darkAir() {
    Random random("office dark air");
    Node specks;
    // Dust drifting in the sheet of sun, thickest near the crack.
    for (double x : steps(-280, 280, 40)) {
        const Position at = onFloor(x);
        const Point low = camera({at.x, 10, at.z}),
                    high = camera({at.x, lintel - (halfWidth - x) * sunDrop, at.z});
        specks += motes(random, {low.x - 10, high.y, 20, low.y - high.y},
                        {.count = x > 100 ? 9 : 4, .colour = "#ffe8c0", .radius = 1.1});
    }
    // And in the cold sheets from the gaps, fewer and bluer.
    for (double z : skyGaps) {
        const Point top = camera({halfWidth, lintel - 20, z}), foot = camera(skyOnFloor(z, lintel - 20));
        specks += motes(random, {foot.x, top.y, top.x - foot.x, foot.y - top.y},
                        {.count = 7, .colour = "#c8d8ff", .radius = 1});
    }
    const Point fuse = fuseHolderMiddle();
    return {specks, glow(fuse, {22, 20}, "#ffe8b0", .35),
            glow(camera({halfWidth, 130, crackZ}), {26, 150}, daylight, .12)};
}

Node litAir() {
    Random random("office lit air");
    const Point shade = camera(lampShade);
    return {motes(random, {shade.x - 140, shade.y + 10, 280, 150},
                  {.count = 30, .colour = "#ffdca0", .radius = 1.3}),
            motes(random, {shade.x - 220, shade.y + 60, 440, 200},
                  {.count = 26, .colour = "#e8c890", .radius = .9}),
            glow(shade + Point{0, 60}, {150, 70}, lampLight, .07), glints()};
}

} // namespace level2::art::office

// The study's desk, its drawer with the silver lock, and what stands on it.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Draws a writing desk in layers that can be used apart: the body with its top, a drawer at any
// distance pulled out, the things standing on it and the glowing lamp shade. desk puts the body
// and objects into the room, without the working drawer or the shade. The body leaves a dark hole
// for the drawer, and deskDrawer fills it when given the same camera and foot.
constexpr double halfWidth = 76, depth = 74;
// Covers heights 56 to 71, measured from the desk's foot.
constexpr Rect drawerFront{-29, -71, 58, 15};
constexpr Colour deskWood = "#7c4a2c", baize = "#35573f";

Node bailHandle(Colour colour) {
    const Path bail = "M-4.5 0 C-5.5 4.5 -2 3.4 0 4 C2 3.4 5.5 4.5 4.5 0";
    const Node rose{dot({4.7, .35}, 1.8, black).opacity(.5), dot({4.5, 0}, 1.7, ball(colour)),
                    ovalLine({4.5, 0}, {1.15}, tone(colour, -.5), .2).dotted(.45)};
    // Both roses go down first, then the bail over them: shadow, dark outline, colour and thin
    // highlight, each narrower than the one before and shifted a little towards the light.
    return {mirrored(rose),
            line(bail, black, 1).opacity(.45).at(.4, .7),
            line(bail, tone(colour, -.6), .95),
            line(bail, tone(colour, -.1), .6).at(-.05, -.1),
            line(bail, white, .16).opacity(.8).at(-.1, -.22),
            dot({0, 3.9}, .8, ball(colour))};
}

Node drawerFace(Random& random, Rect front) {
    return {plank(random, front, deskWood), fieldedPanel(random, front.inset(.8), tone(deskWood, .06), .55),
            rectLine(front.inset(3), "#d8b070", .18).opacity(.8)};
}

Node apron(Random& random) {
    // This right half starts at -.1, just across the centre line, so its mirror image overlaps it
    // and no seam shows.
    const Node scallop = fill("M-.1 -54 H62 V-43 Q56 -51 44 -49 Q18 -53 -.1 -48Z",
                              linear({{0, tone(deskWood, -.2)}, {1, tone(deskWood, -.5)}}));
    const Node bead = line("M0 -48.3 Q18 -53.3 44 -49.3 Q56 -51.3 62 -43.3", tone(deskWood, .2), .5);
    const Rect side{35, -71, 31, 15};
    const Node sideDrawer{rect(side.inset(-.5), ink), drawerFace(random, side),
                          bailHandle(brass).at(side.point(.5, .4))};
    // The dark rectangle is half a unit larger than the drawer on each side. It shows as a thin
    // gap when the drawer is shut and as the hole when it is out.
    return {mirrored({scallop, bead}),
            plank(random, {5 - halfWidth, -75, 2 * halfWidth - 10, 22}, tone(deskWood, -.1)),
            mirrored(sideDrawer), rect(drawerFront.inset(-.5), "#0d0708")};
}

Node top(Random& random, const Camera& camera, Position foot) {
    const Plane surface = camera.plane({foot.x, deskHeight, foot.z}, {.x = 1}, {.z = 1});
    const Rect slab{-halfWidth, -2, 2 * halfWidth, depth}, blotter{-36, 5, 76, 52};
    // Shapes passed through the surface are already in stage units, so line widths need the
    // magnification too. With focal length 1320 and distance 200 this is 6.6 * .22 = 1.45.
    const double stitch = camera.focalLength / foot.z * .22;
    const Node leather{fill(surface(blotter), "#3c5a44").stroked(ink, stitch),
                       line(surface(blotter.inset(1.4)), brass, stitch).opacity(.8),
                       line(surface(blotter.inset(2.6)), brass, stitch * 1.4).opacity(.7).dotted(stitch * 4)};
    const Node edge{
        moulding({2 - halfWidth, -deskHeight}, 2 * halfWidth - 4, {{2.6, 2}, {1.6, 0}}, tone(deskWood, .1)),
        scuffs(random, {-halfWidth, -77.6, 2 * halfWidth, 2}, {.count = 50, .length = 1.4, .width = .1})};
    // The front edge comes last and stands 2 units before the foot, where the slab begins, so it
    // covers the slab's front border.
    return {
        Node{fill(surface(slab), "#86532f"), figure(random, slab, int(40 * stitch) + 10, surface)}.clipped(
            surface(slab)),
        leather.filtered(grain({.frequency = {.3}, .strength = .22, .octaves = 2})),
        edge.at(camera.at({.x = foot.x, .z = foot.z - 2})),
    };
}

Node legs() {
    const Profile baluster = {{2, 0},    {4.5, 3}, {2, 6},  {3.2, 20}, {6, 36}, {6, 41},
                              {2.5, 45}, {6, 48},  {3, 51}, {5, 53},   {5, 56}};
    Node all;
    // The far pair is drawn first, so the near legs overlap it.
    for (double z : {depth - 10, 5.})
        for (double x : {11 - halfWidth, halfWidth - 11})
            all += standing(turned(baluster, tube(walnut)), {.x = deskFoot.x + x, .z = deskFoot.z + z}, 6);
    return all;
}

/// The sides and lined bottom of the part of the drawer that is out.
Node drawerTray(const Camera& camera, Position foot, double front) {
    // The tray is 1 unit narrower than the front at either side. Its rim is at 71 - .6 = 70.4 and
    // its bottom at 57, so the front hides its ends.
    const double left = foot.x + drawerFront.x + 1, right = foot.x + drawerFront.right() - 1;
    const double rim = -drawerFront.y - .6, bottom = 1 - drawerFront.bottom(), length = foot.z - front;
    // Both run 30 units past the desk's front, so the lining continues into the dark; the clip to
    // the opening then trims it. In the flank the first axis is depth, not width.
    const Rect flank{front, -rim, length + 30, rim - bottom}, bed{left, front, right - left, length + 30};
    const Path opening = camera.level(rim)(Rect{left, front, right - left, length});
    const Node lining{fill(camera.side(left)(flank), face(tone(oak, -.3))),
                      fill(camera.side(right)(flank), face(oak)), fill(camera.level(bottom)(bed), baize),
                      line(camera.level(bottom)(bed), black, 12).opacity(.45).filtered(blur(5, .1)),
                      fill(opening, linear({{0, black, .85}, {.4, black, 0}}))};
    Node tray{camera.recedingFaces({left, right, bottom, rim, front, foot.z}, oak),
              lining.filtered(grain({.frequency = {.5}, .strength = .2, .octaves = 1})).clipped(opening)};
    // Each strip is 1.2 wide and straddles its wall, .4 outside and .8 inside.
    for (double x : {left - .4, right - .8})
        tray += shape(camera.level(rim)(Rect{x, front, 1.2, length}), face(tone(oak, .2)));
    return tray;
}

} // namespace

Node deskBody(const Camera& camera, Position foot) {
    Random random("study desk");
    // The carcass is 5 narrower than the top at each side and stops 4 below it, which makes the
    // top overhang.
    const Box body{foot.x + 5 - halfWidth, foot.x + halfWidth - 5, 54, deskHeight - 4, foot.z,
                   foot.z + depth - 6};
    return {camera.recedingFaces(body, deskWood), apron(random).at(camera.at(foot)),
            top(random, camera, foot)};
}

Node deskDrawer(const Camera& camera, Position foot, double pulled, const Node& contents) {
    Random random("study drawer");
    // Pulling brings the front nearer the viewer, so its z gets smaller.
    const double front = foot.z - pulled;
    const Node fittings{mirrored(bailHandle(silver).at(17, -65)),
                        escutcheon(silver).scaled(.85, .68).at(0, -drawerLockHeight)};
    const Node facing =
        Node{drawerFace(random, drawerFront), fittings}.at(camera.at({.x = foot.x, .z = front}));
    // A shut drawer is only its front; the contents are not drawn.
    if (pulled == 0)
        return facing;
    const Rect topEdge{foot.x + drawerFront.x, front, drawerFront.width, 1.6};
    // The contents go over the tray and under the front, which hides whatever hangs below its
    // upper edge. They are not moved here, so the caller must pass them already placed for this
    // pull.
    return {drawerTray(camera, foot, front), contents,
            shape(camera.level(-drawerFront.y)(topEdge), face(tone(deskWood, .3))), facing};
}

Node oilLamp(double tilt) {
    const Profile body = {{10, 0},     {10.5, 1}, {10, 2}, {7, 2.4}, {7, 3.6}, {2, 5.5}, {2, 10}, {5.5, 12},
                          {1.6, 14.4}, {4.4, 15}, {2, 16}, {10, 20}, {11, 27}, {3, 30},  {5, 33}, {4, 37}};
    return lathed(body, tone(brass, -.1), tilt);
}

Node inkwellAndQuill(double tilt) {
    const Node feather = shape("M1 -8 C2 -22 8 -32 18 -38 C17 -30 14 -26 11 -24 L13 -24 C10 -18 6 -16 3 -15Z",
                               face("#efe6d2"), .15);
    const Node shaft = line("M0 -8.6 Q4 -22 15 -34", "#7d6b52", .4);
    // The silver collar starts at 7 and is 1.6 high, so the mouth and the foot of the quill's
    // shaft both sit at 8.6.
    return {lathed({{4.6, 0}, {5.4, 2}, {5, 5.4}, {2, 6.4}, {2, 7.4}}, "#2d3b55", tilt),
            lathed({{2.4, 0}, {2.9, .8}, {2.4, 1.6}}, silver, tilt).at(0, -7),
            oval({0, -8.6}, {1.8, 1.8 * tilt}, ink), feather, shaft};
}

Node desk() {
    Random random("study letter");
    const Camera& camera = room.camera;
    const Rect footprint{deskFoot.x - halfWidth, deskFoot.z - 8, 2 * halfWidth + 14, depth + 14};
    // Painted from the floor up: shadow, legs, body, then the objects, which would be hidden if
    // they came before the top.
    return {
        fill(camera.level(0)(footprint), black).opacity(.7).filtered(blur(10)),
        legs(),
        deskBody(camera, deskFoot),
        writtenSheet(random).rotated(200).at(camera.level(deskHeight).at({deskFoot.x - 12, deskFoot.z + 24})),
        standing(oilLamp(.2), lampFoot, 11),
        standing(inkwellAndQuill(.2).scaled(.85), {deskFoot.x + 46, deskHeight, deskFoot.z + 22}, 5),
    };
}

Node lampShade() {
    const Paint litSilk =
        radial({{0, "#fffbe4"}, {.45, "#ffd985"}, {1, "#d9772a"}}, {.centre = {.5, .7}, .radius = .7});
    const Node chimney = shape("M-4 -56 V-68 H4 V-56Z", linear({{0, "#ffe0a0", .2}, {1, "#fff0c0", .9}}), .3);
    const Node dome =
        shape("M-20 -37 C-21 -50 -12 -57 -6 -58 H6 C12 -57 21 -50 20 -37 Q0 -33 -20 -37Z", litSilk, .4);
    const Path hem = "M-20 -37 Q0 -33 20 -37";
    Path ribs;
    // Each rib leaves the crown at .3 of its hem position and bows slightly outwards; the
    // outermost goes from 4.5 to 15.
    for (double x : {-15, -8, 0, 8, 15})
        ribs.moveTo({x * .3, -57.5}).curveTo({x * 1.05, -52}, {x, -36});
    const Node beads = line(hem, "#ffcf80", 1.2).dotted(2).at(0, 2.2);
    // The hem at -37 meets the top of oilLamp, which is 37 high. Both are placed at lampFoot, so
    // moving that point keeps them together.
    return Node{chimney, dome, line(ribs, "#b8621e", .4).opacity(.45), line(hem, "#8a5a1e", 1.4), beads}.at(
        room.camera.at(lampFoot));
}

} // namespace level1::art::study

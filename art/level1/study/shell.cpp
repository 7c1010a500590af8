// The study's walls, floor and ceiling, what has grown over them, and the stairs to the bedroom.
#include "art/level1/study/study.h"

namespace level1::art::study {
namespace {

// Paints the fixed surroundings of the study from back to front: walls, floor and ceiling, then
// plants and cobwebs, then the stairs seen through the arch. The arch path does two jobs, as the
// line the mouldings follow and as the window that clips the stairs. The stairs have a camera of
// their own, and the finished archway is placed by the room's camera. The random details draw in
// turn from named generators, so their order decides how they look.
constexpr const char* archway = "M-43 0 V-192 C-43 -222 -22 -238 0 -238 C22 -238 43 -222 43 -192 V0Z";

/// Looks up the stairs from the archway, in the archway's own centimetres.
constexpr Camera stairCamera{.vanishingPoint = {14, -150}, .focalLength = 300, .eyeHeight = 150};
// The ninth tread lies 144 up and begins at z = 504, so the landing, at the same height and z =
// 560, follows on from it.
constexpr int stairCount = 9;
constexpr double rise = 16, going = 24, firstStair = 312;

Node stair(int index) {
    const double z = firstStair + index * going, top = (index + 1) * rise;
    const Plane riser = stairCamera.front(z), tread = stairCamera.level(top);
    // From -.3 on the lowest stair to .1 on the highest, so the flight grows lighter towards the
    // bedroom.
    const double light = -.3 + index * .05;
    return {
        fill(tread(Rect{-70, z - 2, 104, going + 2}), tone(oak, light + .2)),
        fill(riser(Rect{-70, -top, 104, rise}), face(tone(walnut, light - .1))),
        fill(tread(Rect{-46, z - 2, 58, going + 2}), tone(wine, light + .3)),
        fill(riser(Rect{-46, -top, 58, rise}),
             linear({{0, tone(wine, light)}, {1, tone(wine, light - .45)}})),
        line(riser(segment({-70, -top}, {34, -top})), cream, .7).opacity(.45),
        line(riser(segment({-50, rise - top - 1}, {16, rise - top - 1})), brass, 1.1),
    };
}

/// The bedroom door stands ajar at the top of the stairs.
Node landing() {
    const Node door{block({-56, -150, 84, 150}, walnut),
                    rect({-48, -142, 68, 142}, linear({{0, "#9a6a5c"}, {1, "#e0a878"}})),

                    shape("M-48 0 V-142 L-18 -134 V-3Z", face(tone(walnut, -.1))),
                    line("M-43 -128 L-23 -124 V-78 H-43Z M-43 -66 H-23 V-16 L-43 -14Z", ink, 1.6).opacity(.5),
                    dot({-21, -70}, 2, brass)};
    // The side walls stand at -70 and 34, the two ends of the stairs, so no gap shows beside the
    // treads.
    return {rect({-50, -245, 100, 245}, "#4c3844"),
            fill(stairCamera.side(-70)(Rect{290, -300, 250, 300}), face("#3c2c38")),
            fill(stairCamera.side(34)(Rect{290, -300, 250, 300}), face("#3c2c38")),
            door.at(stairCamera.at({0, stairCount * rise, 560}))};
}

} // namespace

Node shell() {
    Random random("study shell");
    // A plain ground over the whole stage, so that a seam between the surfaces shows a dull colour
    // and not a hole.
    Node surfaces = rect(stage, "#4a3b38");
    for (const Wall& wall : {room.left(), room.right(), room.back()})
        surfaces += {wallpaper(wall, teal, damask(tone(teal, .2))), joinery(wall, walnut)};
    // Damage goes over the finished wallpaper, and the shade in the corners over everything else.
    // The entries share one generator and are worked out in this order, so moving one changes the
    // look of others.
    surfaces += {
        dampStains(random),
        fallenPlaster(random, room.back(), {205, -320, 125, 52}),
        fallenPlaster(random, room.left(), {372, -322, 120, 130}),
        floorboards(random, room.camera, room.floor()),
        ceilingBeams(room, walnut),
        cornerShade(room),
    };
    // The grain is laid over the joined surfaces, so it runs on across their edges.
    return surfaces.filtered(grain({.frequency = {.09, .03}, .strength = .24, .octaves = 2}));
}

Node overgrowth() {
    constexpr Vine vines[] = {
        // Over the archway and the bookcase
        {.root = {258, 84}, .leaves = 13},
        {.root = {234, 72}, .leaves = 8, .heading = 96},
        {.root = {204, 74}, .leaves = 5},
        {.root = {196, 76}, .leaves = 15, .heading = 6},
        // In through the window
        {.root = {660, 372}, .leaves = 5, .heading = 178},
        {.root = {662, 334}, .leaves = 5},
        // In the corner above the door
        {.root = {1160, 74}, .leaves = 9},
        {.root = {1188, 60}, .leaves = 6},
    };
    Random random("study overgrowth");
    Node growth;
    // The vines share one generator: a new one put in the middle of the list changes those after
    // it, and the cobwebs too.
    for (const Vine& each : vines)
        growth += vine(random, each);
    // The first scale flips the web both ways and the second turns it upright again. What is left
    // is a mirror image at .8 for the right-hand corner.
    growth += cobweb(random).scaled(-.8).scaled(1, -1).at(1152, 82);
    growth += cobweb(random).scaled(.62).at(128, 82);
    return growth;
}

Node stairway() {
    Node flight = landing();
    // From the farthest stair to the nearest, because the nearer ones must cover those behind.
    for (int index = stairCount - 1; index >= 0; --index)
        flight += stair(index);
    // A soft shadow along the arch. It is part of the flight, so the clip keeps the half that
    // falls inside.
    flight += line(archway, black, 16).opacity(.5).filtered(blur(4, .2));
    const Node architrave{line(archway, ink, 15), line(archway, walnut, 13),
                          line(archway, tone(walnut, .3), 8), line(archway, tone(walnut, -.35), 5.5)};
    const Node keystone{shape("M-6 -232 L-9 -252 H9 L6 -232Z", face(tone(walnut, .1))),
                        palmette(brass).scaled(.5).at(0, -242)};
    // The flight goes over the architrave and covers the inner half of its strokes, leaving a
    // frame 7.5 wide outside the arch. The clip at y = 0 cuts off what the closed path would draw
    // below the floor.
    return Node{architrave.clipped(Rect{-60, -260, 120, 260}), flight.clipped(archway), keystone}.at(
        room.camera.at(archFoot));
}

} // namespace level1::art::study

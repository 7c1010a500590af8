// The attic itself: wide boards, a half-timbered gable, the chimney breast and the rafters.
#include "art/level1/lumber_room/attic.h"

#include <algorithm>
#include <cmath>

namespace level1::art::attic {
namespace {

constexpr Colour limewash = "#94886c", brick = "#9a5a40", mortar = "#4a3c34", boarding = "#4c6460";
constexpr int boards = 24;
constexpr double pitch = (ridge - eaves) / halfWidth;

// Height of the roof's underside above the floor: the full ridge at x 0, falling evenly to the
// eaves at halfWidth on either side.
double roofHeight(double x) {
    return ridge - pitch * std::abs(x);
}

/// Nothing nearer than this is drawn: it would lie beside or behind the eye.
double nearest(const Sight& sight) {
    // An origin.z of -300 gives 360, while -100 would give 160 and is raised to 200.
    return std::max(200., 60 - sight.origin.z);
}

Node brickwork(Random& random, Rect area) {
    constexpr Point course{21, 8};
    Node wall = rect(area, mortar);
    int row = 0;
    for (double y : steps(area.y, area.bottom(), course.y)) {
        // The start is worked out once per row, so row grows by one each time. The first row
        // begins 10.5 further left, the second at the edge, and so on in turn; starting outside
        // leaves no hole at the left, and the clip trims the rest.
        for (double x : steps(area.x - ++row % 2 * course.x / 2, area.right(), course.x)) {
            // Half a unit is taken off on each side, which leaves a brick of 20 by 7 and a joint
            // of 1 where the mortar shows.
            const Rect laid{x + .5, y + .5, course.x - 1, course.y - 1};
            const Colour fired = mix(brick, "#6c5450", random.between(0, .7));
            wall += {rect(laid, face(tone(fired, random.whole(-3, 1) * .08)), .9),
                     line(segment(laid.point(.04, .06), laid.point(.9, .06)), paper, .4).opacity(.28),
                     oval(random.within(laid.inset(1.4)), {1.1, .45}, ink).opacity(.25)};
        }
    }
    return wall.clipped(area);
}

/// A squared timber between two points, with a peg at each end.
Node beam(Random& random, Point from, Point to, double width) {
    const double length = distance(from, to);
    // A direction of length 1, so the two points must differ: equal ones would divide by zero.
    const Point along = (to - from) * (1 / length);
    Node wood = plank(random, {0, -width / 2, length, width}, tone(timber, random.between(-.22, -.05)));
    wood += line(segment({length * .3, 1}, {length * .62, -.4}), ink, .5).opacity(.55);
    for (double x : {8., length - 8})
        wood += dot({x, 0}, 1.2, ball(tone(timber, -.2)));
    // The plank was drawn along the x axis with its middle on y 0. This turns that axis onto the
    // line between the points, so the line runs through the middle of the timber.
    return wood.at({along, {-along.y, along.x}, from});
}

Node plasterwork(Random& random) {
    Node wall = rect({-halfWidth, -ridge, 2 * halfWidth, ridge}, limewash);
    for (int stain = 0; stain < 40; ++stain) {
        const Point centre = random.within({-330, -400, 660, 280});
        wall += glow(centre, {random.between(8, 34), random.between(30, 80)}, "#302818", .42);
    }
    for (Rect fallen :
         {Rect{-140, -350, 56, 46}, {-10, -196, 62, 66}, {186, -200, 50, 60}, {-90, -388, 100, 36}}) {
        const Path hole = ragged(random, {fallen.point(.1, .2), fallen.point(.7, 0), fallen.point(1, .5),
                                          fallen.point(.75, 1), fallen.point(0, .8)});
        // The bricks reach 14 beyond the patch because the ragged edge may stray outside it. The
        // pale line goes beneath, so its outer half survives as a broken rim, while the dark one
        // is clipped to the hole.
        wall += {line(hole, tone(limewash, .4), 2.4),
                 Node{brickwork(random, fallen.inset(-14)), line(hole, ink, 3).opacity(.5)}.clipped(hole)};
    }
    return wall;
}

Node gableWall(Random& random) {
    Node wall = plasterwork(random), frame;
    for (double x : steps(-halfWidth, halfWidth - 1, 16))
        wall += plank(random, {x, -eaves, 16, eaves}, tone(boarding, random.whole(-3, 0) * .07));
    // Posts run up to the full ridge height and stick out past the roof; the slopes that shell
    // paints later cover the excess. The timbers are gathered in a node of their own so that the
    // cast shadow is theirs and not the wall's.
    for (double x : {-256, -146, 42, 284})
        frame += beam(random, {x, -eaves}, {x, -ridge}, 15);
    frame += beam(random, {-250, -eaves}, {-150, -270}, 11);
    frame += beam(random, {280, -eaves}, {180, -250}, 11);
    frame += beam(random, {-halfWidth, -346}, {halfWidth, -346}, 15);
    frame += beam(random, {-146, -168}, {42, -168}, 11);
    frame += beam(random, {-halfWidth, -eaves}, {halfWidth, -eaves}, 13);
    const Path underRoof = polyline({{-halfWidth, -eaves}, {0, -ridge}, {halfWidth, -eaves}});
    // Strokes of 110, 80 and 56 on one line darken in steps towards the roof. Where the three
    // overlap they cover about 58 per cent, since .8 * .75 * .7 leaves .42, and the blur hides the
    // steps.
    const Node gloom{line(underRoof, plum, 110).opacity(.2), line(underRoof, plum, 80).opacity(.25),
                     line(underRoof, plum, 56).opacity(.3)};
    return {wall, frame.filtered(castShadow({.offset = {1, 2}, .softness = 2})), gloom.filtered(blur(7, .1)),
            rect({-halfWidth, -eaves, 2 * halfWidth, eaves}, linear({{0, plum, 0}, {1, plum, .6}}))};
}

Node chimneyBreast(Random& random, const Sight& sight) {
    const double left = chimney.left, right = chimney.right;
    // The top is a straight line between two points on the roof, which holds only while both sides
    // of the chimney are on the same side of the ridge.
    const Path outline =
        polygon({{left, 0}, {left, -roofHeight(left)}, {right, -roofHeight(right)}, {right, 0}});
    const Rect area{left, -ridge, right - left, ridge};
    const Node front{brickwork(random, area), glow({150, -350}, {70, 130}, ink, .6),
                     glow({120, -70}, {80, 130}, ink, .45), line(outline, ink, 1.4)};
    // In the plane of the left side, x is depth, so this rectangle runs from the chimney's front
    // back to the gable.
    const Rect flank{chimney.front, -roofHeight(left), gable - chimney.front, roofHeight(left)};
    return {projected(brickwork(random, flank), flank, sight.side(left), 1),
            fill(sight.side(left)(flank), plum).opacity(.35),
            front.clipped(outline).at(sight.at({.z = chimney.front}))};
}

/// Boards over the rafters, and the low wall under the eaves.
Node roofSlope(Random& random, const Sight& sight, double side) {

    const double near = nearest(sight);
    const Plane slope = roofPlane(sight, side);
    Node roof;
    for (double y : steps(0, eaves - 1, 23))
        roof += shape(sight.side(side * halfWidth)(Rect{near, -y - 23, gable - near, 23}),
                      tone(boarding, random.between(-.45, -.25)), 1.4);
    // In the slope's plane the first coordinate is depth and the second counts boards from the
    // eaves, so a height of 1 is exactly one board.
    for (double board : steps(0, boards - 1, 1)) {
        roof += fill(slope(Rect{near, board, gable - near, 1}), tone("#5c5048", random.between(-.5, -.05)))
                    .stroked(ink, 1.5);
        for (int streak = 0; streak < 3; ++streak) {
            const double up = board + random.between(.1, .9);
            roof += line(slope(segment({near, up}, {gable, up + .05})), ink, .6).opacity(.25);
        }
    }
    return roof;
}

Node rafter(Random& random, const Sight& sight, double side, double z, double width) {
    // Half the timber's height, measured straight down. A width of 25 gives 17: the middle of the
    // beam runs 17 under the roof and its lower edge 34 under it, where the soffit is laid.
    const double drop = width * .68;
    const Position foot{side * halfWidth, eaves - 2 * drop, z}, head{0, ridge - 2 * drop, z};
    const Path soffit = polygon({sight(foot), sight(head), sight({head.x, head.y, z + width * .7}),
                                 sight({foot.x, foot.y, z + width * .7})});
    return {line(soffit, black, 30).opacity(.2), line(soffit, black, 13).opacity(.3),
            shape(soffit, tone(timber, .25), 1),
            beam(random, {foot.x, drop - eaves}, {0, drop - ridge}, width).at(sight.at({.z = z}))};
}

Node floor(Random& random, const Sight& sight) {
    const Camera& camera = sight.camera;
    const double near = nearest(sight);
    // floorboards takes the camera and not the sight, so the corner has to be converted first.
    const Position corner = sight.place({-halfWidth, 0, near});
    Node boards = floorboards(random, camera, {corner.x, corner.z, 2 * halfWidth, gable - near}, "#8a7050");
    // Drifts move right by 30 at a time, while the remainder of steps of 97 scatters them in depth
    // and keeps them in front of the gable. The gable must lie at least 41 beyond near, or the
    // divisor falls to zero.
    for (int drift = 0; drift < 26; ++drift)
        boards +=
            glow({}, {random.between(30, 70), 24}, "#c8bca4", .16)
                .at(sight.level(0).at({-380. + drift * 30, near + 30 + drift * 97 % int(gable - near - 40)}));
    const Path underWall = sight.level(0)(Rect{-halfWidth, gable - 70, 2 * halfWidth, 70});
    return {boards, fill(underWall, linear({{0, black, .75}, {1, black, 0}}))};
}

} // namespace

// The origin is at the eaves. One step of the second axis goes a board's width inwards and
// upwards, so 0 is the eaves and 24 the ridge; changing boards changes the unit for whoever uses
// this plane.
Plane roofPlane(const Sight& sight, double side) {
    return sight.plane({side * halfWidth, eaves, 0}, {.z = 1},
                       {-side * halfWidth / boards, (ridge - eaves) / boards, 0});
}

// Paints from back to front, as nothing here sorts by depth: gable, floor, slopes, chimney, then
// the rafters from far to near.
Node shell(const Sight& sight) {
    Random random("attic");
    Node room = gableWall(random).at(sight.at({.z = gable}));
    room += floor(random, sight);
    for (double side : {-1, 1}) {
        room += roofSlope(random, sight, side);
        room += rafter(random, sight, side, gable - 10, 13);
    }
    room += chimneyBreast(random, sight);
    // Falling z also means that rafters skipped in a close-up are the last ones, so those that
    // remain draw the same random numbers as in the wide view.
    for (double z : {456, 326, 276})
        for (double side : {-1, 1})
            if (z > nearest(sight))
                room += rafter(random, sight, side, z, 11);
    return room.filtered(grain({.frequency = {.55}, .strength = .16, .octaves = 2}));
}

Node truss(const Sight& sight) {
    constexpr double z = 392, collar = 318, post = 346;
    Random random("truss");
    Node frame = beam(random, {-172, -collar}, {172, -collar}, 20), principals;
    for (double side : {-1, 1}) {
        frame += beam(random, {side * post, 0}, {side * post, -150}, 19);
        // rafter returns stage coordinates, while the frame is still flat and is placed at z
        // later. Keeping them apart avoids placing the rafters twice, and lets them cover the ends
        // of the collar.
        principals += rafter(random, sight, side, z, 25);
    }
    const Node strap{fill("M-34 -3.4 H10 L24 9 L19 14 L7 3.4 H-34 L-39 0Z", face(iron)).stroked(ink, .4),
                     line("M-30 0 H8 L20 10", "#9a98a0", 2.4).dotted(12)};
    const Node wood{sight.faces({-150, 150, collar - 10, collar + 10, z, z + 16}, tone(timber, .5)),
                    shadowUnder(sight.from({-post, 0, z}), 19, 16),
                    shadowUnder(sight.from({post, 0, z}), 19, 16),
                    frame.at(sight.at({.z = z})),
                    principals,
                    mirrored(strap.at(150, -collar)).at(sight.at({.z = z}))};
    return wood.filtered(castShadow({.offset = {0, 6}, .softness = 7, .strength = .7}));
}

// The piece's origin must be on the floor, at the middle of its front edge. The shadow reaches 4
// past each side and 7 forward, so a post 19 wide and 16 deep gets 27 by 23. The blur follows the
// scale and softens less for distant things.
Node shadowUnder(const Sight& piece, double width, double depth) {
    return fill(piece.level(0)(Rect{-width / 2 - 4, -7, width + 8, depth + 7}), black)
        .opacity(.75)
        .filtered(blur(2.6 * piece.scale(0), .6));
}

} // namespace level1::art::attic

// The keeper's office (main2): its plan in centimetres, its two lights and the furniture that the room and
// its close-ups share. The back wall faces the eye; the door is on the left wall, the shuttered window on the
// right one.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/view.h"

namespace level2::art::office {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {620, 300}, .focalLength = 675, .eyeHeight = 150};
inline constexpr double halfWidth = 300, backWall = 560, ceiling = 300, nearest = 300;

// Along the side walls, in z.
inline constexpr double doorNear = 400, doorFar = 490, doorHeight = 210;
/// The shutters of a tall window that comes down to the floor, and the crack between their leaves.
inline constexpr double windowNear = 350, windowFar = 440, lintel = 262, crackZ = 400;
/// The fuse holder over the door, in (z, height) on the left wall.
inline constexpr Rect fuseHolderArea{431, 222, 28, 30};
/// The low sun comes through the crack as a sheet: across the floor and up the door to the fuse holder.
inline constexpr double sunDrop = .037, sunDrift = .075;
/// Where the sheet meets the left wall.
inline constexpr double stripeZ = crackZ + 2 * halfWidth * sunDrift;

// Against the back wall, in x.
inline constexpr Box desk{-100, 80, 0, 76, 470, 540};
inline constexpr Box strongbox{-40, 18, 0, 44, 486, 532};
inline constexpr Box printerStand{110, 200, 0, 78, 480, 524};
inline constexpr Box printer{104, 206, 78, 126, 474, 528};
inline constexpr Box locker{214, 296, 0, 186, 530, 556};
/// The weather log and the pipe plan, in (x, -height) on the back wall.
inline constexpr Rect weatherLog{-214, -212, 62, 82};
inline constexpr Rect pipePlan{-292, -236, 66, 92};
/// The pendant lamp's shade, its rim's middle.
inline constexpr Position lampShade{-10, 176, 506};
/// The document tube lies on the desk's right corner.
inline constexpr Position tubeFoot{50, 76, 484};

inline constexpr Colour bottle = "#3e6a52", oxblood = "#7c2f2a", yellowed = "#e4d09a", pine = "#8a6038";
inline constexpr Colour steel = "#5f716a", castIron = "#3a403e", lampGreen = "#2f6a3a";
inline constexpr Colour daylight = "#ffe6b0", lampLight = "#ffc068";

/// The left wall, drawn in (z, -height), the right one the same way, the back wall in (x, -height).
inline Plane leftWall() {
    return camera.side(-halfWidth);
}
inline Plane rightWall() {
    return camera.side(halfWidth);
}
inline Plane backPlane() {
    return camera.front(backWall);
}

Point onLeftWall(double z, double height);

// signs.cpp: 1 sun, 2 cloud, 3 rain, 4 wind, 5 snow, 6 lightning
Node weatherSign(int sign, Colour colour);
/// The keeper's weather log, in centimetres from its top left corner, 62 by 82.
Node weatherLogSheet();
/// The plan of the works' pipes, blue, in centimetres from its top left corner, 66 by 92.
Node pipePlanSheet();

// shell.cpp
/// The stepped zig-zag stencilled below the picture rail, on a wall drawn in (along, -height).
Node stencilFrieze(const Plane& surface, double start, double end);
/// Brown tide marks where the rain has come through and dried again, each flood leaving its own edge:
/// hanging from the rail above, or rising from the tiles below when `rising`.
Node dampStain(Random& random, const Plane& surface, Rect area, bool rising = false);
Node shell();
Node shutters();
Node doorway();
Node charts();
/// A photograph of the dam in better days, the water pouring over its spillway, in a black frame 44 by 34
/// from (-2, -2).
Node damPhotoPrint();
/// The shelf of box files over the printer, the clock and the coat by the door.
Node wallThings();
Node chair();
Node floorThings();
/// The bucket under the leak, the boots and the dropped chart: before the sheet of sun in the dark.
Node nearFloorThings();
/// What stands nearest the eye, cut by the frame.
Node foreground();
Node deskThings();

// furniture.cpp
Node deskAndChair();
Node lampFitting();
Node fuseHolder(bool fitted);
Node filingCabinet();
enum class Box13 { Covered, Uncovered, Open };
Node strongboxDrawn(Box13 state, bool logbook);
Node lockerDrawn();
Node documentTube();
/// The little steel locker key, level, its bow on the left, 100 long.
Node lockerKey();
/// The keeper's logbook lying in the open strongbox, seen in its close-up.
Node logbook();
/// The printer's cast stand, which never changes.
Node printerStandDrawn();
/// Its case: the spool cover lifts from 0 to 1, the tape is threaded, the motor switch is thrown.
Node printerCase(double cover, bool tape, bool switched);
/// The setting drum under its glass, which lifts from 0 to 1. Set, its segments stand in the right order.
Node drumUnderGlass(double glass, bool running, bool set);
/// The print, fed out of the mouth from 0 to 1.
Node printedStrip(double fed);
/// The drum under its glass as the printer's close-up sees it.
Node drumUnderGlassNear(double glass, bool running);

// room.cpp
/// A piece of the room round a stage point, enlarged to fill a close-up and out of focus, lit or dark.
Node roomBehind(Point middle, double zoom, double softness, bool lampLit = true);
/// A drawing round the origin, lit as it would be at a place, for a clip that stands there.
Picture litInPlace(const View& view, const Node& drawing, Point place);
/// Specks in the air of a close-up.
Node dust(Rect area, Colour colour, int count = 24);

// shadows.cpp
/// The lit part of the back wall and of a side wall, below the curve where the shade cuts the light off.
Path backWallLit();
Path sideWallLit(double side);
/// The edge of the light on the back wall.
Path rimCurve();
/// What the furniture throws across the floor and up the back wall under the lamp.
Node lampShadows();

// light.cpp
/// Without the sun on the floor or the lamp's pools on the walls, for what stands before them.
Node darkLight(bool sunOnFloor = true);
Node lampLitLight(bool sunOnFloor = true);
/// Unlit, over the paint: the crack in the shutters and the blade it throws.
Node daylightBlade(double strength);
Node lampGlow();
Node darkAir();
Node litAir();

} // namespace level2::art::office

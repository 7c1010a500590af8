// The gate garden (main3): its plan in centimetres, its light after the rain, and the things that the room
// and its close-ups share. x runs right from the gate's middle, y up from the flagstones, z away from the
// eye.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

namespace level3::art::gate {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {600, 300}, .focalLength = 720, .eyeHeight = 165};

/// The wall across the back and the gate in it.
inline constexpr double wallZ = 820, wallDepth = 90, wallHeight = 400, wallHalf = 840;
inline constexpr double gateHalf = 120, gateHeight = 340, pillarWidth = 56, pillarHeight = 430;
/// The round socket where the two leaves meet, and the reach of the rays about it.
inline constexpr double socketHeight = 165, socketRadius = 22, rayReach = 112;
/// The three stone bolts across the leaves' meeting, by their heights.
inline constexpr double boltHeights[] = {300, 245, 30};

/// The bare square of earth at the foot of the left pillar, and the grass bed it is cut into.
inline constexpr Rect earthSquare{-240, 640, 110, 110}; // in (x, z)
inline constexpr double grassFrontZ = 600;

/// The armoury: a low stone house whose front faces the eye, its door in the middle.
inline constexpr double armouryLeft = 230, armouryRight = 470, armouryFront = 560, armouryHeight = 270;
inline constexpr double doorLeft = 290, doorRight = 370, doorHeight = 190, stepDepth = 22, stepHeight = 12;
inline constexpr double bossHeight = 112, keyholeHeight = 84;

/// The steps down to the court at the front left, and the things lying about.
inline constexpr double stepsLeft = -440, stepsRight = -180, stepsTopZ = 440;
inline constexpr Position ringFoot{318, 0, 500};
inline constexpr Position branchFoot{-272, 0, 520};
inline constexpr double branchLength = 120;

inline constexpr Colour slate = "#6d7886", slateDark = "#3b4350", wetEarth = "#231d1a",
                        leafSilver = "#9aa498", leafDark = "#3e5044", bronze = "#7d6a42",
                        verdigris = "#5f8a76", paleSky = "#c9d2da", moss = "#5d7448";

// motif.cpp
/// The carved sunburst: straight rays fanned between two angles (degrees, 0 to the right, clockwise) round a
/// round centre of `inner` units, out to `outer`, in relief on stone of `colour`.
Node sunburst(double inner, double outer, int rays, Colour colour, double fromDegrees = 0,
              double toDegrees = 360);
/// The same rays as grooves cut into a face, for small work: the box's lid, the key's bow.
Node sunburstCut(double inner, double outer, int rays, Colour colour);

// shell.cpp: the painted garden, back to front
/// A stone of the garden's quarry: blue slate, green-grey, warm ochre or brown-grey, in its own shade.
Colour quarried(Random& random, Colour stone);
/// A weathered block filling an area: its arrises worn round, its face pillowed, lit from the upper left.
Node worn(Random& random, Rect area, Colour colour);
/// A few rosettes of lichen about a point, orange or grey-green.
Node lichen(Random& random, Point at, double size);
/// Ivy hanging from `top`, its main stem `length` units long, its leaves `scale` times about 10 units.
Node ivy(Random& random, Point top, double length, double scale);
Node sky();
Node backWall();
Node gateFrame();
/// The leaning tree, which stands in front of everything on the left.
Node tree();
Node flagstones();
Node grassBed();
Node armoury();
Node steps();
Node puddles();
Node foreground();

// things.cpp: what the player takes or changes, in the room's own measures
/// The gate's two leaves, swung inward by some degrees; with the seal set once `sealed`.
Node gateLeaves(double degrees, bool sealed = false);
/// One leaf's face in its own centimetres, -1 the left; the bolts drawn back by 0 to 3.
Node gateLeafFace(double side, bool sealed, double boltsDrawn);
/// Beyond the gate: the mountain road in sunlight.
Node roadBeyond();
/// The earth square: 1 bare, 2 dug with the lid in the hole, 3 the box open.
Node earth(int stage);
/// The armoury door: 1 no ring, 2 the ring in the boss, 3 the key in the lock and the door ajar.
Node armouryDoor(int stage);
/// The door leaf itself in its own centimetres, its hinge edge at x = 0 and its foot at y = 0, up negative.
Node armouryDoorFace(int stage);
Node ringInPuddle();
Node branchLying();
/// The key as the lid's tiles and the box show it: lying left to right, `length` units long, round the
/// middle of its shank.
Node armouryKey(double length);
/// One of the six weapons of the armoury wall, 1 bow to 6 hand axe, upright round the origin, `height`
/// units tall: painted flat, or the real thing cast in bronze and wood.
Node weapon(int number, double height, bool painted);
/// The shapes of the carved beetle and lizard, about 60 units long round the origin.
Path beetleOutline();
Path lizardOutline();
Node stoneBeast(const Path& outline, double scale);

// light.cpp
Node roomLight();
/// Drops still falling from the leaves, and a thin mist over the flagstones.
Node air();

// close_up.cpp
/// The garden's grey light from above, and the sky's sheen on what is wet.
View closeUpView(const Shot& shot);
Node gardenBehind(const Shot& shot, double softness);
Node closeAir(std::string_view name);

} // namespace level3::art::gate

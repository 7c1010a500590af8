// The lamp room (main5): the glazed lantern at the top of the dam, at night. Its plan in centimetres, its
// moonlight, and the things its close-ups share. x runs right from the middle, y up from the floor plates, z
// away from the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/view.h"

namespace level2::art::lamp_room {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 300}, .focalLength = 640, .eyeHeight = 165};

/// The glazing runs round the back and the left; the right is the iron wall over the stair.
inline constexpr double glassZ = 720, sideX = 430, roomHeight = 380, sillHeight = 80;
inline constexpr double mullionStep = 108;

inline constexpr Position pedestalFoot{-60, 0, 400};
inline constexpr double pedestalRadius = 54, pedestalHeight = 112;
inline constexpr double headRadius = 40, headLength = 96;
inline constexpr Position shaftFoot{190, 0, 500};
inline constexpr double wheelHeight = 104, wheelRadius = 74;
inline constexpr Position crateFoot{-150, 0, 330};
inline constexpr double crateHalf = 38, crateHeight = 42;
/// The tool box on the right-hand wall, between two depths.
inline constexpr double boxNear = 530, boxFar = 640, boxBottom = 100, boxTop = 168;
inline constexpr Position crowbarFoot{-360, 0, 640};
/// The keeper's stool, behind the crate.
inline constexpr Position stoolFoot{-192, 0, 470};

inline constexpr Colour deepBlue = "#1a2a58", glassGreen = "#5a9a8a", copper = "#b86a3a",
                        moonWhite = "#e8f0ff", plateIron = "#4c5260";

/// Where the beam swings from: aimed at nothing, then at the sluice house.
inline constexpr double idleYaw = -130, aimedYaw = 38;

// valley.cpp: unlit, behind the glass
Node valley();

// shell.cpp: the painted room, back to front
Node glazing();
Node ceiling();
Node floorPlates();
Node ironWall();
Node stairWell();
/// What the keeper left: a coil of rope, a bucket, glass fallen from the cracked pane.
Node clutter();
/// Near the eye: the keeper's papers, a basket of spare lamps.
Node nearClutter();
/// On the iron wall: a gauge, a conduit and the beam's switch.
Node wallFittings();

// keeper.cpp
/// The telescope and stool, the chain hoist, the shelf and chart on the iron wall, his boots by the stair.
Node keepersThings();
/// The paraffin drum by the eye, cut by the frame.
Node nearestThings();

// fixtures.cpp and wheel.cpp
/// A round bar between two stage points, shaded across its width.
Node bar(Point from, Point to, double width, Colour colour);
Node pedestal();
Node cupboardDoor();
/// The signal beam's head on its yoke, turned to a yaw in degrees (0 looks out over the valley).
Node beamHead(double yaw);
/// The beam itself and its spill, drawn unlit.
Node beamLight(double yaw);
Node sluiceWheel();
/// The crate: 1 nailed, 2 boards up, 3 straw pushed aside.
Node crate(int stage);
Node crowbar();
/// The tool box: 1 lid shut, 2 slid open.
Node toolBox(int stage);
/// The pin housing at the shaft's foot: 1 padlocked, 2 door swung open.
Node pinHousing(int stage);
Point onStage(Position place);

// light.cpp
Node moonLight();
/// Unlit, over the glass: the panes' own sheen.
Node glassSheen();
Node air();
/// Unlit, over the stair: the workshop's warm lamplight coming up from below.
Node stairGlow();
/// Unlit: the flame in the keeper's lantern on his stool, and its halo.
Node lanternFlame();
/// Where the lantern burns, in centimetres.
inline constexpr Position lanternFlamePlace{stoolFoot.x - 8, 52 + 18, stoolFoot.z - 2};

// close_up.cpp: what the close-ups share, each drawn through its own nearer camera
/// The valley far below the glass at night, softened by the panes.
Node nightThroughGlass(Rect area);
/// The riveted iron under the glazing, plates `step` wide, weeping rust from the rivets.
Node upstand(Rect area, double step, const std::string& seed);
/// Floor plates `size` centimetres square across an area of the floor, each with its cast rings.
Node ringPlates(const Plane& ground, Rect across, double size, const std::string& seed);
/// For a light map: a patch of moonlight crossed by the mullions' shadows, slanting along `slant`.
Node moonBars(const std::vector<Point>& patch, double spacing, double width, Point slant);
/// The crowbar in its own units, foot at the origin and `length` long upwards: a hexagonal bar, red paint
/// gone to rust, with a chisel foot and a gooseneck claw that bends right, or left.
Node crowbarBar(double length, bool hookLeft = false);
/// Dust hanging in the moonlight.
Node nightAir(Rect area, const std::string& seed);

// close_light.cpp: the close-ups' own light and iron.
/// Where the moon comes into a close-up, and the glazing bars' shadows that it throws across it.
struct Moonlight {
    Point from;
    /// Degrees that the bars' shadows lean from upright, and where the first one falls.
    double slant = 18, firstBar = 120, pitch = 260, barWidth = 46;
};
Node closeUpLight(const Moonlight& moon);
/// A riveted plate of the room's iron, painted, flaking and rust-run.
Node ironSheet(Rect area, Colour paint, const std::string& seed);
Node nightMotes(Rect area, const std::string& seed, int count = 40);

} // namespace level2::art::lamp_room

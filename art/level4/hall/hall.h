// The riverside hall (main1): its plan in centimetres, its stormy dusk, and what the room and its close-ups
// share. x runs right from the middle of the hall, y up from the boards, z away from the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

#include <string_view>

namespace level4::art::hall {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 292}, .focalLength = 640, .eyeHeight = 168};

inline constexpr double backZ = 800, leftX = -560, rightX = 560, ceilingY = 360;
/// The laboratory's round-topped door, at the back left.
inline constexpr double labLeft = -505, labRight = -375, labHeight = 225;
/// The two river windows in the back wall, by their left edges.
inline constexpr double windowX[] = {-330, -160};
inline constexpr double windowWidth = 130, windowSill = 70, windowTop = 305;
/// The window seat under the first window, and the writing desk under the second.
inline constexpr Box seatBox{-345, -185, 0, 45, 748, backZ};
inline constexpr Box deskBox{-172, -18, 0, 76, 730, 792};
/// The stove and the cat's cushion beside it; the lure board hangs on the wall above the cushion.
inline constexpr Box stoveBox{30, 130, 0, 96, 755, 795};
inline constexpr Position cushionMiddle{180, 0, 700};
/// Where the store room's key lies, its bow showing in front of the cat's paws.
inline constexpr Position keyOnCushionAt{cushionMiddle.x - 2, 8, cushionMiddle.z - 44};
inline constexpr Rect lureBoardOnWall{158, 118, 92, 74}; // x, y of its lower left, width, height
/// The store room's plank door, at the back right.
inline constexpr double storeLeft = 300, storeRight = 420, storeHeight = 205;
/// The long oak table, cut by the right edge, and the oil lamp on it.
inline constexpr Box tableBox{60, 540, 0, 78, 240, 318};
inline constexpr Position lampFoot{200, 78, 282};
/// The low door in the left wall to the landing step.
inline constexpr double riverNear = 680, riverFar = 790, riverHeight = 165;
/// The beam the net hangs from, and where along it.
inline constexpr double netBeamZ = 620, netX = -70;

inline constexpr Colour riverTeal = "#2f6a6a", weatheredOak = "#7a5a3c", rushGold = "#c8a24a",
                        lampAmber = "#ffb454", stormBlue = "#5a7090", sealGreen = "#7dffb0";
inline constexpr Colour plaster = "#857a66", boards = "#6e5036";

// motif.cpp: bundled reeds and bulrush heads
/// Reeds bound in a sheaf, filling an upright area, with bulrush heads standing out of its top.
Node reedBundle(Rect area, Colour colour, int reeds = 7, bool heads = true);
/// A bulrush: its stalk from the origin up `length`, its brown head near the top.
Node bulrush(double length, double thickness, Colour stalk, Colour head);
/// Carved into wood: a flat silhouette turned into relief.
Node carved(const Node& silhouette, double scale = 1);
/// An upright post of a frame, carved as bound reeds, on a plane drawn in (x, -height).
Node reedPost(const Plane& plane, Rect post, Colour colour);
/// Rush matting, plaited in strips, on an area of the floor in (x, z).
Node rushMatting(Rect area);

// shell.cpp: the hall, back to front
Node ceiling();
Node backWall();
Node leftWall();
Node rightWall();
Node floorBoards();
Node riverWindows();
Node rainOnGlass(std::string_view name, Rect pane, double strength);
/// The sealed door, with or without the green line of light round its edge.
Node labDoorSealed(bool sealed = true);
Node labSeam();
/// The laboratory door swung in on the green-lit room beyond, which the way `main3` shows.
Node labDoorOpen(double degrees = 72);
Rect labDoorOnStage();
Node riverDoorway(bool fishRising);
Rect riverDoorOnStage();
Node beams();

// furniture.cpp
Node windowSeat();
Node tackleTin();
Point tinOnStage();
Node desk(double drawerOut);
/// The desk's drawer front as the room sees it, and its inside once out.
Rect drawerOnStage();
Node deskTop();
Node coin();
Node spool();
Point coinOnStage();
Point spoolOnStage();
Node knife();
Node stove();
Node cushion();
/// Sulphur curled on the cushion (0), or off it eating by the stove (1).
Node cat(bool eating, bool withFish = true);
Node key();
Point cushionOnStage();
Node lureBoard();
Rect lureBoardOnStage();
Node storeDoor(double degrees);
Rect storeDoorOnStage();
Node storeBeyond();
Node table();
/// The bench along the table's near side, its end carved as a sheaf of bulrushes.
Node bench();
Node lamp();
Node lampFlame();
Point lampOnStage();
/// The net tied up in its bundle under the beam.
Node hangingNet();
/// Tarred mesh over an outline.
Node netMesh(const Path& outline, Rect bounds, double pitch, Colour cord);
Rect netOnStage();
Node rodBag();

// clutter.cpp
Node wallThings();
Node foregroundThings();
Node tableThings();
Node underTable();
Node stormShadows();
Node wetFootprints();
/// The dresser of plates against the right wall.
Node hallDresser();
/// Shelves, pegs and strung floats on the back wall.
Node hallShelves();
/// A net and a lantern by the river door.
Node leftWallThings();
/// Crocks and creels standing on the boards by the back wall.
Node floorThings();

// light.cpp
Node roomLight();
Node air();

// close_up.cpp
/// The room's light enlarged, with the storm from the left and the lamp's amber from the right.
View closeUpView(const Shot& shot);
/// The hall about the thing, softened.
Node hallBehind(const Shot& shot, double softness);
/// Dust in the lamp's light and a little drift of rain-cold air from the left.
Node closeAir(std::string_view name);

} // namespace level4::art::hall

// The store room (main2): a low room under the eaves, its plan in centimetres, its cold window light and the
// things that the room and its close-ups share. x runs right from the middle of the room, y up from the
// floor boards, z away from the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"
#include "levels/level4/answers.h"

namespace level4::art::store {

using namespace kit;
using namespace level_kit;
using level4::fruitCount;

inline constexpr Camera camera{.vanishingPoint = {620, 330}, .focalLength = 640, .eyeHeight = 135};

/// The knee walls stand 200 high; the roof rises from them to the ridge over the middle.
inline constexpr double halfWidth = 250, backWallZ = 400, wallHeight = 200, ridgeHeight = 310;
/// The doorway back to the hall, in the left wall, and its plank leaf swung in against the wall beyond it.
inline constexpr double doorNear = 318, doorFar = 392, doorHeight = 178;
/// The lattice window, high in the right wall.
inline constexpr double windowNear = 326, windowFar = 394, windowSill = 132, windowTop = 192;

/// The shelves against the back wall, and the heights of their boards.
inline constexpr double shelfLeft = -238, shelfRight = -52, shelfFront = 368;
inline constexpr double shelfBoards[] = {22, 72, 122, 172};
/// The spice cabinet hung on the back wall, and its hinged cover.
inline constexpr double cabinetLeft = 62, cabinetRight = 172, cabinetBottom = 92, cabinetTop = 172;
inline constexpr double cabinetFront = backWallZ - 20;

inline constexpr Position barrelFoot{-10, 0, 252};
inline constexpr double barrelRadius = 36, barrelHeight = 74;
/// How flat the barrel head looks from the eye: a centimetre of its depth is this much of one upright.
inline constexpr double headTilt = .34;
/// On the barrel head, across from its middle and forward of it in centimetres: the orb's stand just left of
/// the middle and the chisel driven in near its right edge.
inline constexpr Point standOnHead{-18, -4}, chiselOnHead{22, 8};

inline constexpr Position sackFoot{168, 0, 318};
inline constexpr Position caseFoot{162, 52, 312};
inline constexpr Position rockFoot{92, 0, 262};

/// Where the shelved things stand, by their feet.
inline constexpr Position boxFoot{-118, shelfBoards[3], shelfFront + 14};
inline constexpr Position rollFoot{-196, shelfBoards[2], shelfFront + 18};
inline constexpr Position basketFoot{-108, shelfBoards[0], shelfFront + 10};

inline constexpr Colour terracotta = "#b4664a", straw = "#d6b35c", indigo = "#4c5c8c", gemBlue = "#3e8fe6";
inline constexpr Colour plaster = "#bba584", board = "#7c5b3d", dusk = "#2a1e1a", daylight = "#dfe6ee";
inline constexpr Colour orbLight = "#e4d8ff", hallAmber = "#f0a850";

// motif.cpp: the diamond lattice
/// Bars crossing on the diagonals over an area, a diamond `pitch` wide, cut to the area.
Node lattice(Rect area, double pitch, const Paint& bar, double width);
/// A painted border of diamonds along a strip, alternately filled with two colours.
Node diamondBorder(Rect strip, Colour first, Colour second, Colour ground);
/// Split cane woven in a diamond twill, as the baskets are.
Node diamondWeave(Rect area, Colour cane, double pitch);

// shell.cpp: `zoom` keeps the grain of plaster and boards fine when a close-up enlarges them
Node walls(double zoom = 1);
Node ceiling();
Node floorBoards(double zoom = 1);
/// The doorway to the hall, its warm light beyond and the leaf swung in against the wall.
Node doorway();
/// The window's grille and its frame, and the grey sky it shows.
Node window();

// fixtures.cpp: each drawn where it stands in the room
Node shelves();
/// The shelves' uprights, which stand before what the boards hold.
Node shelfUprights();
/// What stands on the shelves besides the things to take: jars, crocks and baskets.
Node shelfGoods();
Node starBox();
Node paperRoll();
/// The tall jar that the list is tucked behind, drawn again over it.
Node tallJar();
/// The shallow basket of beans, and the two gems lying among them.
Node beanBasket();
Node basketGem(int index);
/// A round-cut blue gem face-on, `radius` units round the origin.
Node cutGem(double radius);
Point basketGemOnStage(int index);
Node barrel(double zoom = 1);
/// Lays a face-on drawing in centimetres on the barrel head, at a point of it.
Placement onBarrelHead(Point point);
/// Where a point a height above the barrel head lands on the stage.
Point aboveBarrelHead(Point point, double height);
Node chisel(double pulled);
/// The chisel alone in centimetres, upright, its blade's edge on the origin.
Node chiselShape();
Node sacks();
/// Herbs and onions hung from the rafters, crates and a broom in the corner.
Node clutter();
/// A coil of rope in the near dark.
Node foreground();
Node tinCase();
/// The lump of rock, split by a share: 0 whole, 1 fallen apart.
Node rock(double split);
Node rockGem();
Point rockGemOnStage();
Point crackOnStage();

// cabinet.cpp
/// The spice cabinet: the cover swung up by a share, the doors opened by a share; the dials and button
/// left out where they are clips of their own.
Node spiceCabinet(double coverUp, double doorsOpen, bool dials = true);
/// A point on the floor inside the cabinet, a share of the way across and some centimetres in.
Position cabinetShelf(double across, double in);
/// On the stage, the middle of the cabinet's front.
Point cabinetOnStage();
/// The four dials in the band under the doors, and the brass button beside them.
inline constexpr double dialRadius = 7.4;
Point dialOnStage(int index);
Point buttonOnStage();
/// Fruit `frame` (1 apple, 2 pear, 3 plum, 4 fig, 5 lemon) painted on china, `radius` units round the origin.
Node fruit(int frame, double radius);
/// A dial's porcelain face showing a fruit, in a brass bezel.
Node dialFace(int frame, double radius);
/// The button as drawn at the cabinet, in centimetres; it sinks when pressed.
Node button(bool pressed);

// orb.cpp
/// The clouded ball in its brass cradle, its rim set with six sockets; `glow` from 0 clouded to 1 shining.
Node orbStand(double glow);
/// The stand's turned brass foot, which stays on the barrel when the orb is taken.
Node orbFoot();
/// The ball in its cradle ring, which is lifted away whole.
Node orbInCradle(double glow);
/// A gem seated in socket `index` (0 to 5), lit by a share once all are in.
Node socketGem(int index, double lit);
Point socketOnStage(int index);
Point orbOnStage();
/// The orb's own light on the room once it shines, for the light map and for the air.
Node orbLightMap(double strength);

// light.cpp
Node roomLight();
/// The shaft from the window, its streaks, and the dust turning in it.
Node shaft();
Node air();

// close_up.cpp
/// The room's light, and the window's grey light slanting in from the upper right.
View closeUpView(const Shot& shot);
/// The room about the thing, softened.
Node roomBehind(const Shot& shot, double softness);
/// Dust turning in the window light across the close-up.
Node closeAir(std::string_view name);
/// A drawing made round the origin, lit where it will stand: for clips that code moves or steps.
Picture litInPlace(const View& view, const Node& drawing, Point place);
/// A gem to take, with a glint of light that the shade does not put out.
Symbol gleaming(const View& view, const Node& gem, Point at, double radius, Rect touch);
/// A rectangle round a point, at least this wide and high.
Rect around(Point middle, double width, double height);

} // namespace level4::art::store

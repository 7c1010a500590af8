// The fallen court (main1): its plan in centimetres, its misty morning light, and the things that the room
// and its close-ups share. x runs right from the middle of the court, y up from the paving, z away from the
// eye. The sun comes through the canopy from the upper right.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

#include <functional>

namespace level3::art::court {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {600, 290}, .focalLength = 640, .eyeHeight = 165};

inline constexpr double backWallZ = 900, wallHeight = 330, leftX = -400, rightX = 480, nearZ = 230;
/// The broken archway to the hall, in the left wall, between two depths.
inline constexpr double archNear = 520, archFar = 780, archHeight = 270;
/// The flight of steps up to the garden: it climbs rightwards, its near side facing us.
inline constexpr double stepsNear = 600, stepsFar = 760, stepsFoot = 190, stepRun = 28, stepRise = 20;
inline constexpr int stepCount = 10;
/// The niche in the back wall, by its middle, sill and size.
inline constexpr double nicheX = -30, nicheSill = 110, nicheWidth = 130, nicheHeight = 110;
/// The basin on its foot, in the middle of the court.
inline constexpr Position basinMiddle{-30, 0, 640};
inline constexpr double basinRadius = 88, rimHeight = 76, bowlDepth = 22, footRadius = 56;
/// The spout low on the foot's sunny front, and the runnel that carries its water off across the flags.
inline constexpr double spoutHeight = 20, spoutTurn = 300;
inline constexpr Position runnelEnd{70, 0, 420};
/// The fallen column, its drums lying in a row across the court, left of the basin.
inline constexpr double drumZ = 420, drumRadius = 38, drumLength = 58;
inline constexpr double drumLeft[] = {-370, -296, -222, -148};
/// The drum with the crack, counted from the left.
inline constexpr int crackedDrum = 2;
/// The heap of bones under the fig's roots, the pole and the river stone.
inline constexpr Position bonesMiddle{225, 0, 350};
inline constexpr Position stoneFoot{150, 0, 480};

inline constexpr Colour moss = "#5f7d38", basalt = "#5a6760", mist = "#e2e9e2", lichen = "#d2873a";
inline constexpr Colour sunGold = "#f2d27a", shadeBlue = "#5a7088", water = "#0c1214";
inline constexpr Colour bone = "#e6dcc0", boneStain = "#8a6a40", lime = "#ece8dc", juice = "#a8182a";
inline constexpr Colour clay = "#b0583a", fern = "#6a9040", rootBark = "#5a5040";

// motif.cpp
/// Overlapping carved scales in rows, each `size` units wide, laid on a surface over an area of it. The
/// light from the right catches each scale's upper right edge, and each throws a shadow on the row below.
Node scales(Rect area, double size, Colour colour, const Plane& surface = {});
/// The same scales wrapped round a curved surface: `onto` takes a point of the area to the stage.
Node scales(Rect area, double size, Colour colour, const std::function<Point(Point)>& onto);
/// A fern frond growing from the origin along a heading, `length` units long.
Node fernFrond(Random& random, double length, double heading, Colour colour);
/// A cushion of moss over an area.
Node mossPatch(Random& random, Point centre, Radii radii);

// shell.cpp: the court, back to front
Node canopy();
Node backWall();
Node leftWall();
/// The hall seen through the broken archway, under its own noon light.
Node hallGlimpse();
Node steps();
Node paving();
/// The fig on the broken right wall, its roots coming down over the front right.
Node figTree();
Node figRoots();
/// The fig's old roots running out under the flags.
Node floorRoots();
Node ferns();
/// The overhanging leaves that frame the top of the picture.
Node foreground();

// props.cpp
enum class Niche { Crusted, Clean };
Node niche(Niche state);
/// The lime over the niche's mouth; `fallen` from 0, whole, to 1, gone.
Node nicheCrust(double fallen);
Rect nicheOnStage();
/// The lizard lying loose in the clean niche.
Node lizardInNiche();
Node columnDrums();
/// The drums' round and their weight on the flags, stronger than the room needs, for the close views.
Node drumWeight();
/// The cracked drum's crack, with the beetle wedged in it or gone.
Node drumCrack(bool beetle);
/// The crack's outline round its middle, in the room's units.
Path crackOutline();
/// The beetle fallen on the paving below the crack.
Node beetleOnPaving();
Point crackOnStage();
enum class Basin { Full, Drained };
Node basinFoot();
/// The spout's mouth, and where in the runnel its jet lands.
Position spoutMouth();
Position spoutLanding();
Node basinBowl(Basin state);
/// The bowl with its water at a share of its depth: 1 brimming, 0 drained.
Node basinBowl(double level);
Node bowlInBasin();
/// Where the bowl lies on the drained bottom, towards the far side where the eye can see it.
Point bowlOnStage();
Point waterOnStage();
Node pole();
Node riverStone();
enum class Bones { Whole, Split };
Node bones(Bones state);
/// The skull and ribs in the earth, without the leg bone.
Node bonesHeap();
/// The leg bone across the root, whole at 0; split and its splinters come to rest at 1.
Node legBone(double split);
Node shardAmongSplinters();
Point legBoneOnStage();

// items.cpp: the court's things as the player holds them, each about 100 units long round the origin,
// lit from the upper right as the court is.
Node poleItem();
Node stoneItem();
Node shardItem();
Node beetleItem();
Node lizardItem();
Node bowlItem(bool full);

// light.cpp
Node roomLight();
Node air();

// close_up.cpp
/// The room's light, with the green-gold sun from the upper right and the mist's blue in the shade.
View closeUpView(const Shot& shot);
/// The court about the thing, softened, without what the player changes.
Node courtBehind(const Shot& shot, double softness);
/// The flags about the thing, a little out of focus, so that the eye goes to the thing itself.
Node softGround(const Shot& shot, double softness = 2.5);
/// Fine motes turning in the sun across the window.
Node closeAir(std::string_view name);

} // namespace level3::art::court

// The forecourt of the waterworks (main1): the yard in centimetres, its light, and the fittings that the room
// and its close-ups share. The gatehouse front runs away from the eye to the right; everything on the yard is
// placed by how far along that front it is, how high, and how far out from it towards the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

namespace level2::art::forecourt {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {520, 330}, .focalLength = 660, .eyeHeight = 160};

/// The front turns away from the eye by this many degrees.
inline constexpr double slant = 22;
/// The foot of the front's left end, off the left of the picture.
inline constexpr Position frontCorner{-560, 0, 470};
inline constexpr double frontLength = 1100, wallHeight = 400, corniceHeight = 372;

/// A place in the yard: along the front, height, and out from its face towards the eye.
Position yard(double along, double height, double out = 0);
Point seen(double along, double height, double out = 0);
/// The front's face, or a face parallel to it, drawn in (along, -height).
Plane frontFace(double out = 0);
/// The paving or a level above it, drawn in (along, out).
Plane yardLevel(double height = 0);
/// A face across the front, drawn in (out, -height).
Plane crossFace(double along);

/// A leaf hung on a hinge at a place on the front, turned in by degrees (out when negative), drawn in
/// (across, -height). A leaf hung from the left runs to the right of its hinge.
Plane hungLeaf(double along, double out, double degrees, bool fromLeft);
/// The sun's shadow on the front of something that stands out from it over an area.
Node wallShadow(Rect area, double out, double strength);
/// The running wave, the forecourt's own ornament, along a baseline in (along, -height).
Path waveScroll(double from, double to, double baseline, double height);
/// The same, closed along its foot, to fill as a carved band.
Path waveBand(double from, double to, double baseline, double height);

/// A block in yard measures.
struct Block {
    double left, right, bottom, top, back, front;
};
struct BlockPaint {
    Paint front, ends, top;
};
/// The faces of a block that the eye sees.
Node solid(Block block, const BlockPaint& paint, double edge = .6);

/// Where the low sun throws the shadow of a yard place (along, height, out): on the paving, or on the front.
Point shadowOnGround(Position point);
/// The outline of a block's shadow on the paving.
Path groundShadow(Block block);
Position shadowOnFront(double along, double height, double out);

// On the front, in (along, height).
inline constexpr Rect archway{520, 0, 220, 300};
inline constexpr double archDepth = 72, springLine = 190;
inline constexpr Rect officeDoorway{850, 0, 104, 230};
inline constexpr Rect cabinetArea{392, 112, 80, 112};
inline constexpr double cabinetDepth = 24;
inline constexpr Rect plaqueArea{784, 118, 46, 58};
inline constexpr Rect junctionArea{318, 24, 58, 50};
inline constexpr double junctionDepth = 16;
/// The office door's lock plate: five dials under a rain flap, the button below them.
inline constexpr Rect officeLockArea{893, 92, 54, 40};
/// On the left leaf of the inner door, from its hinge, in (across, height).
inline constexpr Rect gaugePlate{18, 112, 84, 46};

// On the paving, in (along, out).
inline constexpr Rect gratingArea{566, 226, 140, 84};
inline constexpr Block trough{196, 304, 0, 62, 8, 70};
inline constexpr Position barFoot{340, 0, 210};

inline constexpr Colour limestone = "#ddbd86", rust = "#9a4a26", sage = "#8f9a6c", sky = "#8fb8dc";
inline constexpr Colour sunGlow = "#ffc870", shade = "#46507a", castIron = "#3c3634";

// light.cpp
/// The sun and the sky on the yard, with what stands nearer than the front's shade.
Node roomLight(const Node& nearer = {});
/// The gate pier stands nearer than the cornice's shade: its face in the sun, its end in the sky's light.
/// Only the room sees it.
Node pierLight();
Node air();

// distance.cpp: the sky, the dam and its lamp room, the valley
Node distance();

// gatehouse.cpp
Node gatehouse();
Path archOpening();
/// The arch's right jamb and soffit, which stand before the inner door.
Node archRecess();
/// The passage behind the inner door: the court at dusk.
Node courtBeyond();

// yard.cpp
Node paving();
Node troughAndClutter();
Node weeds(Random random, Rect area, int count, double scale = 1);
Node foreground();

// keeper.cpp: his notice board, pots, pipes, the downpipe and the creeper
Node keepersThings();

// framing.cpp
/// The gate pier at the left edge, which stands between the eye and the trough.
inline constexpr Block pier{214, 270, 0, 320, 284, 330};
Node gatePier();
Node overhang();

// The fittings, each as the room shows it in a state, drawn on the stage.
enum class Grating { Shut, Open, Emptied };
Node grating(Grating state);
Node hatchMouth(bool open);
enum class Cabinet { Shut, Open, Switched };
Node switchCabinet(Cabinet state);
Node plaque();
Node officeDoor(double degrees);
enum class Junction { Bolted, Open, Emptied };
Node junctionBox(Junction state);
Node innerDoor(double degrees);
Node tommyBar();

// close_up.cpp
/// The room's light, and the sun's warmth across the window from the left.
View closeUpView(const Shot& shot);
/// The room about the fitting, softened.
Node roomBehind(const Shot& shot, double softness);
/// For a fitting on the front: the front and the keeper's things on it sharp at the fitting's own depth, its
/// stone's close grain over an area in (along, height), and the yard before it softened.
Node wallBehind(const Shot& shot, Rect stone, double softness);

} // namespace level2::art::forecourt

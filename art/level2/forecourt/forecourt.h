// The forecourt of the waterworks (main1): its plan in centimetres, its light, and the fittings that the room
// and its close-ups share. The wall faces the eye; fittings are drawn on it in (x, -height) from its foot
// line.
#pragma once

#include "art/kit/kit.h"
#include "art/kit/sight.h"
#include "art/level_kit/view.h"

namespace level2::art::forecourt {

using namespace kit;
using namespace level_kit;

inline constexpr Sight roomSight{{.vanishingPoint = {640, 318}, .focalLength = 675, .eyeHeight = 150}};
inline constexpr double wallZ = 600, wallHeight = 330, gableHeight = 388;

// On the wall, in (x, -height).
inline constexpr Rect archway{-112, -300, 224, 300};
inline constexpr double archDepth = 46;
inline constexpr Rect officeDoorway{296, -232, 108, 232};
inline constexpr Rect cabinetArea{-350, -196, 92, 112};
inline constexpr Rect plaqueArea{206, -196, 62, 74};
inline constexpr Rect junctionArea{150, -86, 74, 64};
/// On the left leaf of the inner door, from its hinge.
inline constexpr Rect gaugePlate{20, -150, 84, 42};
inline constexpr double springLine = 188;
inline constexpr Rect officeLockArea{372, -130, 22, 34};

// On the paving, in (x, z).
inline constexpr Rect gratingArea{-30, 318, 132, 70};
inline constexpr Position troughFoot{-318, 0, 470};
inline constexpr Position barFoot{-196, 0, 300};

inline constexpr Colour limestone = "#d8b77e", rust = "#9a4a26", sage = "#8f9a6c", sky = "#8fb8dc";
inline constexpr Colour sunGlow = "#ffc870", shade = "#4a5a80";

/// Where an area of the wall lands on the stage.
inline constexpr double wallScale = 675.0 / wallZ;
inline constexpr Point wallFoot{640, 318 + 150 * wallScale};
constexpr Rect onWall(Rect area) {
    return {wallFoot.x + area.x * wallScale, wallFoot.y + area.y * wallScale, area.width * wallScale,
            area.height * wallScale};
}
constexpr Point onWall(Point point) {
    return wallFoot + point * wallScale;
}

// light.cpp
Node roomLight();
Node air();

// facade.cpp: the painted room, back to front
Node skyAndDam();
Node facade();
Node paving();
Node trough();
Node weeds(Random random, Rect area, int count);
Node foreground();

// The fittings, each as the room shows it in a state. They are drawn in stage units.
enum class Grating { Shut, Open, Emptied };
Node grating(Grating state);
/// A side of the grating's frame, on the paving: the mouth that it covers.
Node hatchMouth(bool open);
enum class Cabinet { Shut, Open, Switched };
Node switchCabinet(Cabinet state);
Node plaque(bool filtered);
Node officeDoor(double degrees);
enum class Junction { Bolted, Open, Emptied };
Node junctionBox(Junction state);
Node innerDoor(double degrees);
Node tommyBar();

} // namespace level2::art::forecourt

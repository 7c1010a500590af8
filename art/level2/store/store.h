// The keeper's hidden store (main6): a low brick barrel vault under the forecourt, lit by one shaft of
// daylight through the lifted grating. x runs right from the vault's middle, y up from the floor, z away.
#pragma once

#include "art/kit/kit.h"
#include "art/kit/sight.h"
#include "art/level_kit/view.h"

namespace level2::art::store {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 320}, .focalLength = 700, .eyeHeight = 135};

/// The vault springs from low side walls and closes in a half circle.
inline constexpr double halfWidth = 210, springing = 95, backWallZ = 440, nearZ = 150;
/// Where the grating's mouth opens in the crown, and where its daylight lands on the floor.
inline constexpr Position hatch{-95, 280, 330};
inline constexpr Position sunPatch{50, 0, 370};

inline constexpr double shelfLeft = -115, shelfRight = 115, shelfFront = 405;
inline constexpr double shelfBoards[] = {55, 110, 165};

inline constexpr Position crateFoot{-150, 0, 300};
inline constexpr Position crateSize{64, 44, 46};
inline constexpr Position boxFoot{-40, 0, 268};
inline constexpr Position stoneFoot{140, 0, 285};
inline constexpr Position lorryFoot{45, 0, 345};
inline constexpr Position fishFoot{-55, shelfBoards[2], shelfFront + 12};
inline constexpr Position hammerFoot{40, shelfBoards[1], shelfFront + 10};
inline constexpr Position matchboxFoot{-50, shelfBoards[0], shelfFront + 12};

inline constexpr Colour brick = "#9a4a36", moss = "#5e7a48", coldGrey = "#7c858c", tallow = "#e8c872";
inline constexpr Colour mortar = "#5e5a52", daylight = "#ffe2a0", damp = "#4a9a7c";

/// A point on the vault's curve at a depth: 0 degrees is the right springing, 180 the left.
Position onVault(double degrees, double z);

// shell.cpp
Node vault();
Node backWall();
Node floor();
Node ladder();
Node shelves();
/// A coil of rope lying in its own shadow.
Node ropeCoil();
/// The keeper's leavings: jars, tins, a broom, rags and weeds that have come down with the rain.
Node clutter();
Node crate();

// goods.cpp
/// Crates, bottles, sacking, rope and tools that weigh the shelves down and stand against the end wall.
Node shelfGoods();
/// Rubble, a fallen plank, a second puddle and leaves across the floor.
Node floorDebris();
/// Webs in the shelves' corners and high in the vault.
Node webs();
/// The lantern's soot up the left wall.
Node soot();
/// A barrel at the left edge and a slumped sack at the right, nearest the eye.
Node foreground();

// wear.cpp
/// Water runs and salts on the walls.
Node wear();
/// Standing wet and the moss along the walls' foot.
Node puddles();
/// Daylight caught on the wet: in the near puddle and on drops along the crown.
Node sheen();
/// The hard shadows thrown away from the grating by what stands in the shaft.
Node shaftShadows();

// things.cpp: each opening thing drawn part of the way open, 0 shut and 1 open
Node cashBox(double open, double keyTurn);
Node plasterBlock(double split, double hammerRaise);
Node tinFish(double open);
Node matchbox(double open);
Node lorry(double tip);
Node clothOnCrate();
Node hammerOnShelf();
/// What lies inside each once it is open, on the stage.
Node inside(int item, Position at, double size, double degrees = 0);

// light.cpp
Node roomLight();
Node shaft();
Node air();

} // namespace level2::art::store

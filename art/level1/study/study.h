// The study's floor plan, in centimetres, and the furniture that the room and its close-ups share.
#pragma once

#include "art/level1/house/craft.h"
#include "art/level1/house/decay.h"
#include "art/level1/house/things.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

namespace level1::art::study {

using namespace house;
using namespace level_kit;

inline constexpr Room room{.camera = {.vanishingPoint = {640, 300}, .focalLength = 675, .eyeHeight = 150},
                           .halfWidth = 380,
                           .height = 335,
                           .backWall = 500};

inline constexpr Position archFoot{.x = -326, .z = 499};
inline constexpr Position bookcaseFoot{.x = -194, .z = 468};
inline constexpr Position windowFoot{.x = -36, .z = 500};
inline constexpr Position cupboardFoot{.x = -36, .z = 460};
inline constexpr Position standFoot{.x = 35, .z = 432};
inline constexpr Position fireplaceFoot{.x = 136, .y = 4, .z = 468};
inline constexpr Position doorFoot{.x = 312, .z = 497};
inline constexpr Position deskFoot{.x = -148, .z = 326};
inline constexpr Position tableFoot{.x = 146, .z = 300};
inline constexpr double deskHeight = 78, tableHeight = 62;
inline constexpr Position lampFoot{.x = -206, .y = deskHeight, .z = 362};

inline constexpr Position candlestickFoot{tableFoot.x - 8, tableHeight, tableFoot.z};

/// On the stage.
inline constexpr Point sconceGlobe{946, 214};

inline constexpr Colour silver = "#c3c9d4";
inline constexpr Colour lampGlow = "#ffb050", moonGlow = "#8fc0f0";

/// Stands a face-on drawing in the room, on a shadow of the given radius.
Node standing(const Node& drawing, Position foot, double shadowRadius);

// room.cpp
/// A piece of the room, enlarged to fill a close-up and out of focus.
Node roomBehind(Point middle, double zoom, double softness, Rect area = closeUp);
/// The lumber room through the open door, from the door's foot. It has its own light.
Node lumberGlimpse();

// light.cpp
Node roomLight();
Node halos();
/// Moonbeams and dust, which go in front of everything.
Node air();
/// Specks in the air of a close-up.
Node dust(Rect area, Colour colour, int count = 26);

// shell.cpp
Node shell();
Node overgrowth();
Node stairway();

// rug.cpp
inline constexpr Rect rugArea{.x = -95, .y = 250, .width = 330, .height = 160};
Node rug(const Plane& floor);

// window.cpp, all from the window's foot but the light
Node windowSurround();
Node curtains();
Node nightView(Point moonPlace = {-24, -211});
Node moonlitPatch();
Node moonbeams();

// fireplace.cpp and fire.cpp
Node fireplace(const Camera& camera, Position foot);
/// An emitter.
Node fire(const Camera& camera, Position foot);
Node portrait();

// bookcase.cpp
/// From its foot, with a dark bay where the secret goes.
Node bookcaseFront();
inline constexpr Rect secretBay{-58, -198, 116, 76};
Node bookcase();

// desk.cpp
Node deskBody(const Camera& camera, Position foot);
/// Pulled out by some centimetres. What it holds is drawn on the stage.
Node deskDrawer(const Camera& camera, Position foot, double pulled, const Node& contents = {});
inline constexpr double drawerLockHeight = 64;
Node oilLamp(double tilt);
Node inkwellAndQuill(double tilt);
Node desk();
/// An emitter.
Node lampShade();

// furnishings.cpp
Node furnishings();
Node sideTable();
Node foreground();
/// An emitter.
Node sconceShade();

// door.cpp
Node doorFrame();
inline constexpr Rect doorOpening{-44, -218, 88, 218};
Node doorLeaf(const Camera& camera, Position foot, double degrees);
inline constexpr Point staple{49, -146}, padlockKeyhole{0, -99};
/// The right-hand chain, from its staple to the padlock.
Node chain();
Node padlock(bool open);

// The things that the room shows from afar, each beside its close-up.
Node caneStand(double tilt);
Node caneInStand(double tilt);
Node cupboardCarcass(const Camera& camera, Position foot);
Node cupboardDoors(const Camera& camera, Position foot, double degrees);
Node candleOnShelf(const Camera& camera, Position foot);
Node scrollOnShelf(const Camera& camera, Position foot);
Node bookEasel();
Node bookOnEasel();
Node tinMouse();
Node candlestick(double tilt);
Node candleInStick();
Node decanter(double tilt);
inline constexpr double wickHeight = 39;

} // namespace level1::art::study

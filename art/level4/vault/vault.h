// The vault (main4): a granite chamber cut under the house below the river line, lit by one lantern by the
// stair on the left. The plan is in stage units; things on the floor stand on `floorY`.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

#include <functional>
#include <string_view>
#include <vector>

namespace level4::art::vault {

using namespace kit;
using namespace level_kit;

/// The eye stands low, near the stair's foot, looking at the ring.
inline constexpr Camera camera{.vanishingPoint = {640, 380}, .focalLength = 700, .eyeHeight = 150};

inline constexpr Colour granite = "#24262e", wetGranite = "#14161c", ultramarine = "#1c2c78",
                        goldLeaf = "#e0b048", ironGrey = "#6c7078", lanternWarm = "#ffb45a",
                        seepShine = "#9ab4d0", jarClay = "#8a6a4a", wicker = "#a07a44";

/// Where the lantern hangs: the one light, from the left.
inline constexpr Point lanternAt{205, 262};

inline constexpr double floorY = 560, ceilingY = 150;
/// The ring of the portal: its middle, and its stone band's outer and inner radii.
inline constexpr Point ringMiddle{640, 344};
inline constexpr double ringOuter = 178, ringInner = 124;
inline constexpr Rect plinthArea{430, 520, 420, 64};
/// The four counterweight chains hang from pulleys under the ceiling, two each side of the ring.
inline constexpr double chainX[] = {380, 425, 855, 900};
inline constexpr double pulleyY = 170;
inline constexpr Point crankBoss{790, 548};
inline constexpr Point keystone{640, 184};

inline constexpr Rect strongboxArea{960, 250, 150, 150};
/// The shelves of sealed jars on the back wall, left of the ring, by the heights of their planks.
inline constexpr double shelfLeft = 214, shelfRight = 410, shelfY[] = {330, 446};
inline constexpr Point jarFoot{430, 690}, eggAt{380, 446}, hamperFoot{1030, 668}, pouchAt{130, 392};
/// The ceiling's four framed star patterns, over the arch.
inline constexpr Rect ceilingFrames{440, 16, 400, 112};

// motif.cpp
/// Interlocking chain links along a course, each link `size` long, alternately face-on and edge-on.
Node chainLinks(const std::vector<Point>& course, double size, Colour metalOrStone, bool carved);
/// A hanging iron chain from a point down a length.
Node hangingChain(Point top, double length, double size = 14);
/// Star pattern 1 to 8 (Swan, Boat, Lantern, Key, Oak, Fish, Crown, Bridge) in a box about 80 units wide
/// round the origin: gold stars joined by fine lines.
Node starPattern(int pattern, Colour gold, double scale = 1);

// shell.cpp: the room, back to front
Node backWall();
Node ceiling();
Node floorStones();
Node stair();
Node shelves();
Node lantern();
Node seepage();
/// Old webs in the corners, catching the lantern.
Node webs();
/// Close to a thing on the floor: the wet flags about its foot and the wall's foot behind, `back` units up.
Node groundAbout(Point foot, double back);

// portal.cpp
/// The ring and its plinth at one stage of the machine: 0 bare, 1 crank fitted, 2 to 5 weights hung, 6 the
/// feather in the keystone; `turn` turns the ring's stones, `light` fills it.
struct PortalState {
    int stage = 0;
    double turn = 0, light = 0;
    /// The newest weight: brought up to its hook (`approach` 0 to 1), then drawn up (`weightRise` 0 to 1).
    double approach = 1, weightRise = 1;
    /// The crank coming to its boss, and the feather to the keystone, 0 to 1 once home.
    double crankIn = 1, featherIn = 0;
};
Node portal(const PortalState& state);
/// The open ring turning on and on, full of light, drawn by `draw` for each turn in degrees.
Symbol turningRing(const std::function<Picture(const PortalState&)>& draw);
/// A lead counterweight with its ring.
Node counterweight();
Node crank();
Node fireFeather();

// fixtures.cpp
Node sealedJar();
Node woodenEgg();
Node hamper(bool withBox, bool withRoot);
Node birdcageBox();
Node knotRoot();
Node pouch();
/// The strongbox in the wall: `hatch` 0 shut to 1 hanging down, `door` 0 shut to 1 open.
Node strongbox(double hatch, double door, bool withCasket);
Node casket();

// light.cpp
Node roomLight();
Node air(std::string_view seed, Rect area);

// close_up.cpp
/// The room's light, enlarged: the lantern from the left.
View closeUpView(const Shot& shot);
/// The vault about the thing, out of focus.
Node vaultBehind(const Shot& shot, double softness = 6);
/// A close-up that only shows things to lift away: `mc<N>` holding them, over the blurred vault.
Symbol pickUpCloseUp(int panel, const Shot& shot, const Node& setting,
                     const std::vector<std::pair<std::string, std::pair<Node, Rect>>>& objects);

} // namespace level4::art::vault

// The machine workshop (main4): its plan in centimetres, its dusk and lamp light, and the things that the
// room and its close-ups share. x runs right from the middle, y up from the floor, z away from the eye. The
// back wall holds the bench, the pegboard, the power box and the rolling shutter; the control board hangs on
// the right wall and the archway back to the court opens in the left one.
#pragma once

#include "art/kit/kit.h"
#include "art/level_kit/view.h"

namespace level2::art::workshop {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 300}, .focalLength = 675, .eyeHeight = 150};
inline constexpr double halfWidth = 300, backWall = 560, ceiling = 300, nearest = 250;

// Against the back wall.
inline constexpr Box bench{-292, -40, 0, 88, 486, 556};
inline constexpr Box chest{-230, -130, 88, 126, 504, 546};
/// The stuck drawer in the bench's front, under the chest.
inline constexpr Rect drawerFront{-214, 56, 76, 20}; // (x, height, width, tall)
/// The pegboard above the bench, in (x, height).
inline constexpr Rect pegboard{-282, 104, 226, 120};
inline constexpr double holePitch = 6;
/// The shelf across the pegboard's foot that the oil can stands on.
inline constexpr Position oilCanFoot{-114, 118, 548};
/// The bench lamp, clamped to the bench's right end; where its bulb hangs.
inline constexpr Position lampBulb{-72, 152, 520};
/// The power box between the bench and the shutter, in (x, height).
inline constexpr Rect powerBox{-22, 104, 62, 78};
/// The shutter's opening, in (x, height), and the motor box beside it.
inline constexpr Rect shutterOpening{66, 0, 176, 214};
inline constexpr Rect motorBox{256, 96, 36, 52};
// On the right wall, in (z, height).
inline constexpr Rect board{388, 82, 120, 112};
// On the left wall, in (z, height).
inline constexpr double archNear = 380, archFar = 490, archHeight = 226;
/// The skylight in the ceiling, in (x, z).
inline constexpr Rect skylight{-150, 360, 230, 150};

inline constexpr Colour soot = "#26241f", oiledSteel = "#5e6a6e", sawdust = "#d8b45a", signalRed = "#b8322a";
inline constexpr Colour concrete = "#8c877a", duskBlue = "#5a74b4", lampOrange = "#ffa040";

inline Plane backPlane() {
    return camera.front(backWall);
}
inline Plane leftWall() {
    return camera.side(-halfWidth);
}
inline Plane rightWall() {
    return camera.side(halfWidth);
}

/// A hexagonal bolt head, `size` units across, lit from the upper left.
Node boltHead(Point centre, double size, Colour colour = oiledSteel);
/// A row of bolt heads along a course on the stage.
Node boltRow(Point from, Point to, int count, double size);

// shell.cpp: walls, floor, ceiling and skylight, back to front
Node shell();
Node archway();
/// The opening of the archway in a side wall at `x`.
Path archOutline(double x);
Node floorClutter();
Node foreground();
/// Cast concrete blocks above the dado, with mortar joints, chipped arrises and the odd crack.
Node wallBlocks(const Plane& surface, double start, double end, Random& random);

// bench.cpp
Node benchDrawn();
Node pegboardDrawn();
Node benchLamp();
/// The tool chest, shut, with its brass hasp down.
Node toolChest();
Node drawer();
Node oilCan();

// tools.cpp
enum class Tool {
    Saw,
    ClawHammer,
    Screwdrivers,
    TrySquare,
    Spanners,
    Pliers,
    Chisels,
    Brace,
    Mallet,
    Level,
    Adjustable,
    Snips,
    Wire,
    File
};
/// A hand tool as it hangs on the pegboard, in centimetres down from its peg.
Node hungTool(Tool tool);
/// The red outline painted on the board where the missing file hangs.
Node fileOutline();

// machines.cpp
/// The power box; its tube glows from 0 (no tube) through lit shares up to 1.
Node powerBoxDrawn(bool tube, double glow);
/// The shutter raised by some centimetres, with its bolt `bolt` (0 home, 1 drawn back).
Node shutterDrawn(double raised, double bolt, bool oiled);
/// The stair behind the shutter, lit blue from above.
Node stairBeyond();
/// The control board's cabinet; its lamps warm from 0 to 1.
Node boardDrawn(double warmth);
/// Two sand buckets hanging on the right wall under the board.
Node fireBuckets();

/// Where rain that got past the skylight lies on the floor.
inline constexpr Rect puddle{40, 338, 100, 30}; // (x, z, width, depth)

// clutter.cpp
/// The water main, the clock, the keeper's shelf and his drawings.
Node wallDressing();
/// A crate of gear blanks and the bits dropped about the floor.
Node floorDressing();
/// The anvil on its stump, cropped by the frame's left edge.
Node nearCorner();

// light.cpp
Node roomLight();
Node lampGlow();
Node air();

// close_view.cpp
/// The room round a stage point, enlarged to fill a close-up and out of focus, every machine still off.
Node workshopBehind(Point middle, double zoom, double softness);
/// Specks drifting in a close-up's light.
Node closeUpDust(Rect area, Colour colour, int count = 28);

} // namespace level2::art::workshop

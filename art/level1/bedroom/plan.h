// The bedroom's floor plan, in centimetres, and its furniture. Each piece is drawn round its own foot.
#pragma once

#include "art/level1/bedroom/finishes.h"

namespace level1::art::bedroom {

inline constexpr Sight roomSight{{.vanishingPoint = {590, 290}, .focalLength = 760, .eyeHeight = 160}};

inline constexpr double leftWall = -340, rightWall = 400, backWall = 560, ceilingHeight = 335;

inline constexpr Position wardrobeFoot{.x = -268, .z = 505};
inline constexpr Position nightstandFoot{.x = -156, .z = 515};
inline constexpr Position cabinetCentre{.x = -163, .y = 194, .z = 538};
inline constexpr Position bedFoot{.z = 370};
inline constexpr Position chestFoot{.z = 318};
inline constexpr Position windowFoot{.x = 186, .z = backWall};
inline constexpr Position dressingTableFoot{.x = 314, .z = 505};

/// The whole room, seen by one who is looking at a piece.
inline Sight roomFrom(const Sight& piece, Position foot) {
    return piece.from({-foot.x, -foot.y, -foot.z});
}

// shell.cpp
Node shell();
/// The back wall and the floor, for close-ups.
Node wallBehind(const Sight& room);
Node rug(const Sight& room);

// clutter.cpp
Node clutter();
std::vector<Node> foreground();

// window.cpp
Node windowFrame(const Sight& sight);
/// The outlook is scaled about its horizon, which stands at a height on the glass.
Node nightView(const Sight& sight, double horizon, double size);
Node windowCurtains(const Sight& sight);
Node moonlitPatch(const Sight& sight);
Node moonbeams(const Sight& sight);

// window_seat.cpp
Node windowSeat(const Sight& sight);
Node casketOnSeat(const Sight& sight);

// bed.cpp
inline constexpr double mattressTop = 68;
Node bedHead(const Sight& sight);
Node footboard(const Sight& sight);
Node postsAndCanopy(const Sight& sight);

// quilt.cpp
/// `turned` runs from 0, made, to 1, drawn back.
Node quilt(const Sight& sight, double turned);

// nightstand.cpp
inline constexpr Position lampFoot{.x = -16, .y = 70, .z = 24};
Node nightstand(const Sight& sight);
Node lampShade(const Sight& sight);
Node diaryOnStand(const Sight& sight);

// wardrobe.cpp
Node wardrobe(const Sight& sight);
Node wardrobeCurtain(const Sight& sight, double drawn);
Node hangingBag(const Sight& sight);

// dressing_table.cpp
inline constexpr Position candleWick{.x = 46, .y = 106, .z = 16};
Node dressingTable(const Sight& sight, bool open);

// chest.cpp
Node chestShadow(const Sight& sight);
/// Locked while its lid is down; the angle is in degrees.
Node chest(const Sight& sight, double lidAngle);
inline constexpr double openLid = 102;
Node chestContents(const Sight& sight);

// cabinet.cpp
Node cabinet(const Sight& sight, bool open);
Node walletInCabinet(const Sight& sight);

} // namespace level1::art::bedroom

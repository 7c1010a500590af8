// The guardians' hall (main2): its plan in centimetres, its noon light, its carved eyes, and the things that
// the room and its close-ups share. x runs right from the middle of the hall, y up from the floor, z away
// from the eye. Everything is drawn through a Sight, so that a close-up looks at the same stone from nearer.
#pragma once

#include "art/kit/kit.h"
#include "art/kit/sight.h"
#include "art/level_kit/view.h"

namespace level3::art::hall {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 292}, .focalLength = 880, .eyeHeight = 160};
inline const Sight room{camera};

// ---- The plan
inline constexpr double sideX = 430, backZ = 760, wallTop = 520;
/// The raised floor at the far end, that the door and the guardians stand on.
inline constexpr double daisZ = 640, daisHeight = 30;
/// The stone door in the back wall, its slab and the frame round it.
inline constexpr double doorHalf = 80, doorTop = 300, frameHalf = 108, lintelTop = 352;
/// How deep the chamber behind it runs.
inline constexpr double chamberDepth = 70;
/// The guardians' plinths, by the x of their middles.
inline constexpr double plinthX = 222, plinthZ = 698, plinthHalf = 50, plinthHeight = 84;
inline constexpr double plinthTop = daisHeight + plinthHeight;
/// The altar block, its cornice of eyes, the two steps at its left end and the loose stone at its right.
inline constexpr double altarHalf = 95, altarFront = 520, altarBack = 606, altarHeight = 92;
inline constexpr double stepRight = 8, stepHeight = 22, stepDepth = 22;
inline constexpr Rect looseStone{26, 30, 56, 32}; ///< On the altar's front: x from its middle, y up.
/// Where the noon sun lands through the broken roof.
inline constexpr Position sunSpot{28, 0, 420};
inline constexpr Radii sunSpotSize{132, 62};
/// The fallen roof beam, from where it is lodged in the left wall to its splintered end over the rubble.
inline constexpr Position beamHigh{-440, 372, 500}, beamEnd{-176, 104, 384};
inline constexpr Position bladeAt{-336, 0, 560};
inline constexpr Position bushRoot{262, 0, 432};
inline constexpr Position fruitAt{232, 84, 428};

// ---- Colours
inline constexpr Colour sandstone = "#b4654a", paleSandstone = "#cf8f6c", umber = "#6a4630";
inline constexpr Colour boneWhite = "#ebdfc6", ivy = "#2e4a2c", darkIvy = "#1f3321";
inline constexpr Colour bronze = "#9a7034", oldBronze = "#6f8a5c", thorn = "#5a4030";
inline constexpr Colour sunWhite = "#fff6e4", warmBounce = "#e0a070", halfDark = "#3a2a22";

// ---- motif.cpp: the watchful eye
/// Cut into stone and lit from the sunlit floor below: a silhouette becomes a carving of that depth.
Filter carved(double depth, double softness = 1.2);
/// An almond eye with its round pupil, `width` units across, cut into stone round the origin. `open` from 0
/// (lid shut) to 1; `wear`, when above 0, chips and softens it in a way of its own.
Node carvedEye(double width, Colour stoneColour, double open = 1, int wear = 0);
/// A band of eyes along a course of stone, face-on in the band's own units.
Node eyeBand(Rect band, Colour stoneColour, double open = 1);
/// A beast of the wall behind the door, `a1` to `a16` by `tile`, as a flat silhouette about 40 units across
/// round the origin: give it a relief to carve it.
Node beastCarving(int tile, Colour colour);

// ---- shell.cpp: the hall, back to front
Node sky(const Sight& s);
Node hallShell(const Sight& s);
Node rubble(const Sight& s);
Node foreground(const Sight& s);

// ---- fixtures.cpp
Node dais(const Sight& s);
Node plinth(const Sight& s, double x);
Node altarBody(const Sight& s);
/// The loose stone drawn out along its runners by 0 to 1, then tipped down onto the floor by 1 to 2.
Node altarFace(const Sight& s, double drawn);
/// The folded cloth in the altar's hollow.
Node cloth(const Sight& s);
Position clothAt();
Node fallenBeam(const Sight& s);
/// Strands of creeper trailing down from the beam along its length.
Node hangingVines(const Sight& s);
/// The coil of creeper vine hanging from the beam's end, lifted by a share.
Node vineCoil(const Sight& s, double lifted = 0);
/// The bronze blade and the rubble over it: the blade alone, drawn by a share, and the stones in front.
Node spadeBlade(const Sight& s, double drawn = 0);
Node bladeRubble(const Sight& s);
Node tablet(const Sight& s, double lifted = 0);
Position tabletAt();

// ---- bush.cpp: the thorn bush, and the fruit deep inside it
/// `parted` 0 to 1 as the cloth, wrapped over them, presses the branches aside.
Node thornBush(const Sight& s, double parted);
Node thornFruit(const Sight& s);

// ---- guardians.cpp
/// The warrior on his plinth, left, and the huntress, right: stone figures with empty hands.
Node warrior(const Sight& s);
Node huntress(const Sight& s);
/// Each weapon where it belongs in its guardian's hands, `home` from 0 (lifted clear) to 1 (in place).
/// 1 spear, 2 shield, 3 sword on the warrior; 4 bow, 5 quiver, 6 axe on the huntress.
Node weaponInPlace(const Sight& s, int weapon, double home = 1);
/// Where each weapon's slot lies on the figure, for touch areas.
Position slotAt(int weapon);
/// The order in which the three places of a guardian are painted, back to front, counting from 0: the sword's
/// hilt goes behind the shield.
inline constexpr int paintOrder[] = {0, 2, 1};

// ---- door.cpp: the stone door, its bar, the chamber, the wall of beasts and the casket's niche
/// The jambs and the lintel with its band of open eyes.
Node doorFrame(const Sight& s);
enum class Chamber { WallOfBeasts, Casket, Empty };
/// The door shut, the bar risen by `lift` and swung up by `swing` (0 to 1), the slab slid aside by `slide`
/// on the chamber behind.
Node stoneDoor(const Sight& s, double lift, double swing, double slide,
               Chamber behind = Chamber::WallOfBeasts, double sink = 0);
/// The chamber behind the open door; the wall of beasts sunk by `sink` (0 to 1).
Node chamber(const Sight& s, Chamber state, double sink = 0);
/// The wall of beasts as it stands, for its touch area.
Rect wallOfBeastsOnStage(const Sight& s);
Node casket(const Sight& s);
Position casketAt();

// ---- light.cpp
/// Noon: the shaft's spot on the floor, and what it throws back on the altar, the door and the guardians.
Node hallLight(const Sight& s);
/// The shaft of sun as separate streaks, with dust turning in it.
Node air(const Sight& s, std::string_view name);

// ---- close_up.cpp
/// A close look from where the room's eye stands: the subject lands at the window's middle, `scale` units to
/// its centimetre. `lookDown` raises the eye by some centimetres, to see more of what lies on the floor.
struct Look {
    Sight sight;
    Position subject;
    Point centre;
    /// How much larger than in the room.
    double zoom;

    operator const Sight&() const { return sight; }
    Point operator()(Position p) const { return sight(p); }
    double scale(double z) const { return sight.scale(z); }
};
Look closeLook(Position subject, double scale, Point offset = {}, double lookDown = 0);
/// The hall's light seen from nearer, with what the thing's own place adds to it.
View closeUpView(const Look& look, const Node& extra = {});
/// The hall about the thing, softened: walls, floor, door, plinths, guardians and rubble.
Node hallBehind(const Sight& s, double softness);
/// A panel whose backdrop is the softened hall, with `behind` sharp in front of it and the shaft's air over
/// it.
Symbol closeUpPanel(const Look& look, const Node& behind, double softness = 6, const Node& extra = {});
/// A square area about a point, at least `least` units each way.
Rect around(Point middle, double least = 120);
Rect around(Rect area, double least = 120);

} // namespace level3::art::hall

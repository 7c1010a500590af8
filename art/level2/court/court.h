// The statue court (main3): its plan in centimetres, its dusk light, and the things that the room and its
// close-ups share. x runs right from the middle of the court, y up from the paving, z away from the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/kit/sight.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

namespace level2::art::court {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 300}, .focalLength = 675, .eyeHeight = 150};

inline constexpr double backWallZ = 860, wallHeight = 380, sideX = 440;
/// The terrace that the niches stand on, and its three steps.
inline constexpr double terraceZ = 700, stepHeight = 16, stepDepth = 30;
inline constexpr int stepCount = 3;
inline constexpr double terraceHeight = stepHeight * stepCount;
/// The niches in the back wall, by the x of their middles.
inline constexpr double nicheX[] = {-300, 90, 330};
inline constexpr double nicheWidth = 96, nicheHeight = 220, nicheSill = 30;
/// The archway to the workshop, in the right-hand wall, between two depths.
inline constexpr double archNear = 700, archFar = 820, archHeight = 250;

inline constexpr Position basinMiddle{-70, 0, 470};
inline constexpr double basinRadius = 150, rimHeight = 46, rimWidth = 18;
inline constexpr double plinthHalf = 34, plinthHeight = 150;
inline constexpr double drumRadius = 30, drumHeight = 22;
inline constexpr Position projectorFoot{150, 0, 360};
inline constexpr double postHeight = 96;
inline constexpr Position boxFoot{-250, 2 * stepHeight, terraceZ - stepDepth - 15};

inline constexpr Colour terracotta = "#c06a48", lavenderStone = "#b4a090", verdigris = "#5fa08a";
inline constexpr Colour bronze = "#8a6a3a", lastLight = "#ffb070", duskShade = "#54487a";

/// The court's five water creatures, which the rope moulding, the sockets and the medallions share.
enum class Creature { Heron, Frog, Carp, Otter, Dragonfly };
inline constexpr Creature creatures[] = {Creature::Heron, Creature::Frog, Creature::Carp, Creature::Otter,
                                         Creature::Dragonfly};
/// Which creature each of the plinth's sockets takes, in the order of the slot marks `r1` to `r5`.
inline constexpr Creature socketCreatures[] = {Creature::Carp, Creature::Frog, Creature::Otter,
                                               Creature::Dragonfly, Creature::Heron};

// motif.cpp
/// A creature's silhouette, about 40 units across, round the origin.
Path creatureOutline(Creature creature);
/// Carved in relief on stone, or cast in bronze.
Node creatureRelief(Creature creature, Colour colour, double scale);
/// Twisted rope moulding along a course, `thickness` units thick.
Node rope(const std::vector<Point>& course, double thickness, Colour colour);

// shell.cpp: the painted court, back to front
Node sky();
Node backWall();
Node sideWalls();
Node terrace();
Node paving();
Node lanterns();
/// What the keeper left lying about: a toppled jar, fallen lime, leaves and weeds.
Node clutter();
Node foreground();

// keeper.cpp
/// The keeper's bucket, broom and hose, and the leaves and moss of the untended years.
Node keeperThings();

// fountain.cpp
/// The basin's far half and its dry floor; the near half of its rim goes in front of the plinth.
Node basinBack();
Node basinFront();
Node plinthBody();
enum class Crust { Whole, Cracked, Clean };
/// The plinth's face, with the sockets showing once it is clean.
Node plinthFace(Crust crust);
/// Where the sockets lie on the stage, in the order of the slot marks.
Point socketOnStage(int index);
/// A medallion set in its socket: the slot mark.
Node medallionInSocket(int index);
/// The water-carrier and its drum, turned by some degrees; a quarter turn opens the recess.
Node waterCarrier(double degrees);
Node selectorKey();
Node silverMirror();
/// On the stage, where the recess shows the key and the mirror.
Point recessOnStage();
Node wireBrush();
Point brushOnStage();

// fixtures.cpp
enum class Projector { Bare, Mirror, Lens };
Node projector(Projector state);
Node almanacBox(int stage);
/// The almanac's moon at one of its phases, 1 new to 6 waning, seen face-on round the origin.
Node moonPhase(int phase, double radius, Colour lit, Colour dark);
Rect projectorOnStage();
Rect boxOnStage();

// valley_picture.cpp
/// The projector's slide: the green valley as it was, with the dam, its sluice house and the river. It fills
/// `area`, stretched to it; the court wall shows it whole and the beam head's tiles each show a fragment.
Node valleyPicture(Rect area);
/// The ninth of `area` that the beam-head tile at `frame` (1 to 9) carries, so that the tiles make the
/// picture when they stand as `beamTiles` says. Throws for a frame that no tile shows.
Rect valleyFragment(Rect area, int frame);

// light.cpp
Node roomLight();
/// The water-carrier stands clear of the walls, so it has its own light: warm above the shadow line.
Node statueLight();
Node air();

// close_up.cpp
/// The room's light, and the last sun raking in across the window from the west.
View closeUpView(const Shot& shot);
/// The court about the thing, softened: everything but the fixtures and the plinth face that the player
/// changes.
Node courtBehind(const Shot& shot, double softness);
/// Fine dust turning in the last sun across the window: the room's own motes would swell when enlarged.
Node closeAir(std::string_view name);
/// A rope moulding seen close, along a course already in the close-up's units: round coils lit from the west
/// with dark grooves between them.
Node coiledRope(const std::vector<Point>& course, double thickness, Colour stone, std::string_view seed);
/// The rope mouldings over and under the plinth's carved field, seen close.
Node plinthRopes(const Shot& shot);

} // namespace level2::art::court

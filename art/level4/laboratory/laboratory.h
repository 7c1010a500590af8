// The laboratory (main3): its plan in centimetres, its two lights, its palette and the ring serpent that it
// carves into everything. x runs right from the middle of the room, y up from the floor, z away from the eye.
#pragma once

#include "art/kit/kit.h"
#include "art/kit/sight.h"
#include "art/level_kit/shot.h"
#include "art/level_kit/view.h"

namespace level4::art::laboratory {

using namespace kit;
using namespace level_kit;

inline constexpr Camera camera{.vanishingPoint = {640, 300}, .focalLength = 700, .eyeHeight = 160};

inline constexpr double backWallZ = 900, sideX = 400, springHeight = 330, crownHeight = 520;

// What stands where, as the room and its close-ups see it.
inline constexpr Position stillFoot{0, 0, 520};
inline constexpr double furnaceHalf = 70, furnaceHeight = 72, panRadius = 58, panHeight = 22;
inline constexpr double domeHeight = 66, domeRadius = 38, tapX = 84, tapHeight = 50;
inline constexpr double bookcaseLeft = -392, bookcaseRight = -292, bookcaseHeight = 290;
inline constexpr double doorLeft = -252, doorRight = -156, doorHeight = 214;
inline constexpr double windowLeft = 110, windowRight = 250, windowSill = 104, windowTop = 300;
inline constexpr double vaultLeft = 282, vaultRight = 382, vaultHeight = 212;
inline constexpr Position nail{sideX - 2, 284, 800};
/// The stone kingfisher's perch stands on the window sill, at its right end.
inline constexpr Position perchFoot{228, windowSill, backWallZ - 14};
inline constexpr double perchHeight = windowSill + 20, birdScale = 2.1;
inline constexpr Position shelfFoot{-330, 0, 450};
inline constexpr double shelfWidth = 126, shelfHeight = 196;
inline constexpr double shelfBoards[] = {6, 62, 118, 174};
inline constexpr Position benchFoot{110, 0, 390};
inline constexpr double benchWidth = 200, benchHeight = 84, benchDepth = 60;
inline constexpr Position cabinetFoot{210, benchHeight, 402};
inline constexpr double cabinetWidth = 72, cabinetHeight = 92;

// Verdigris copper, soot black, parchment ochre, lamp green, and the furnace's orange.
inline constexpr Colour copper = "#b46a3c", verdigris = "#4f9a86", soot = "#2a2624", ochre = "#c8a060";
inline constexpr Colour lampGreen = "#7ae0a0", fireOrange = "#ff8a30", vaultStone = "#8a8478";
// Brass painted towards orange, so that it still reads gold under the lamps' green.
inline constexpr Colour brass = "#e8922c", brassLight = "#fff0a8", brassShade = "#6a3a12";
inline constexpr Colour darkOak = "#5a3a24", leadGrey = "#4a4e52", ironBlack = "#34363a";

/// How the pan looks after each ingredient: 0 empty, then one colour for each of the eight.
Colour brewColour(int ingredients);

// motif.cpp
/// The serpent biting its tail, round the origin, `radius` units to the middle of its body.
Node ringSerpent(double radius, Colour colour, double thickness);
/// The same, cast in relief on metal or cut in stone.
Node serpentRelief(double radius, Colour colour, double thickness);
/// Laid flat on the floor about a point, as a brass inlay.
Node serpentInlay(Position middle, double radius);

// shell.cpp: the vaulted room, back to front
Node vault();
Node backWall();
Node floor();
Node lamps(bool glassOnly);
Node herbs();
/// Close in the left corner, in front of everything.
Node foreground();
Node doorway();
/// Everything of the room that never changes, back to front.
Node roomPaint();

// fixtures.cpp
Node bookcase(int stage, double doorSlide = 0);
Node shelves();
/// Boards of glassware along the end wall above the still.
Node wallShelves();
Node bench();
/// The apothecary cabinet on the bench: shutter down (0) to rolled up (1), the drawer out by `drawer`.
Node apothecary(double shutter, double drawer);
Node vaultDoor(double degrees);
Node furnace();
/// The still, its pan filled with `ingredients` of the eight, boiling by a share.
Node still(int ingredients, double boil = 0);
Node perch();
/// The stone kingfisher, coloured by a share from stone grey to alive.
Node kingfisher(double alive, bool feather);
Node sillDish();
Node pearl();
Node crank();
/// The hook the crank hangs on, where it hangs.
Node crankHook();
Node puzzleBox();
Node barkJar();
/// The curl of bark that sticks out of the jar, where the jar stands.
Node barkCurl();
Node foldedCard();
Node flask(double fill);
/// Vessels in brass for the apothecary's dials and the card: 1 round flask to 8 mortar, round the origin,
/// about 40 units tall.
Node vessel(int kind, Colour colour);
/// The brass knob with its screw shank, lying level, about 30 units long.
Node knob();
/// The recipe book standing on its shelf, face-on, about 40 units tall.
Node recipeBook();

/// Where the fixtures land on the stage.
Rect onStage(Position corner, double width, double height);
Rect bookcaseOnStage();
Rect doorwayOnStage();
Rect vaultDoorOnStage();
Rect windowOnStage();
Rect stillOnStage();
Rect cabinetOnStage();
/// The middle of its front, behind the shutter.
Rect cabinetOpening();
Point panOnStage();
Point beakOnStage();
/// The middle of the stone bird, where a press finds him.
Point birdOnStage();
Point flaskOnStage();
Point jarOnStage();
Point cardOnStage();
Point boxOnStage();
Point dishOnStage();
Point pearlOnStage();
Point knobOnStage();
Point bookOnStage();
Point crankOnStage();

// light.cpp
Node roomLight();
Node air();
Node furnaceFire(double flicker = 0);

// close_up.cpp
View closeUpView(const Shot& shot);
/// For a thing low on the shelves, close above the furnace: its glow warms the thing's lower half.
View closeUpViewLow(const Shot& shot);
/// The room behind the thing, softened.
Node roomBehind(const Shot& shot, double softness);
Node closeAir(std::string_view name);
/// The room's area that a close-up shows at `onScreen`: where to draw a thing that must press there.
Rect inRoom(Rect onScreen, const Shot& shot);
/// A close-up that only offers one thing to take.
Symbol pickUpPanel(int number, const Shot& shot, const Node& subject, const Node& thing, Rect touch,
                   int item);

} // namespace level4::art::laboratory

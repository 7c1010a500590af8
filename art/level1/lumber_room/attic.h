// The lumber room's floor plan, in centimetres, and what the room and its close-ups share.
#pragma once

#include "art/kit/sight.h"
#include "art/level1/house/craft.h"
#include "art/level1/house/decay.h"
#include "art/level1/house/things.h"
#include "art/level1/props.h"
#include "art/level_kit/movement.h"

namespace level1::art::attic {

using namespace house;
using namespace level_kit;

inline constexpr Sight roomSight{{.vanishingPoint = {640, 330}, .focalLength = 675, .eyeHeight = 150}};

inline constexpr double halfWidth = 400, eaves = 115, ridge = 480, gable = 520;
inline constexpr Box chimney{62, 184, 0, ridge, 490, gable};

// A foot is the middle of a piece's lower front edge.
inline constexpr Position windowCentre{-52, 258, gable};
inline constexpr Position lanternFoot{-166, 182, 400};
inline constexpr Position benchFoot{-238, 0, 425};
inline constexpr Position bureauFoot{-84, 0, 450};
inline constexpr Position clockFoot{123, 208, 474};
inline constexpr Position safeFoot{238, 0, 410};

inline constexpr Colour timber = "#7c5636", gilt = "#dcab48";
inline constexpr Colour lanternGlow = "#ffb050", moonGlow = "#9cd0f4", boxGlow = "#a868ff";

/// The dark under a piece of furniture, from its foot.
Node shadowUnder(const Sight& piece, double width, double depth);

// shell.cpp
/// The left-hand (-1) or right-hand (1) slope, drawn in (z, boards up from the eaves).
Plane roofPlane(const Sight& sight, double side);
/// Floor, gable, chimney and roof.
Node shell(const Sight& sight);
/// The posts and the collar beam that stand before everything.
Node truss(const Sight& sight);

// window.cpp
Node windowSurround(const Sight& sight);
/// Emitters.
Node nightSky(const Sight& sight);
Node roofHole();
Node moonlitPatch();
Node moonbeams();

// light.cpp
Node roomLight();
/// An emitter, standing on the origin.
Node lantern();

/// Where a close-up's lights fall on the stage.
struct Lighting {
    Point lantern;
    double lanternStrength;
    Point moon;
    double moonStrength;
    /// Where the eye should go.
    Point focus;
};
View closeUpView(Lighting lighting);
Node closeUpAir(Lighting lighting);
/// The far end of the attic, for behind a close-up's subject.
Node surroundings(const Sight& sight, double softness);

// furniture.cpp and curios.cpp: face-on, standing on the origin
Node chair(Colour wood, Colour seat);
Node framedPicture(Radii half, const Node& painting);
Node seascape();
Node silhouettePortrait();
Node rolledCarpet(double length, Colour colour);
Node hatBox(Radii size, Colour colour);
Node barrel();
Node shroudedMirror();
Node spinningWheel();
Node rockingHorse();
Node teddyBear();
Node birdcage();
Node cello();
Node gramophone();
Node modelShip();
Node demijohn();
/// Hangs from the origin.
Node driedBunch(Random& random, Colour colour);

// heaps.cpp
Node heaps(const Sight& sight);
Node rug();
Node litter(const Sight& sight);
Node hangings();
Node foreground();

// boxes.cpp
/// One of the four boxes, standing on the middle of its base.
Node storedBox(const Sight& sight, Item box, Position base, double turn = 0);
/// Its width, height and depth.
Position sizeOf(Item box);
Node workbench(const Sight& sight);
struct Stored {
    const char* name;
    Item box;
    /// From the bench's foot.
    Position base;
    double turn;
};
inline constexpr Stored storedBoxes[] = {{"obj17c", LargeBox, {-29, 0, 14}, 0},
                                         {"obj17a", SmallBox, {54, 0, 2}, 10},
                                         {"obj17b", MiddleBox, {-44, 82, 30}, -4},
                                         {"obj17", TinyBox, {26, 82, 18}, 14}};
Node boxAtBench(const Sight& sight, const Stored& stored);

// steps.cpp
Symbol boxSteps(const View& view);

// The pieces that open, as the room shows them.
enum class State { Shut, Ajar, Open, Emptied };
/// The four boxes as the player stacks them into steps below the clock.
Node stackedBoxes();
Node clockFromAfar(State state);
Node bureauFromAfar(State state);
Node safeFromAfar(State state);

} // namespace level1::art::attic

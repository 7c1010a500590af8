// Level 3's items as the inventory, the pick-up flight and the close-ups show them. Each fills a 100-unit
// cell round the origin, at a three-quarter angle, lit from the upper left. The rooms and views that show
// an item in place call the same drawing, scaled to their view.
#pragma once

#include "art/kit/kit.h"

namespace level3::art::items {

inline constexpr int itemCount = 26;
/// The inventory slot shows nothing on this frame.
inline constexpr int emptyFrame = 35;

/// Items 5 (a pebble) and 8 (a dry leaf) are never given, and have no picture.
constexpr bool isGiven(int number) {
    return number >= 1 && number <= itemCount && number != 5 && number != 8;
}

/// The drawing of item 1 to `itemCount`, posed in its cell, without the icon's keyline.
kit::Node item(int number);
/// As the strip and the pick-up flight show it; empty for an item never given.
kit::Node icon(int number);

// Each lies level, its length along x, lit from above; `item` turns the long ones into the cell.
kit::Node pole();
kit::Node riverStone();
kit::Node boneShard();
kit::Node stoneBeetle();
kit::Node clayBowl();
kit::Node stoneLizard();
kit::Node vineCoil();
kit::Node spadeBlade();
/// Face down, as it is found: its plain back and a painted edge.
kit::Node clayTablet();
/// Face up, as its close-up shows it: the six weapons of the armoury's wall in their order.
kit::Node tabletFace();
kit::Node foldedCloth();
kit::Node thornFruit();
kit::Node stoneCasket();
kit::Node doorRing();
kit::Node smoothBranch();
kit::Node armouryKey();
kit::Node spade();
kit::Node spear();
kit::Node roundShield();
kit::Node shortSword();
kit::Node recurvedBow();
kit::Node quiver();
kit::Node handAxe();
kit::Node seal();
kit::Node bowlOfJuice();

/// The weapon painted in a column of the armoury's wall, 1 to 6: bow, short sword, round shield, spear,
/// quiver, hand axe. Upright, its middle at the origin, about 100 units tall.
kit::Node weaponUpright(int column);
/// The same weapon as a brush paints it, flat and outlined, on the tablet and the armoury's wall: upright,
/// about 24 units wide and 100 tall round the origin, its upper half above it.
kit::Node paintedWeapon(int column);

} // namespace level3::art::items

// The safe, in centimetres from the middle of its door.
#pragma once

#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {

inline constexpr Position safeMiddle{safeFoot.x, 59, safeFoot.z};
inline constexpr Rect safeDoorArea{-39, -42, 78, 84}, vault{-35, -38, 70, 76};
inline constexpr Point wheelPlace{-29.4, 2};
inline constexpr double safeOpen = 116;

// safe.cpp
/// With its vault bare.
Node safeBody(const Sight& safe);
/// Without its wheel and keys.
Node safeDoorFace();
Node safeWheel();
/// With everything on it, and the wheel turned.
Node swungSafeDoor(const Sight& safe, double degrees);
Node innerDoor(bool lampsLit);
Node boxInVault(const Sight& safe);

// keypad.cpp
inline constexpr Rect keypadArea{-19.4, -33, 38.8, 66}, display{-15.4, -30, 30.8, 10.6};
inline constexpr int keyCount = 12;
/// Keys are counted from 0, row by row.
Point keyPlace(int key);
std::string keyName(int key);
Node typewriterKey(int key, bool pressed);
Node keypadBed();
Node restingKeys();
/// What the display shows once the code is right.
Node codeAccepted();
Node keypadCover();

} // namespace level1::art::attic

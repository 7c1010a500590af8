// The shots of the two cut scenes. Each places the labels of the sounds that belong to its action.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

// The intro
void driveOut(Shot& shot);
void arrive(Shot& shot);
void enterHall(Shot& shot);
/// Waits at a2.
void readLetter(Shot& shot);
/// Waits at a3.
void warmNote(Shot& shot);

// The ending
void driveHome(Shot& shot);
void carryBoxIn(Shot& shot);
void dropBox(Shot& shot);
void openPortal(Shot& shot);
void rockCradle(Shot& shot);
void leaveCatStaring(Shot& shot);

} // namespace level1::art::cut_scenes

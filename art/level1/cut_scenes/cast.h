// Who and what appears in more than one shot. All stand on their origin and are measured in centimetres.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

inline constexpr Colour silhouette = "#080a16";

// van.cpp
/// A spoon-backed chair from the front, 92 tall: the sign of the restorer's trade.
Node chairOutline(Colour colour);
/// Facing right, with its lamps out and nobody in it.
Node parkedVan();
/// Drives along a course on turning wheels; a negative scaleX faces it left.
void addVan(Shot& shot, const Motion& course, const std::function<double(int frame)>& rolled,
            const std::function<double(int frame)>& lamps);

// restorer.cpp
inline constexpr int walkingPoses = 10;
/// Which of the poses a walker has reached, some frames after setting off.
int stride(int frames);
Node hatInProfile();
/// Walking towards the eye or away from it, lantern in hand.
std::vector<Picture> walkWithLantern(double detail);
inline constexpr Point carriedLantern{40, -70};
/// Walking to the right, with the arms held out for the box or hanging.
std::vector<Picture> walkInProfile(bool carrying, double detail);
Picture standingWithBox(double detail);
inline constexpr Point carriedBox{38, -104};

// glove.cpp, in drawing units
/// A gloved hand that holds a sheet by its right edge, with the thumb on the origin and the arm at an angle.
Node held(const Node& sheet, double armDegrees);

// cat.cpp, in drawing units
/// It sits 330 tall and looks down to its left, blinks, and opens its mouth at the frame given.
void addCat(Shot& shot, Point seat, int mews);

} // namespace level1::art::cut_scenes

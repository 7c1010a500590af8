// The restorer's workshop, in centimetres. Any camera may look at it.
#pragma once

#include "art/level1/cut_scenes/shot.h"

namespace level1::art::cut_scenes {

inline constexpr Box workTable{.left = -62, .right = 58, .bottom = 74, .top = 80, .front = 305, .back = 372};
inline constexpr Position workLamp{.x = -4, .y = 205, .z = 338};
/// Where the box comes to lie.
inline constexpr Position landing{.x = 132, .z = 322};

/// In daylight colours.
Node workshop(const Camera& camera);
/// Roofs and sky through the window: an emitter.
Node workshopWindow(const Camera& camera);
/// The window's panes, thrown on the floor by the moon.
Node moonOnFloor(const Camera& camera, Colour light);

// workshop_tools.cpp; each stands or hangs at its origin.
Node toolBoard(Random& random);
Node shelfOfJars(Random& random);
Node joinersBench(Random& random);

Node shaving(Random& random);
Node toolTote(Random& random);
Node leaningTimber(Random& random);

// workshop_jobs.cpp: what waits to be mended.
Node upholsteredChair(Colour cover);
Node chestOfDrawers(Random& random, const Camera& camera);
Node stackedPictures();
Node wallClock(Random& random);

} // namespace level1::art::cut_scenes

// Level 2's items as the inventory, the pick-up flight and the close-ups show them. Each fills a 100-unit
// cell round the origin, lies at a three-quarter angle and is lit from the upper left. The rooms that show an
// item in place call the same drawing, scaled to their view.
#pragma once

#include "art/kit/kit.h"

namespace level2::art::items {

inline constexpr int itemCount = 38;
/// Never given: the inventory slot shows nothing on this frame.
inline constexpr int emptyItem = 35;

/// The drawing of item 1 to `itemCount`, without the icon's keyline.
kit::Node item(int number);
/// As the strip and the pick-up flight show it.
kit::Node icon(int number);

// The ones that the rooms place by name.
kit::Node tommyBar();
kit::Node boxSpanner();
kit::Node cartridgeFuse();
kit::Node lampTin();
kit::Node documentTube();
kit::Node crankHandle();
kit::Node tapeRoll();
kit::Node logbook();
kit::Node wireBrush();
kit::Node selectorKey();
/// Medallions 1 to 5: heron, frog, carp, otter, dragonfly, the order of the court's creatures.
kit::Node medallion(int creature);
kit::Node mirrorSegment(int notch);
/// A segment's outline face-on, 64 units square round the origin, its notch (1 to 4) cut from the top right.
kit::Path segmentOutline(int notch);
kit::Node lens();
kit::Node silverMirror();
kit::Node lockerKey();

} // namespace level2::art::items

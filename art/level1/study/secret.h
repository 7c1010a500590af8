// The secret of the bookcase, layer behind layer, in centimetres from the middle of its bay.
#pragma once

#include "art/level1/study/study.h"

#include <array>

namespace level1::art::study {

inline constexpr Rect bay{-58, -38, 116, 76};
/// The upper compartment holds the books and then the key; the lower one the tiles and then the clockwork.
inline constexpr Rect niche{-56, -38, 112, 35}, recess{-51, 8.5, 102, 27.5};

struct Gap {
    Item book;
    double x;
};
inline constexpr std::array gaps{Gap{SunBook, -33}, Gap{StarBook, 0}, Gap{MoonBook, 33}};

// secret_cabinet.cpp
/// The left-hand (-1) or right-hand (1) half.
Node cover(double side);
/// What never moves: the velvet niche, the marked rail and the bed of the clockwork.
Node cabinet();
/// A false row with three gaps.
Node falseBooks();
Node bookInGap(const Gap& gap);
Node fullShelf();
Node tileShutter();
Node keyOnVelvet();

// secret_tiles.cpp
inline constexpr int tileCount = 5;
inline constexpr std::array tilesAsFound{1, 2, 3, 4, 5};
/// Pale, so that the red glow of a chosen tile shows against it.
inline constexpr Colour tileBed = "#c8b088";
inline constexpr Rect tileArea{-10, -13, 20, 26};
/// The tile that shows a face (from 1), round the origin.
Node tile(int face);
/// The middle of a place (from 0) in the row.
Point tilePlace(int place);
/// The five tiles in their places, showing these faces.
Node tileRow(const std::array<int, tileCount>& faces);

// secret_clockwork.cpp
struct Gear {
    Point centre;
    int teeth;
    /// How far it goes round when the key is turned.
    double degrees;
};
inline constexpr std::array gears{Gear{{-41, 20}, 18, 150}, Gear{{-28.4, 27.6}, 12, -225},
                                  Gear{{-4.6, 16}, 11, 245}, Gear{{3.4, 26.4}, 16, -170}};
inline constexpr Point socketPlace{-17, 21};
inline constexpr Rect togglePlate{11, 10.5, 38, 23.5};
Node gear(const Gear& wheel);
Node socket();
Node toggles(bool solved);
Node toggleShutter();

enum class Secret { Shut, Open, Filled, Mended, Unlocked, Emptied };
/// From the foot of the bookcase.
Node secretFromAfar(Secret state);

} // namespace level1::art::study

// Small things found all over the house. Each stands on its origin and is measured in centimetres.
#pragma once

#include "art/kit/kit.h"

namespace level1::art::house {

using namespace kit;

Colour bookColour(Random& random);

/// Greys a thing that only dresses a room and flattens its contrast, so that it stays quieter than what can
/// be used.
Filter hushed(double strength = .6);

struct Book {
    double thickness, height;
    Colour colour;
};

/// A shelved book; the origin is its lower left corner.
Node bookSpine(Random& random, Book book);

struct Span {
    double from, to;
};

/// Upright books in matching sets of one to three, filling the span exactly.
Node rowOfBooks(Random& random, Span span);

Node unlitCandle(double height);

/// Lines of a joined hand that nobody can read, `leading` apart.
Path handwriting(Random& random, Rect area, double leading);
/// A letter of 21 by 28 round the origin, with its shadow.
Node writtenSheet(Random& random);

/// A slotted head of radius 1 round the origin.
Node screw(Random& random, Colour colour);

} // namespace level1::art::house

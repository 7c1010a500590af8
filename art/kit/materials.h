// Shading, joinery, lathe work, surface texture and wear. All of it is lit from the upper left.
#pragma once

#include "art/kit/camera.h"
#include "art/kit/random.h"

namespace kit {

// ---- Shading

Paint face(Colour colour);
/// A cylinder; the direction runs across it.
Paint tube(Colour colour, Point direction = rightwards);
Paint metal(Colour colour = brass, Point direction = rightwards);
Paint ball(Colour colour);

/// A filled outline with the thin ink edge that all scenery has.
Node shape(const Path& outline, const Paint& paint, double edge = .7);

// ---- Joinery

/// A flat slab whose top and left edges catch the light.
Node block(Rect area, Colour colour, double edge = .7);

/// A sunken panel with a raised field.
Node panel(Rect area, Colour colour, double bevel = 3, const Plane& surface = {});

struct Course {
    double height, overhang;
};

/// Rounded courses, listed from the top down, and the shadow beneath them.
Node moulding(Point topLeft, double width, std::initializer_list<Course> courses, Colour colour);

// ---- Lathe work

struct Girth {
    double radius, height;
};

/// Listed from the bottom up.
using Profile = std::initializer_list<Girth>;

/// A small round thing: a leg, a bottle, a candlestick.
Node turned(Profile profile, const Paint& paint);

/// A large polished one, whose reflections bend with its profile.
Node spun(Profile profile, Colour colour, int bands = 28);

// ---- Texture

struct Grain {
    Radii frequency;
    double strength = .4;
    int octaves = 3;
};

Filter grain(Grain settings);
Filter uprightWood();
Filter lyingWood();

struct Relief {
    double softness = 1.5;
    double depth = 3;
    double shine = .9;
};

/// Turns a flat silhouette into cast metal, wax or carving.
Filter relief(Relief settings);

/// Close-up wood: long wandering lines that bend round a knot.
Node figure(Random& random, Rect area, int lineCount, const Plane& surface = {});

// ---- Wear

struct Scuffs {
    int count;
    double length;
    double width = .6;
};

Node scuffs(Random& random, Rect area, Scuffs settings);

/// Roughens a polygon at several scales: torn paper, fallen plaster.
Path ragged(Random& random, std::vector<Point> corners);

} // namespace kit

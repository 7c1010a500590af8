// The hall's watchful eyes, cut along the door's lintel, the plinths and the altar's cornice, and the beasts
// carved on the wall behind the door.
#include "art/kit/document.h"
#include "art/level3/hall/hall.h"

#include <cmath>
#include <fmt/format.h>
#include <string>

namespace level3::art::hall {

Filter carved(double depth, double softness) {
    // The hall is lit from the floor the sun strikes, so cuts catch their light on the upper lip.
    constexpr const char* bounce = R"(<feDistantLight azimuth="100" elevation="38"/>)";
    return defineFilter(fmt::format(R"(<feGaussianBlur in="SourceAlpha" stdDeviation="{0:g}" result="height"/>
        <feDiffuseLighting in="height" surfaceScale="{1:g}" diffuseConstant="1.25">{2}</feDiffuseLighting>
        <feComposite in2="SourceGraphic" operator="arithmetic" k1="1" result="shaded"/>
        <feSpecularLighting in="height" surfaceScale="{1:g}" specularConstant=".35" specularExponent="18"
            lighting-color="#ffe2c0">{2}</feSpecularLighting>
        <feComposite in2="shaded" operator="arithmetic" k2="1" k3="1"/>
        <feComposite in2="SourceAlpha" operator="in"/>)",
                                    softness, depth, bounce),
                        .15);
}

namespace {

/// An almond of half-width `w` and half-height `h` round the origin.
Path almondOf(double w, double h) {
    return Path(Point{-w, 0})
        .curveTo({-w * .45, -h * 1.5}, {w * .45, -h * 1.5}, {w, 0})
        .curveTo({w * .45, h * 1.3}, {-w * .45, h * 1.3}, {-w, 0})
        .close();
}

/// A crescent between two arcs over the same ends, the lower arc `thick` below the upper.
Path crescent(double w, double rise, double thick, double y) {
    return Path(Point{-w, y})
        .curveTo({-w * .45, y - rise}, {w * .45, y - rise}, {w, y})
        .curveTo({w * .45, y - rise + thick}, {-w * .45, y - rise + thick}, {-w, y})
        .close();
}

/// Chips knocked out of the carving's edges and a worn patch, each eye its own.
Node wearOf(int seed, double w, double h, Colour stoneColour) {
    if (seed <= 0)
        return {};
    Random random("eye wear " + std::to_string(seed));
    Node wear;
    for (int i = 0; i < 3; ++i) {
        const Point at{random.spread(w * 1.1), random.chance(.5) ? -h * random.between(1.1, 1.9) : h * 1.05};
        const double size = random.between(.06, .14) * w;
        wear += fill(polygon({at, at + Point{size, random.spread(size * .4)},
                              at + Point{size * random.between(.2, .8), size * random.between(.5, 1)}}),
                     tone(stoneColour, random.chance(.5) ? -.45 : .3))
                    .opacity(.8);
    }
    // Centuries of hands and weather have softened one side.
    wear += glow({random.spread(w * .7), -h * random.between(.2, 1)}, {w * .35, h * .8},
                 tone(stoneColour, .08), .5);
    return wear;
}

} // namespace

Node carvedEye(double width, Colour stoneColour, double open, int wear) {
    const double w = width / 2, h = width * .26;
    const Path almond = almondOf(w, h), bed = almondOf(w * 1.16, h * 1.32);
    const double lidLow = -h * 1.1 + 2.1 * h * (1 - open);
    const Path lid = Path(Point{-w * 1.02, 0})
                         .curveTo({-w * .45, -h * 1.55}, {w * .45, -h * 1.55}, {w * 1.02, 0})
                         .curveTo({w * .5, lidLow}, {-w * .5, lidLow}, {-w * 1.02, 0})
                         .close();
    const Colour deep = tone(stoneColour, -.68), ballColour = mix(tone(stoneColour, .16), boneWhite, .4);
    Node eye{
        // The recess is sunk deep into the block: its upper wall takes the light thrown up from the floor,
        // its lower wall lies in shadow.
        fill(bed,
             linear({{0, tone(stoneColour, .3)}, {.3, tone(stoneColour, -.25)}, {.75, deep}, {1, deep}})),
        // The ball stands proud inside it, lit from beneath.
        fill(almond, radial({{0, ballColour}, {.55, tone(stoneColour, .05)}, {1, tone(stoneColour, -.5)}},
                            {.centre = {.5, .78}, .radius = .62})),
    };
    if (open > .05) {
        // The pupil is drilled: a dark hole whose upper inner edge catches the light.
        const double r = h * .64;
        eye += dot({0, .1 * h}, r,
                   radial({{0, "#0c0504"}, {.72, tone(deep, -.4)}, {1, tone(stoneColour, -.2)}},
                          {.centre = {.5, .62}}));
        eye += line(Path(Point{-r * .7, .1 * h - r * .7})
                        .curveTo({0, .1 * h - r * 1.05}, {r * .7, .1 * h - r * .7}),
                    tone(stoneColour, .25), width * .02)
                   .opacity(.8);
    }
    // The upper lid, a thick raised band whose underside is lit, and the lower lid's thin ridge.
    eye += fill(lid, linear({{0, tone(stoneColour, -.3)}, {.55, stoneColour}, {1, tone(stoneColour, .3)}}));
    eye += line(Path(Point{-w * 1.02, 0}).curveTo({-w * .5, lidLow}, {w * .5, lidLow}, {w * 1.02, 0}),
                tone(stoneColour, .4), width * .02);
    eye += fill(Path(Point{-w * 1.04, h * .05})
                    .curveTo({-w * .45, h * 1.36}, {w * .45, h * 1.36}, {w * 1.04, h * .05})
                    .curveTo({w * .45, h * 1.7}, {-w * .45, h * 1.7}, {-w * 1.04, h * .05})
                    .close(),
                linear({{0, tone(stoneColour, -.4)}, {1, tone(stoneColour, .22)}}));
    // The brow above, a heavy ridge, dark on top where the light from below does not reach.
    eye += fill(
        crescent(w * 1.14, h * 2.1, h * .42, -h * .45),
        linear({{0, tone(stoneColour, -.4)}, {.6, tone(stoneColour, .02)}, {1, tone(stoneColour, .34)}}));
    // The corners are drilled sharp.
    eye += dot({-w * 1.06, 0}, width * .04, deep);
    eye += dot({w * 1.06, 0}, width * .04, deep);
    eye += wearOf(wear, w, h, stoneColour);
    return eye;
}

Node eyeBand(Rect band, Colour stoneColour, double open) {
    const double eyeWidth = band.height * 1.5, pitch = eyeWidth * 1.55;
    const int count = std::max(1, int(band.width / pitch));
    const double start = band.x + (band.width - (count - 1) * pitch) / 2;
    Node eyes;
    for (int i = 0; i < count; ++i) {
        const double x = start + i * pitch;
        // Each eye was cut by hand: a little larger or smaller, a little higher or lower, and worn its own
        // way.
        const double size = 1 + .05 * std::sin(i * 2.3 + band.x * .1),
                     rise = .05 * std::cos(i * 1.7 + band.y);
        eyes += carvedEye(eyeWidth * size, stoneColour, open, i + 1 + int(band.width))
                    .at(x, band.y + band.height * (.55 + rise));
        // A drilled stop between each pair of eyes.
        if (i + 1 < count)
            eyes +=
                dot({x + pitch / 2, band.y + band.height * .55}, band.height * .09, tone(stoneColour, -.5));
    }
    return {
        rect(band, linear({{0, tone(stoneColour, -.2)}, {.3, stoneColour}, {1, tone(stoneColour, .12)}})),
        // The band is sunk into the course: a shadowed upper edge, a lit lower one.
        line(segment(band.point(0, 0), band.point(1, 0)), tone(stoneColour, -.6), band.height * .09),
        line(segment(band.point(0, 1), band.point(1, 1)), tone(stoneColour, .35), band.height * .06),
        eyes,
    };
}

namespace {

Node body(Point centre, Radii radii, Colour c) {
    return oval(centre, radii, c);
}

Node legs(std::initializer_list<double> xs, double top, double bottom, Colour c, double width = 2.6) {
    Node drawn;
    for (double x : xs)
        drawn += line(segment({x, top}, {x + .8, bottom}), c, width);
    return drawn;
}

Node deer(Colour c, bool doe) {
    Node drawn{body({-1, 2}, {11, 6}, c), legs({-9, -5, 5, 9}, 5, 17, c),
               line(Path("M8 -1 C11 -6 12 -9 13 -12"), c, 4.5), oval({15, -13}, {4.2, 2.8}, c),
               fill(Path("M-12 0 L-15 -3 L-12 -2Z"), c)};
    if (doe)
        drawn += Node{fill(Path("M12 -15 L10 -21 L14 -16Z"), c), fill(Path("M14 -15 L15 -21 L16 -15Z"), c)};
    return drawn;
}

Node antlers(Colour c, bool branching) {
    if (!branching)
        return {line(Path("M13 -15 L12 -22"), c, 1.6), line(Path("M16 -15 L18 -21"), c, 1.6)};
    return {line(Path("M13 -15 C10 -20 9 -24 6 -28"), c, 1.6),
            line(Path("M11 -20 L6 -21"), c, 1.4),
            line(Path("M9 -24 L10 -29"), c, 1.4),
            line(Path("M16 -15 C19 -20 20 -24 23 -28"), c, 1.6),
            line(Path("M18 -20 L23 -20"), c, 1.4),
            line(Path("M20 -24 L19 -29"), c, 1.4)};
}

Node boar(Colour c, bool tusks) {
    Node drawn{fill(Path("M-16 6 C-17 -6 -6 -10 4 -9 C10 -8 14 -4 18 0 L20 4 C16 6 12 8 6 8 L-10 9Z"), c),
               fill(Path("M-8 -9 L-6 -13 L-2 -9 L2 -12 L4 -8Z"), c), legs({-11, -6, 6, 10}, 6, 16, c, 3),
               fill(Path("M12 -6 L14 -11 L16 -5Z"), c)};
    if (tusks)
        drawn += Node{line(Path("M17 3 C19 0 19 -3 17 -5"), c, 1.6),
                      line(Path("M14 4 C16 1 16 -2 14 -4"), c, 1.3)};
    return drawn;
}

Node owl(Colour c, bool spread) {
    Node drawn{oval({0, 2}, {8, 12}, c), oval({0, -11}, {7, 6}, c), fill(Path("M-6 -15 L-7 -21 L-3 -16Z"), c),
               fill(Path("M6 -15 L7 -21 L3 -16Z"), c), legs({-3, 3}, 12, 17, c, 2)};
    if (spread)
        drawn += Node{
            fill(Path("M-6 -6 C-14 -12 -20 -10 -22 -4 L-19 -3 L-21 2 L-17 2 L-18 7 C-12 6 -8 4 -5 6Z"), c),
            fill(Path("M6 -6 C14 -12 20 -10 22 -4 L19 -3 L21 2 L17 2 L18 7 C12 6 8 4 5 6Z"), c)};
    else
        drawn += Node{fill(Path("M-8 -4 C-11 2 -10 10 -6 14 L-5 2Z"), c),
                      fill(Path("M8 -4 C11 2 10 10 6 14 L5 2Z"), c)};
    return drawn;
}

} // namespace

Node beastCarving(int tile, Colour c) {
    switch (tile) {
    case 1:
        return owl(c, false);
    case 6:
    case 14:
        return owl(c, true);
    case 2:
    case 9:
        return Node{deer(c, false), antlers(c, true)};
    case 7:
        return Node{deer(c, false), antlers(c, false)};
    case 13:
        return deer(c, true);
    case 4:
        return boar(c, false);
    case 8:
    case 10:
        return boar(c, true);
    case 5:
    case 12: {
        Path coil(Point{0, 0});
        for (double turn = 0; turn <= 720; turn += 30) {
            const double r = 2 + turn / 720 * 13;
            coil.lineTo(polar({r}, turn));
        }
        return {line(coil, c, 3.6), oval(polar({15.5}, 735) + Point{2, 1}, {4, 3}, c)};
    }
    case 11:
        return {line(Path("M-20 2 C-14 -4 -8 6 -2 0 C4 -6 10 4 16 -1"), c, 3.6), oval({18, -2}, {4, 3}, c)};
    case 3:
        return {
            oval({0, 0}, {4, 7}, c), fill(Path("M-3 -6 L-2 -10 L0 -7 L2 -10 L3 -6Z"), c),
            fill(Path("M-3 -3 C-10 -10 -18 -9 -22 -6 C-19 -3 -19 2 -20 5 C-16 3 -14 5 -13 8 C-11 5 -8 5 "
                      "-6 8 C-5 4 -4 3 -3 3Z"),
                 c),
            fill(
                Path(
                    "M3 -3 C10 -10 18 -9 22 -6 C19 -3 19 2 20 5 C16 3 14 5 13 8 C11 5 8 5 6 8 C5 4 4 3 3 3Z"),
                c)};
    case 15:
        return {fill(Path("M-18 8 C-18 -2 -8 -6 4 -5 C12 -4 18 0 21 5 L18 7 L-14 10Z"), c),
                legs({-12, -7, 8, 13}, 7, 14, c, 3), fill(Path("M-20 5 L-23 3 L-19 2Z"), c)};
    case 16:
    default: {
        Path shell(Point{-2, -2});
        for (double turn = 0; turn <= 630; turn += 30)
            shell.lineTo(Point{-2, -2} + polar({1 + turn / 630 * 10}, turn + 90));
        return {fill(Path("M-18 10 C-14 5 6 5 14 7 L20 2 L21 5 L16 10 Z"), c), line(shell, c, 3.2),
                dot({-2, -2}, 9, c).opacity(.5), line(Path("M16 5 L18 -2"), c, 1.2),
                line(Path("M18 5 L22 0"), c, 1.2)};
    }
    }
}

} // namespace level3::art::hall

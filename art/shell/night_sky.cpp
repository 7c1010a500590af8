// The night sky of the menus, and the filters that give outdoor things their moonlit edges.
#include "art/shell/night_sky.h"

#include "art/kit/document.h"

#include <algorithm>
#include <fmt/core.h>

namespace menu_art {
namespace {

/// Reaches past the stage, so that filters find paint beyond its edges.
constexpr Rect heavens = stage.inset(-60);

Node stars(Random random) {
    Node field = motes(random, {0, 0, 1280, 430}, {.count = 420, .colour = "#dcecff", .radius = 1.1});
    // The glints are four-pointed stars laid over the fine dust, kept to the upper part of the
    // sky.
    for (int index = 0; index < 16; ++index) {
        const Point place = random.within({20, 10, 1240, 300});
        const Node glint{glow({}, {7}, moonlight, .5),
                         fill("M0 -5 L.7 -.7 L5 0 L.7 .7 L0 5 L-.7 .7 L-5 0 L-.7 -.7Z", white)};
        field += glint.scaled(random.between(.4, .9)).at(place);
    }
    return field;
}

/// 100 units in radius.
Node fullMoon(Random random) {
    const Node seas{
        oval({-30, -38}, {32, 24}, "#8fb0c8"), oval({18, -44}, {20, 18}, "#8fb0c8"),
        oval({42, -12}, {24, 22}, "#86a8c2"),  oval({-58, 2}, {22, 36}, "#95b5cb"),
        oval({-22, 34}, {22, 16}, "#9ab9ce"),  oval({64, 22}, {12, 18}, "#95b5cb"),
        oval({70, -38}, {10, 12}, "#8fb0c8"),
    };
    Node craters;
    for (int index = 0; index < 46; ++index) {
        // An even spread of distances crowds the craters towards the middle. Near 96 their glow
        // can pass the rim, which the clipping in the return statement cuts off.
        const double reach = random.between(20, 96);
        const Point place = polar({reach}, random.between(0, 360));
        const double radius = random.between(1.2, 5.5);
        // The white glow is wider and moved by (1, 1), so it shows past the dark one as a pale rim
        // at the lower right.
        craters += Node{glow(place + Point{1, 1}, {radius * 2}, white, .5),
                        glow(place, {radius * 1.5}, "#8aa8c0", .45)};
    }
    // Clear up to .55 of its radius and then deepening. Its centre lies up and to the right, so
    // the lower left edge comes out darkest.
    const Paint limb =
        radial({{.55, "#8db6d6", 0}, {1, "#8db6d6", .45}}, {.centre = {.56, .44}, .radius = .6});
    const Node surface{dot({}, 101, "#f3f8ee"), seas.filtered(billow({22}, 30, 2)).opacity(.55), craters,
                       dot({}, 101, limb)};
    return surface.clipped(ring({}, {100})).filtered(grain({.frequency = {.09, .09}, .strength = .06}));
}

/// A long heap of puffs, thickest in its middle.
Path cloudOutline(Random& random, Rect area) {
    Path puffs;
    // Steps are fractions of the width that amount to 16 units each, so a wider cloud gets more
    // puffs, not larger gaps.
    for (double across : steps(0, 1, 16 / area.width)) {
        // The sine takes degrees: it is 0 at both ends and 1 in the middle.
        const double swell = sine(across * 180);
        // In an area 70 high the end puffs are 5.6 high, and those in the middle lie between 18.2
        // and 44.1.
        const double height = area.height * (.08 + swell * swell * random.between(.18, .55));
        // The centre is raised by at most the puff's own height, so every puff reaches the bottom
        // edge. The horizontal radius is at least 26 against a spacing of 16, which keeps the
        // outline in one piece.
        const Point centre = area.point(across, 1) - Point{0, height * random.between(.3, 1)};
        puffs += ring(centre, {height * 1.5 + 26, height});
    }
    return puffs;
}

/// Thin at the edge that faces the moon, where the light comes through.
Node cloud(Random& random, Rect area, Point moon) {
    const double away = distance(area.centre(), moon);
    // Full light up to 180 units from the moon, .5 at 540, and never less than .14 from about 800
    // on.
    const double shine = std::clamp(1.25 - away / 720, .14, 1.);
    const Point inwards = (area.centre() - moon) * (1 / away);
    // Points away from the moon. The vertical part is forced to a full unit, and a cloud roughly
    // level with the moon counts as below it, so its lining lies along the top.
    const Point depth{inwards.x * .6, inwards.y < -.1 ? -1. : 1.};
    const Colour body = mix("#111a38", "#22406a", shine * .7 + area.y / 1400);
    const Colour lining = mix(body, "#e6f4ff", shine * .85);
    const Path outline = cloudOutline(random, area);
    // Three darker copies slide 4, 11 and 22 units away from the moon. The strip they leave
    // uncovered is the bright lining.
    const Node shade{fill(outline, mix(body, lining, .42)).at(depth * 4),
                     fill(outline, mix(body, lining, .15)).at(depth * 11),
                     fill(outline, body).at(depth * 22)};
    // The shade is softened on its own first, then roughened together with the lining so that both
    // follow the same ragged edge.
    return Node{fill(outline, lining), shade.filtered(blur(3, .3))}.filtered(billow({70, 30}, 44, .7));
}

Node clouds(Random random, Point moon) {
    // The first three banks are fixed to the stage. The other four are placed from the moon and
    // travel with it.
    const Rect banks[] = {
        {-120, 330, 620, 70},
        {330, 350, 520, 60},
        {-120, -10, 520, 50},
        {moon.x - 480, moon.y - 150, 330, 40},
        {moon.x + 70, moon.y - 105, 330, 30},
        {moon.x - 360, moon.y + 55, 340, 60},
        {moon.x - 10, moon.y + 70, 440, 60},
    };
    Node sky;
    for (Rect bank : banks)
        sky += cloud(random, bank, moon).opacity(.88);
    return sky;
}

} // namespace

Node nightSky(Point moon, double moonRadius) {
    const Random random("night sky");
    // Paint order matters: the moon's glow washes out the stars near it, and the slightly
    // transparent clouds pass in front of the disc. The moon is drawn at radius 100, so a radius
    // of 50 scales it by .5.
    return {
        rect(heavens,
             linear({{0, "#070a20"}, {.28, "#111d46"}, {.5, "#21456f"}, {.66, "#4d86a0"}, {1, "#4d86a0"}})),
        glow({180, 430}, {560, 190}, "#8a5a8c", .4),
        stars(random.fork("stars")),
        glow(moon, {moonRadius * 5.2, moonRadius * 4}, "#4f93c4", .7),
        glow(moon, {moonRadius * 2.2}, "#d6f0ff", .95),
        fullMoon(random.fork("moon")).scaled(moonRadius / 100).at(moon),
        clouds(random.fork("clouds"), moon),
    };
}

Filter billow(Radii size, double reach, double softness) {
    // Noise frequency is the inverse of the lump size, so neither size may be zero: 22 gives about
    // .045. The displacement shifts by scale times (channel - .5), so a reach of 44 moves an edge
    // at most 22 either way. It takes the noise from the step before it, so the order must stay.
    return defineFilter(
        fmt::format(R"(<feTurbulence type="fractalNoise" baseFrequency="{:g} {:g}" numOctaves="4" seed="7"/>
        <feDisplacementMap in="SourceGraphic" scale="{:g}" xChannelSelector="R" yChannelSelector="G"/>
        <feGaussianBlur stdDeviation="{:g}"/>)",
                    1 / size.x, 1 / size.y, reach, softness),
        .2);
}

Filter rimLight(Point towardsMoon, double strength) {
    // Shifts the silhouette away from the moon, floods what it no longer covers, and keeps only
    // the flood that lies on the picture. With {1.4, -1.2} the copy moves left and down, which
    // lights the right and top edges.
    return defineFilter(fmt::format(R"(<feOffset in="SourceAlpha" dx="{:g}" dy="{:g}"/>
        <feGaussianBlur stdDeviation=".6" result="inside"/>
        <feFlood flood-color="{}" flood-opacity="{:g}"/>
        <feComposite in2="inside" operator="out"/>
        <feComposite in2="SourceGraphic" operator="atop"/>)",
                                    -towardsMoon.x, -towardsMoon.y, moonlight.hex(), strength),
                        .03);
}

Node mist(Random& random, Rect area, int wisps, double strength) {
    Node streaks;
    for (int index = 0; index < wisps; ++index) {
        // Only the centres are confined to the area; a wisp can reach up to 240 units sideways
        // beyond it.
        const Point centre = random.within(area);
        const Radii size{random.between(90, 240), random.between(9, 26)};
        streaks += glow(centre, size, "#9cc6e0", strength * random.between(.5, 1));
    }
    return streaks;
}

} // namespace menu_art

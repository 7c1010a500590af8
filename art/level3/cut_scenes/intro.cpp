// The intro (zoom2): a mountain road in the rain at dusk, and Mira sheltering at a wayside stone; her hand
// in its hollow as the carved rays light; the rain turning to leaves as she falls through green light; the
// fallen court in the morning mist, where she wakes; and the great gate above the steps, sealed round its
// empty socket.
#include "art/interface/style.h"
#include "art/level1/cut_scenes/shot.h"
#include "art/level2/cut_scenes/sunlight.h"
#include "art/level3/cut_scenes/mira.h"

#include <cmath>

namespace level3::art::cut_scenes {
namespace {

using namespace kit;
using level1::art::cut_scenes::Framing;
using level1::art::cut_scenes::glide;
using level1::art::cut_scenes::ramp;
using level1::art::cut_scenes::Shot;
using level1::art::cut_scenes::standingAt;
using level2::art::cut_scenes::hazeBand;
using level2::art::cut_scenes::sunShafts;
using level2::art::cut_scenes::vignette;

constexpr Colour duskStone = "#5c625e", wetRoad = "#34363e", rainGrey = "#c8d2dc";
constexpr Colour wakeGreen = "#b8f090", deepGreen = "#1e4a2c";
constexpr Colour moss = "#5a7a36", basalt = "#4c5852", mist = "#e6ecea", lichen = "#d0843a";
constexpr Colour slate = "#6c7682", morningGold = "#f0e6a8";

Point heading(double degrees, double length) {
    return {cosine(degrees) * length, sine(degrees) * length};
}

// ---- The wayside stone and its rays

/// The carved fan: straight rays round the hollow, from low on the left over the top to low on the right.
constexpr int rayCount = 11;

double rayAngle(int ray) {
    return 168 + ray * (204.0 / (rayCount - 1));
}

/// One ray as a wedge from the hollow outwards, narrow at the hollow and widening to its end; its origin
/// is at the hollow's middle.
Path rayWedge(double angle, double inner, double outer, double width) {
    const Point along = heading(angle, 1), across{-along.y, along.x};
    const Point in = along * inner, out = along * outer;
    return polygon({in + across * (width * .3), out + across * (width * .5), out + along * (width * .2),
                    out - across * (width * .5), in - across * (width * .3)});
}

/// The grooves cut in the slab: dark inside, with a lit lower lip, and the round hollow at their heart.
Node carvedFan(double inner, double outer, double width) {
    Node grooves;
    for (int ray = 0; ray < rayCount; ++ray) {
        const Path wedge = rayWedge(rayAngle(ray), inner, outer, width);
        grooves += Node{fill(wedge, "#bcc4bc").at(1.5, 2).opacity(.5), fill(wedge, "#262c2a")};
    }
    return {grooves, dot({0, 0}, inner * .82 + 2, "#c0c8c0").at(1.5, 2).opacity(.5),
            dot({0, 0}, inner * .82,
                radial({{0, "#101412"}, {.8, "#222826"}, {1, "#3a423e"}}, {.centre = {.4, .35}}))};
}

/// A standing slab by the road, a little askew, with a flat capstone laid across its top that juts out over
/// the verge as a roof to shelter under. Its foot is on the origin.
Node wayStone(Random& random) {
    const Path slab = "M-74 0 L-70 -120 L-64 -250 L-60 -300 L-10 -306 L66 -310 L72 -200 L78 -90 L84 0Z";
    Node lichenSpots, streaks;
    // Lichen grows in a few rosettes, each a cluster of small flecks.
    for (int patch = 0; patch < 5; ++patch) {
        const Point middle = random.within({-56, -280, 120, 260});
        for (int i = 0; i < 9; ++i)
            lichenSpots +=
                dot(middle + Point{random.spread(10), random.spread(8)}, random.between(1, 2.4), lichen)
                    .opacity(.4);
    }
    for (int i = 0; i < 9; ++i) {
        const double x = random.between(-60, 70);
        streaks += rect({x, -300, random.between(4, 12), random.between(120, 290)},
                        linear({{0, "#1e2422", .5}, {1, "#1e2422", 0}}));
    }
    const Path capFront =
        "M-196 -306 L-180 -334 L-60 -344 L60 -350 L104 -344 L106 -316 L60 -308 L-60 -300 L-150 -296Z";
    return {oval({0, 4}, {130, 14}, black).opacity(.45),
            // The dry ground under the lip, darker than the wet verge round it.
            oval({-80, 2}, {120, 10}, "#1a1e1c").opacity(.6),
            fill(slab, linear({{0, tone(duskStone, .18)}, {.55, duskStone}, {1, "#363c3a"}}, rightwards)),
            Node{streaks, glow({40, -40}, {70, 50}, "#4a6a3a", .7), lichenSpots,
                 // The capstone's shadow across the slab's top.
                 rect({-80, -312, 170, 40}, linear({{0, "#101412", .7}, {1, "#101412", 0}}))}
                .clipped(slab),
            carvedFan(14, 54, 7).at(0, -196),
            // The capstone: its front edge lit by the last of the sky, its jutting underside dark.
            fill("M-196 -306 L-150 -296 L-60 -300 L-62 -290 L-150 -286 L-192 -296Z", "#101412").opacity(.8),
            fill(capFront, linear({{0, "#7a827e"}, {.5, "#5a605e"}, {1, "#3a403e"}})),
            line("M-180 -334 L-60 -344 L60 -350 L104 -344", "#a8b2b0", 1.8).opacity(.7),
            line("M-190 -318 L-60 -320 L80 -326", "#3a403e", 1).opacity(.6),
            // Drips off the lip's edge.
            line("M-186 -296 V-250 M-136 -294 V-262 M-96 -296 V-270", "#a8b4b8", .8).opacity(.6)};
}

/// Rain falling in a band that repeats every `period` units down, so that sliding it a period shows the same.
Node rain(Random& random, double period, int count, double length, double slant, double strength) {
    Node streaks;
    for (int i = 0; i < count; ++i) {
        const Point at = random.within({-200, 0, 1700, period});
        const double lengthHere = length * random.between(.6, 1.3), width = random.between(.6, 1.4);
        const double opacity = strength * random.between(.3, 1);
        // Copies a period apart along the way the rain falls, so that a band slid by one looks the same.
        for (int copy = -1; copy <= 3; ++copy) {
            const Point start = at + Point{slant * copy * period, copy * period};
            streaks += line(segment(start, start + Point{slant * lengthHere, lengthHere}), rainGrey, width)
                           .opacity(opacity);
        }
    }
    return streaks;
}

/// Rain that keeps falling: its band slides down a period every `frames` frames and starts over.
level1::art::cut_scenes::Motion falling(double period, int frames, double drift = 0) {
    return [=](int frame) {
        const double share = double(frame % frames) / frames;
        return Key{.x = period * drift * (share - 1), .y = period * (share - 1)};
    };
}

// ---- The road at dusk

Node duskSky() {
    return {
        rect({0, 0, 1280, 420}, linear({{0, "#2a3248"}, {.55, "#4a5468"}, {.85, "#8a7a7a"}, {1, "#b0907a"}})),
        glow({980, 360}, {420, 60}, "#d8a880", .5),
        // Low cloud dragging over the ridges.
        glow({300, 140}, {420, 50}, "#5a6478", .7), glow({900, 90}, {520, 60}, "#3a4258", .8)};
}

/// A mountain crest across the picture, peaks and saddles found by halving at random.
Path crest(Random& random, double y, double rise, double bottom) {
    std::vector<Point> points{{-20, y + random.spread(rise)}, {1300, y + random.spread(rise)}};
    for (double reach = rise; points.size() < 130; reach *= .55) {
        std::vector<Point> finer;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            finer.push_back(points[i]);
            finer.push_back(between(points[i], points[i + 1]) + Point{0, random.spread(reach)});
        }
        finer.push_back(points.back());
        points = finer;
    }
    points.push_back({1300, bottom});
    points.push_back({-20, bottom});
    return polygon(points);
}

Node mountains(Random& random) {
    return {fill(crest(random, 210, 130, 440), linear({{0, "#4a5266"}, {1, "#5a6274"}})),
            hazeBand(330, 40, "#7a7a8a", .35),
            fill(crest(random, 300, 60, 440), linear({{0, "#343c4c"}, {1, "#444c5a"}})),
            menu_art::woodedRidge(random, {.y = 392, .swell = 12, .treeHeight = 22, .colour = "#262c34"}),
            hazeBand(384, 26, "#8a8a98", .45)};
}

/// The road comes round the mountain towards us, wet and shining with the last of the sky.
Path roadway() {
    return "M1280 470 C1100 478 980 500 900 530 C760 580 520 620 300 660 C180 684 60 700 -20 720 L1300 720 "
           "L1300 640 "
           "C1180 600 1080 590 1000 585 C940 580 920 560 960 540 C1040 510 1160 500 1280 498Z";
}

/// The mountainside falling to the road: rough grass, grey boulders half sunk in it, and the wet shine on
/// their tops.
Node hillside(Random& random) {
    Node tufts, boulders;
    for (int i = 0; i < 220; ++i) {
        const Point at = random.within({0, 420, 1280, 300});
        const double size = 6 + (at.y - 420) / 12;
        tufts += line(Path(at).lineTo(at + Point{random.spread(size * .4), -size * random.between(.6, 1.4)}),
                      random.chance(.5) ? Colour("#2a3626") : Colour("#3a4634"), 1 + size / 14);
    }
    for (int i = 0; i < 14; ++i) {
        const Point at = random.within({0, 440, 900, 200});
        const double size = 10 + (at.y - 420) / 5;
        boulders +=
            Node{fill(ragged(random, {at + Point{-size, 0}, at + Point{-size * .6, -size * .7},
                                      at + Point{size * .5, -size * .8}, at + Point{size, 0}}),
                      linear({{0, "#4a505a"}, {1, "#22262c"}})),
                 line(Path(at + Point{-size * .6, -size * .66}).lineTo(at + Point{size * .4, -size * .74}),
                      "#8a92a0", 1)
                     .opacity(.5)};
    }
    return {rect({0, 420, 1280, 300}, linear({{0, "#2e3830"}, {1, "#1a201c"}})),
            fill("M0 470 C200 440 420 450 600 470 C500 520 300 560 0 600Z", "#26302a"), boulders, tufts};
}

Node roadSet() {
    Random random("dusk road");
    const Path road = roadway();
    return Node{duskSky(), mountains(random), hillside(random),
                fill(road, linear({{0, "#4a4c56"}, {.4, wetRoad}, {1, "#24262c"}})),
                // The sky shines in the wet road, in long streaks towards us.
                Node{glow({980, 540}, {300, 16}, "#b09a90", .6), glow({560, 620}, {200, 10}, "#8a8a98", .5),
                     glow({720, 600}, {110, 5}, "#9a98a4", .45), glow({440, 652}, {130, 6}, "#8a8a98", .4)}
                    .clipped(road),
                wayStone(random).at(1020, 560),
                // A thorn bush by the stone.
                menu_art::foliage(random, {1150, 560}, {60, 30}, "#24301e")}
        .filtered(grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

void toTheStone(Shot& shot) {
    constexpr int arrives = 78;
    shot.pan({{640, 380}, 1.0}, {{820, 420}, 1.22});
    shot.add(Picture(roadSet(), stage).withDetail(1.2));
    // She hurries along the verge with her hood up, and ducks in under the stone's lip.
    const auto walked = [](int frame) { return glide(frame, 0, arrives); };
    const auto place = [=](int frame) { return between({430, 650}, {990, 556}, walked(frame)); };
    shot.addPoses(
        {Picture(miraWalking(-1, 1)), Picture(miraWalking(0, 1)), Picture(miraWalking(1, 1)),
         Picture(miraWalking(0, 1))},
        [](int frame) { return frame >= arrives ? 1 : frame / 3 % 4; },
        [=](int frame) {
            const Point at = place(frame);
            return Key{.x = at.x, .y = at.y, .scale = 1.1 - .45 * walked(frame)};
        });
    Random drops("road rain");
    shot.add(Picture(rain(drops, 240, 260, 34, -.18, .5)), falling(240, 8, -.18));
    shot.add(Picture(rain(drops, 360, 90, 70, -.2, .35).filtered(blur(1.2))), falling(360, 6, -.2));
    shot.add(Picture(vignette("#0a0c14", .8), stage).withDetail(.5));
    shot.fade(14, 8);
}

// ---- Her hand in the hollow

constexpr Point hollow{640, 360};

/// The slab's face close to, wet and grey-green, with the carved fan running off the picture.
Node stoneFace() {
    Random random("stone face");
    Node stains, pits;
    for (int i = 0; i < 16; ++i) {
        const double x = random.between(0, 1280);
        stains += rect({x, random.between(-40, 200), random.between(8, 30), random.between(200, 600)},
                       linear({{0, "#2a302c", 0}, {.3, "#2a302c", .35}, {1, "#2a302c", 0}}));
    }
    for (int i = 0; i < 220; ++i)
        pits += dot(random.within(stage), random.between(.8, 2.6),
                    random.chance(.5) ? Colour("#3a403c") : Colour("#8a928c"));
    Node lichenPatches;
    for (int i = 0; i < 14; ++i)
        lichenPatches += glow(random.within({0, 0, 1280, 720}),
                              {random.between(10, 30), random.between(8, 20)}, lichen, .3);
    return Node{rect(stage, linear({{0, "#6e7672"}, {.6, duskStone}, {1, "#3e4442"}}, {1, 1})),
                stains,
                pits,
                glow({200, 600}, {260, 160}, "#44603a", .6),
                lichenPatches,
                carvedFan(100, 470, 40).at(hollow)}
        .filtered(grain({.frequency = {.9, .9}, .strength = .22, .octaves = 2}));
}

/// The light that wakes in one ray, glowing up out of its groove.
Node litRay(int ray) {
    return {fill(rayWedge(rayAngle(ray), 96, 480, 80), wakeGreen).filtered(blur(20)).opacity(.5),
            fill(rayWedge(rayAngle(ray), 104, 466, 30), "#a8e07a").filtered(blur(7)).opacity(.45),
            fill(rayWedge(rayAngle(ray), 112, 430, 10), "#f4ffd8").filtered(blur(3)).opacity(.55)};
}

void handInTheHollow(Shot& shot) {
    constexpr int laid = 18, firstRay = 26, perRay = 4;
    shot.cue("p1", 22);
    shot.pan({{640, 360}, 1.0}, {{640, 340}, 1.1});
    shot.add(Picture(stoneFace(), stage).withDetail(1.1));
    for (int ray = 0; ray < rayCount; ++ray) {
        const int lights = firstRay + ray * perRay;
        shot.add(Picture(litRay(ray)),
                 [=](int frame) {
                     return Key{.x = hollow.x,
                                .y = hollow.y,
                                .scale = .25 + .75 * glide(frame, lights, lights + 8),
                                .alpha = frame < lights ? 0 : glide(frame, lights, lights + 3)};
                 })
            .additive();
    }
    // The hollow itself fills with light under her palm.
    shot.add(Picture(glow({0, 0}, {150, 150}, wakeGreen, 1)),
             [=](int frame) { return Key{.x = hollow.x, .y = hollow.y, .alpha = glide(frame, 20, 34)}; })
        .additive();
    // The hand comes in from the lower right and lays itself flat in the hollow, fingers spread.
    const auto handKey = [=](int frame) {
        const double in = glide(frame, 0, laid);
        return Key{.x = hollow.x + 20 + 520 * (1 - in),
                   .y = hollow.y + 40 + 380 * (1 - in),
                   .scale = 1.15,
                   .rotation = -12 + 10 * in};
    };
    shot.addPoses(
        {Picture(miraHand(0)), Picture(miraHand(.5)), Picture(miraHand(1))},
        [](int frame) { return frame < 24   ? 0
                               : frame < 34 ? 1
                                            : 2; }, handKey);
    Random drops("stone rain");
    shot.add(Picture(rain(drops, 300, 120, 60, -.1, .35).filtered(blur(1.5))), falling(300, 5, -.1));
    shot.add(Picture(vignette("#0a0c14", .75), stage).withDetail(.5));
    shot.fade(6, 0);
}

// ---- Falling through green light

/// A leaf of the forest, its stalk at the origin, pointing up.
Node leaf(Colour colour, double size) {
    const Path blade = Path(Point{0, 0})
                           .curveTo({size * .6, -size * .3}, {size * .5, -size * .9}, {0, -size * 1.3})
                           .curveTo({-size * .5, -size * .9}, {-size * .6, -size * .3}, {0, 0})
                           .close();
    return {fill(blade, linear({{0, tone(colour, .25)}, {1, tone(colour, -.2)}}, rightwards)),
            line(Path(Point{0, 2}).lineTo({0, -size * 1.2}), tone(colour, -.35), size * .06)};
}

Node greenLight() {
    return {rect(stage, radial({{0, "#f0ffd0"}, {.25, "#a8e088"}, {.6, "#3a8a4a"}, {1, deepGreen}},
                               {.centre = {.5, .48}, .radius = .75})),
            glow({640, 340}, {260, 200}, "#ffffff", .5)};
}

void throughGreenLight(Shot& shot) {
    constexpr int frames = 80;
    shot.pan({{640, 360}, 1.0}, {{640, 360}, 1.08});
    shot.add(Picture(greenLight(), stage).withDetail(.6));
    // The stone and its rays are drawn away, spinning off into the light.
    const Path torn = ring({0, 0}, {560, 420});
    shot.add(Picture(Node{Node{stoneFace()}.at(-640, -360).clipped(torn),
                          line(torn, "#a8e088", 60).filtered(blur(18)).opacity(.9)},
                     Rect{-640, -460, 1280, 920})
                 .withDetail(.8),
             [](int frame) {
                 const double gone = glide(frame, 0, 34);
                 return Key{.x = 640 + 80 * gone,
                            .y = 360 - 40 * gone,
                            .scale = 1 - .8 * gone,
                            .rotation = -110 * gone,
                            .alpha = 1 - ramp(frame, 6, 34)};
             });
    // The last of the rain, blown sideways before it turns to leaves.
    Random drops("last rain");
    shot.add(Picture(rain(drops, 300, 160, 60, -.6, .5)), [](int frame) {
        return Key{.x = -frame * 14.0, .y = -300 + (frame % 5) * 60.0, .alpha = 1 - ramp(frame, 0, 20)};
    });
    // Leaves whirl round her, outwards and past, in the colours of the court's forest.
    Random whirl("whirling leaves");
    const Colour colours[] = {"#5a8a3a", "#8aa83a", "#3a6a34", "#c8a040", "#6a9a4a"};
    for (int i = 0; i < 46; ++i) {
        const double start = whirl.between(0, 360), turn = whirl.between(4, 9) * (whirl.chance(.8) ? 1 : -1);
        const double near = whirl.between(.4, 1.6), born = whirl.between(0, 24),
                     spin = whirl.between(-20, 20);
        const Colour colour = colours[i % 5];
        shot.add(Picture(leaf(colour, 22)), [=](int frame) {
            const double age = std::max(0.0, frame - born);
            const double radius = 60 + age * 9 * near, angle = start + age * turn;
            return Key{.x = 640 + cosine(angle) * radius,
                       .y = 360 + sine(angle) * radius * .7,
                       .scale = near * (.5 + age / 40),
                       .rotation = angle + spin * age,
                       .alpha = frame < born ? 0 : std::min(1.0, age / 6)};
        });
    }
    // She falls away from us into the light, turning over.
    shot.add(Picture(miraFalling()), [](int frame) {
        const double fall = ramp(frame, 14, frames);
        return Key{.x = 600 + 40 * sine(frame * 6),
                   .y = 300 + 60 * fall,
                   .scale = 1.5 - 1.1 * fall,
                   .rotation = frame * 7.0,
                   .alpha = ramp(frame, 12, 22)};
    });
    shot.wash("#f4ffe8", [](int frame) { return glide(frame, frames - 16, frames - 1); });
}

// ---- Morning in the fallen court

/// Overlapping scales carved across a surface, row under row.
Node scales(Rect area, double size, Colour shade) {
    Path arcs;
    for (double y = area.y; y < area.bottom() + size; y += size * .6) {
        const double offset = std::fmod(y / (size * .6), 2) < 1 ? 0 : size / 2;
        for (double x = area.x - size + offset; x < area.right() + size; x += size)
            arcs.moveTo({x - size / 2, y})
                .curveTo({x - size / 2, y + size * .7}, {x + size / 2, y + size * .7}, {x + size / 2, y});
    }
    return line(arcs, shade, size * .09).clipped(Path(area));
}

/// A fern: a curved stem with leaflets along it, its foot at the origin.
Node fern(Random& random, double length, double lean, Colour colour) {
    Node frond;
    const Point tip = heading(-90 + lean, length);
    const Point bend = heading(-90 + lean * .3, length * .6);
    frond += line(Path(Point{0, 0}).curveTo(bend, tip), tone(colour, -.3), 2);
    for (double share = .12; share < 1; share += .08) {
        const double t = share, u = 1 - t;
        const Point at = bend * (2 * u * t) + tip * (t * t);
        const double reach = length * .22 * (1 - share * .8);
        for (double side : {-1.0, 1.0})
            frond += line(Path(at).lineTo(at + heading(-90 + lean + side * 70 + random.spread(8), reach)),
                          colour, 3.2 * (1 - share * .6));
    }
    return frond;
}

Node ferns(Random& random, Rect area, int count, double length) {
    Node clumps;
    for (int i = 0; i < count; ++i) {
        const Point foot = random.within(area);
        const Colour colour = mix("#4a7a30", "#8ab048", random.between(0, 1));
        for (int frond = 0; frond < 5; ++frond)
            clumps += fern(random, length * random.between(.6, 1.1), random.spread(60), colour).at(foot);
    }
    return clumps;
}

/// A drum of the fallen column lying on its side, seen end-on to the left: its round face and its scaled
/// barrel.
Node columnDrum(double radius, double length) {
    const Rect barrel{0, -radius, length, radius * 2};
    return {oval({length * .5, radius * .95}, {length * .6, radius * .18}, black).opacity(.35),
            rect(barrel, linear({{0, "#7a8a80"}, {.35, basalt}, {1, "#262e2a"}})),
            scales(barrel, radius * .38, "#2a322e").opacity(.6),
            glow({length * .5, -radius * .6}, {length * .5, radius * .25}, moss, .8),
            oval({0, 0}, {radius * .35, radius}, radial({{0, "#8a9890"}, {1, "#4a5650"}})),
            ovalLine({0, 0}, {radius * .35, radius}, "#2a322e", 2)};
}

/// The stone basin on its carved foot, brimming with black water.
Node basin() {
    const Rect foot{-40, -110, 80, 110};
    return {oval({0, 0}, {90, 12}, black).opacity(.4),
            rect(foot, linear({{0, "#3a443e"}, {.4, "#6a7870"}, {1, "#2a322e"}}, rightwards)),
            scales(foot, 20, "#28302c").opacity(.6),
            oval({0, -118}, {120, 30}, linear({{0, "#7a8a82"}, {1, "#3a4440"}})),
            oval({0, -124}, {104, 22}, linear({{0, "#0e1412"}, {1, "#1e2624"}})),
            oval({30, -128}, {40, 5}, "#8a9aa0").opacity(.35),
            glow({-70, -140}, {50, 14}, moss, .8)};
}

/// The court's paving running away from us to the back wall: slabs in rows that close up with distance,
/// their joints full of moss.
Node paving(Random& random) {
    constexpr Point vanish{700, 260};
    constexpr double back = 450;
    Node joints, mossInJoints;
    for (double x = -1400; x <= 2800; x += 150) {
        const Point front{x, 720}, far = between(vanish, front, (back - vanish.y) / (720 - vanish.y));
        joints += line(segment(front, far), "#222a24", 2.5);
        mossInJoints += line(segment(front, far), "#6a8a3a", 5).opacity(.35);
    }
    for (double depth = 0; depth < 1; depth += .16) {
        const double y = back + (720 - back) * depth * depth * 1.1 + 10;
        const double jitter = random.spread(3);
        joints += line(segment({0, y + jitter}, {1280, y - jitter}), "#222a24", 1 + 3 * depth);
        mossInJoints +=
            line(segment({0, y + jitter}, {1280, y - jitter}), "#6a8a3a", 3 + 6 * depth).opacity(.3);
    }
    Node cracks;
    for (int i = 0; i < 12; ++i) {
        const Point at = random.within({0, 470, 1280, 240});
        cracks += line(Path(at)
                           .lineTo(at + Point{random.spread(40), random.spread(14)})
                           .lineTo(at + Point{random.spread(70), random.spread(20)}),
                       "#1a201c", 1.4);
    }
    return {rect({0, back, 1280, 720 - back}, linear({{0, "#56645a"}, {1, "#36423a"}})), mossInJoints, joints,
            cracks};
}

/// A wall of big blocks set without mortar, each its own shade, its top edge catching the light and moss
/// along every ledge.
Node drystone(Random& random, Rect area, Colour dark, Colour light, double rowHeight) {
    Node blocks;
    for (double y = area.y; y < area.bottom();) {
        const double height = rowHeight * random.between(.75, 1.35);
        for (double x = area.x - random.between(0, 80); x < area.right();) {
            const double width = random.between(height * 1.2, height * 3);
            const Colour colour = mix(dark, light, random.between(0, 1));
            const Rect block{x + 1.2, y + 1.2, width - 2.4, height - 2.4};
            blocks +=
                Node{rect(block, linear({{0, tone(colour, .08)}, {1, tone(colour, -.1)}}), 3),
                     glow(block.point(random.between(.2, .8), random.between(.3, .8)),
                          {width * .3, height * .3}, tone(colour, random.chance(.5) ? .2 : -.3), .5),
                     line(segment({x + 3, y + 2}, {x + width - 4, y + 2}), tone(colour, .3), 1.4).opacity(.5),
                     glow({x + width / 2, y + 3}, {width * .45, 5}, moss, .8)};
            x += width;
        }
        y += height;
    }
    return {rect(area, tone(dark, -.3)), blocks};
}

/// The back wall: dark basalt.
Node backWall(Random& random) {
    return drystone(random, {0, 80, 1280, 370}, "#38443e", "#56625a", 62);
}

Node courtSet() {
    Random random("court morning");
    // The niche in the back wall, the broken archway on the left, the steps going up on the right.
    const Node openings{
        rect({580, 210, 120, 160}, linear({{0, "#121a16"}, {1, "#26302a"}}), 46),
        fill("M40 470 L40 170 C40 90 250 90 250 170 L250 470Z", "#141c18"),
        fill("M70 470 L70 200 C90 140 150 130 190 150 L210 170 L210 470Z", "#c8d6c4").opacity(.25),
        // The arch's broken crown, a block or two missing.
        fill("M30 170 C30 70 260 70 260 170 L240 170 C236 110 60 110 56 170Z", "#56625a")};
    const Node steps{
        fill("M1060 480 L1280 400 L1280 630 L1020 630Z", "#56625a"),
        line("M1050 530 L1280 452 M1040 570 L1280 500 M1030 610 L1280 548", "#222a24", 3),
        line("M1050 526 L1280 448 M1040 566 L1280 496 M1030 606 L1280 544", "#9aa8a0", 1.5).opacity(.6)};
    Node mossPatches, roots;
    for (int i = 0; i < 50; ++i)
        mossPatches +=
            glow(random.within({0, 470, 1280, 250}), {random.between(30, 90), random.between(8, 20)},
                 random.chance(.6) ? moss : Colour("#7a9a44"), .75);
    for (int i = 0; i < 6; ++i) {
        const Point from = random.within({860, 60, 400, 60});
        roots += line(
            Path(from).curveTo(from + Point{random.spread(60), 180}, from + Point{random.spread(120), 390}),
            "#3a3026", random.between(5, 11));
    }
    Node lichenFlecks;
    for (int i = 0; i < 30; ++i)
        lichenFlecks += dot(random.within({300, 110, 980, 320}), random.between(1, 2.2), lichen).opacity(.45);
    return Node{rect({0, 0, 1280, 200}, linear({{0, "#9ab08a"}, {1, "#c8d4b8"}})), backWall(random), openings,
                roots, lichenFlecks,
                // The canopy over the court, lit gold at its edge from the upper right.
                menu_art::foliage(random, {220, 50}, {380, 80}, "#2e4a26"),
                menu_art::foliage(random, {1000, 30}, {440, 80}, "#3a5a2a"), paving(random), mossPatches,
                steps, columnDrum(54, 150).at(150, 570), columnDrum(50, 130).at(320, 600),
                columnDrum(52, 140).rotated(-14).at(470, 650), basin().at(900, 540),
                // The bed of moss she wakes on.
                glow({760, 690}, {170, 36}, "#6a8a34", .9), glow({740, 684}, {110, 20}, "#8aa848", .6),
                ferns(random, {0, 440, 1280, 40}, 14, 60), ferns(random, {940, 580, 340, 140}, 6, 120),
                ferns(random, {0, 660, 200, 60}, 3, 110), glow({1180, 120}, {300, 200}, morningGold, .45)}
        .filtered(grain({.frequency = {.7, .7}, .strength = .14, .octaves = 2}));
}

/// A bank of mist lying over the court, drifting.
Node mistBank(double y, double thickness, double strength) {
    return hazeBand(y, thickness, mist, strength);
}

constexpr Point wakes{700, 680};

void wakeInTheCourt(Shot& shot) {
    shot.cue("s1", 46);
    shot.pan({{560, 470}, 1.25}, {{600, 440}, 1.15});
    shot.add(Picture(courtSet(), stage).withDetail(1.2));
    Random light("court light");
    shot.add(Picture(sunShafts(light, {.sun = {1300, -60},
                                       .aim = 128,
                                       .fan = 30,
                                       .reach = 1100,
                                       .count = 10,
                                       .colour = morningGold})),
             [](int frame) { return Key{.alpha = .55 + .2 * sine(frame * 4)}; })
        .additive();
    // She lies on the moss, then pushes herself up and sits, and the green fades from her hand.
    const auto rising = [](int frame) { return 1.0 * glide(frame, 24, 64); };
    std::vector<Picture> poses;
    for (double up : {0.0, .25, .5, .75, 1.0})
        poses.push_back(Picture(miraRising(up)));
    shot.addPoses(
        poses, [=](int frame) { return int(std::round(rising(frame) * 4)); }, standingAt(wakes, 1.8));
    shot.add(Picture(glow({0, 0}, {22, 22}, wakeGreen, 1)),
             [=](int frame) {
                 const Point hand = wakes + risingHand(rising(frame)) * 1.8;
                 return Key{.x = hand.x, .y = hand.y, .alpha = 1 - glide(frame, 20, 50)};
             })
        .additive();
    shot.add(Picture(mistBank(520, 60, .6)), [](int frame) { return Key{.x = -60 + frame * .8, .y = 0}; });
    shot.add(Picture(mistBank(380, 90, .5)), [](int frame) { return Key{.x = 40 - frame * .6, .y = 0}; });
    shot.wash(mist, [](int frame) { return .8 * (1 - glide(frame, 0, 30)); });
    shot.wash("#f4ffe8", [](int frame) { return 1 - glide(frame, 0, 12); });
}

// ---- The gate above the steps

/// Rain stains run down from every ledge, moss lies along the joints, and lichen flecks the stone.
Node weathering(Random& random, Rect area) {
    Node marks;
    for (int i = 0; i < 26; ++i) {
        const Point top = random.within({area.x, area.y, area.width, area.height * .6});
        marks += rect({top.x, top.y, random.between(14, 50), random.between(80, 260)},
                      linear({{0, "#262e36", .6}, {1, "#262e36", 0}}));
    }
    for (int i = 0; i < 30; ++i)
        marks += glow(random.within(area), {random.between(20, 60), random.between(4, 10)}, moss, .55);
    for (int i = 0; i < 40; ++i)
        marks += dot(random.within(area), random.between(1.5, 4), lichen).opacity(.5);
    return marks;
}

/// The great gate of two stone leaves in its thick wall, the sunburst carved across both round the empty
/// round socket where they meet. Its foot is on the origin.
Node greatGate(Random& random) {
    Node rays;
    const Point socket{0, -200};
    for (int ray = 0; ray < 24; ++ray) {
        const double angle = ray * 15;
        const Path wedge = polygon({socket + heading(angle - 2.4, 50), socket + heading(angle + 2.4, 50),
                                    socket + heading(angle + 1.4, 170), socket + heading(angle - 1.4, 170)});
        rays += Node{fill(wedge, "#c8d0d8").at(1.5, 2).opacity(.4), fill(wedge, "#2e343c")};
    }
    const Path leaves = "M-130 0 L-130 -310 C-130 -380 130 -380 130 -310 L130 0Z";
    const Path wall =
        "M-800 10 L-800 -372 L-420 -392 L-300 -400 L-200 -440 L200 -440 L300 -404 L800 -380 L800 10Z";
    return {fill(wall, linear({{0, "#6a7480"}, {1, "#4e5864"}})),
            Node{drystone(random, {-800, -440, 1600, 450}, "#505a66", "#727e8a", 54),
                 weathering(random, {-800, -440, 1600, 450})}
                .clipped(wall),
            // The pillars either side of the gate, and the deep reveal that shows how thick the wall is.
            rect({-210, -440, 80, 450}, linear({{0, "#8a94a0"}, {1, "#5a6470"}}, rightwards)),
            rect({130, -440, 80, 450}, linear({{0, "#5a6470"}, {1, "#7a848e"}}, rightwards)),
            rect({-224, -466, 448, 34}, linear({{0, "#9aa4ae"}, {1, "#4a525c"}})),
            fill("M-130 0 L-130 -310 C-130 -392 130 -392 130 -310 L130 0 L146 0 L146 -312 C146 -404 -146 "
                 "-404 -146 -312 L-146 0Z",
                 "#2a3038"),
            fill(leaves, linear({{0, "#8a949e"}, {.5, slate}, {1, "#4e5660"}}, rightwards)),
            Node{rays}.clipped(leaves), line("M0 -350 V0", "#1e232a", 3),
            dot(socket, 42, radial({{0, "#14181c"}, {.8, "#262c34"}, {1, "#5a626c"}}, {.centre = {.4, .35}})),
            ovalLine(socket, {42, 42}, "#9aa4ae", 3),
            // Moss at the wall's foot and ivy down the pillars.
            fill("M-640 10 L-640 -70 C-500 -90 -300 -40 -230 10Z", moss).opacity(.8),
            fill("M640 10 L640 -110 C500 -90 300 -40 230 10Z", moss).opacity(.8),
            line("M-200 -440 C-190 -380 -210 -300 -196 -200 C-190 -150 -204 -100 -200 -60", "#3a5a30", 6)
                .opacity(.9),
            line("M196 -440 C204 -400 190 -330 200 -260", "#3a5a30", 6).opacity(.9)};
}

/// The leaning tree over the wall on the right, its crown in the mist.
Node leaningTree(Random& random) {
    Node crown;
    for (int i = 0; i < 9; ++i) {
        const Point at{1000 + i * 30 + random.spread(30), 80 - i * 6 + random.spread(26)};
        crown += menu_art::foliage(random, at, {random.between(60, 100), random.between(34, 50)},
                                   i % 2 ? Colour("#4e6e56") : Colour("#5e7e64"));
    }
    // Mist softens the crown, which stands further off than the wall.
    return {line("M1180 420 C1150 300 1100 180 1040 60", "#3a3430", 26),
            line("M1100 180 C1150 140 1200 120 1260 110", "#3a3430", 12), crown,
            glow({1110, 60}, {220, 90}, "#dce4e0", .35)};
}

Node gateSet() {
    Random random("gate morning");
    Node treads;
    for (int step = 0; step < 9; ++step) {
        const double y = 720 - step * 34, half = 330 - step * 20;
        treads += Node{rect({640 - half, y - 34, half * 2, 34},
                            linear({{0, "#7a8680"}, {.2, "#56625c"}, {1, "#3a4440"}})),
                       line(segment({640 - half, y - 34}, {640 + half, y - 34}), "#a8b4ac", 2).opacity(.6)};
    }
    Node mossOnSteps;
    for (int i = 0; i < 40; ++i)
        mossOnSteps += glow(random.within({340, 420, 600, 300}),
                            {random.between(14, 40), random.between(4, 8)}, moss, .8);
    return Node{rect({0, 0, 1280, 420}, linear({{0, "#aab6bc"}, {1, "#dce4e0"}})), leaningTree(random),
                greatGate(random).scaled(.82).at(640, 420),
                // The court's side walls run up beside the steps.
                fill("M0 380 L310 420 L320 720 L0 720Z", linear({{0, "#4a5852"}, {1, "#2a3430"}})),
                fill("M1280 380 L970 420 L960 720 L1280 720Z", linear({{0, "#4a5852"}, {1, "#2a3430"}})),
                treads, mossOnSteps, ferns(random, {40, 430, 260, 200}, 7, 90),
                ferns(random, {980, 430, 260, 200}, 7, 90)}
        .filtered(grain({.frequency = {.7, .7}, .strength = .12, .octaves = 2}));
}

constexpr int l1Frame = 14;

void upToTheGate(Shot& shot) {
    shot.cue("l1", l1Frame);
    shot.pan({{640, 420}, 1.0}, {{620, 360}, 1.12});
    shot.add(Picture(gateSet(), stage).withDetail(1.3));
    // Mist lifts off the steps and thins as the morning comes on.
    shot.add(Picture(mistBank(470, 70, .8)), [](int frame) {
        return Key{.x = frame * .6, .y = -frame * .2, .alpha = 1 - .6 * ramp(frame, 0, 200)};
    });
    shot.add(Picture(mistBank(330, 50, .5)),
             [](int frame) { return Key{.x = -frame * .5, .y = 0, .alpha = 1 - .7 * ramp(frame, 0, 200)}; });
    // She gets up from the moss at the foot of the steps and looks up at the gate.
    std::vector<Picture> poses;
    for (double up : {1.0, 1.33, 1.66, 2.0})
        poses.push_back(Picture(miraRising(up)));
    poses.push_back(Picture(miraRising(2, .5)));
    poses.push_back(Picture(miraRising(2, 1)));
    shot.addPoses(
        poses, [](int frame) { return frame < 50   ? std::min(3, frame / 12)
                                      : frame < 60 ? 4
                                                   : 5; },
        standingAt({400, 690}, 2.1));
    Random light("gate light");
    shot.add(Picture(sunShafts(light, {.sun = {1300, -80},
                                       .aim = 130,
                                       .fan = 26,
                                       .reach = 1200,
                                       .count = 8,
                                       .colour = morningGold})),
             [](int frame) { return Key{.alpha = .3 + .3 * ramp(frame, 0, 200)}; })
        .additive();
    shot.fade(0, 10);
}

// ---- The film

constexpr int fading = 8;

/// Her line under the last shot, from the frame it is spoken on.
void addCaption(Symbol& film, int from, int to) {
    constexpr Rect band{0, 550, 1280, 170}, words{200, 598, 880, 110};
    const Node shade = rect(band, linear({{0, "#0a0e0c", 0}, {.4, "#0a0e0c", .6}, {1, "#0a0e0c", .85}}));
    film.add(Picture(shade, band).withDetail(.5))
        .frames(from, to)
        .fadeIn(from, from + fading)
        .fadeOut(to - fading, to)
        .passive();
    film.add("text1", Caption{"text1", words, ui::sceneText(30)})
        .frames(from, to)
        .fadeIn(from, from + fading)
        .fadeOut(to - fading, to)
        .passive();
}

struct Take {
    void (*play)(Shot&);
    int frames;
};

Symbol intro() {
    constexpr Take takes[] = {{toTheStone, 100},
                              {handInTheHollow, 80},
                              {throughGreenLight, 80},
                              {wakeInTheCourt, 90},
                              {upToTheGate, 230}};
    int length = 2;
    for (const Take& take : takes)
        length += take.frames;
    Symbol film(length);
    film.label("a1", 1).label("a2", length);
    for (int frame : {1, length})
        film.addFill(stage, black).frame(frame);
    int lastShot = 2;
    for (int first = 2; const Take& take : takes) {
        Shot shot(film, first, take.frames);
        take.play(shot);
        lastShot = first;
        first += take.frames;
    }
    addCaption(film, lastShot + l1Frame, length - 1);
    Symbol screen;
    screen.add("zm1", film);
    return screen;
}

const Export zoom2("VRN_3", "zoom2", intro);

} // namespace
} // namespace level3::art::cut_scenes

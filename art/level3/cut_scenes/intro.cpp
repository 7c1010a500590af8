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

/// One ray as a tapering wedge from the hollow outwards, its origin at the hollow's middle.
Path rayWedge(double angle, double inner, double outer, double width) {
    const Point a = heading(angle - width / inner * 30, inner),
                b = heading(angle + width / inner * 30, inner);
    const Point c = heading(angle + width * .3 / outer * 57, outer),
                d = heading(angle - width * .3 / outer * 57, outer);
    return polygon({a, b, c, d});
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

/// A standing slab by the road, leaning, its top jutting out over the verge as a lip to shelter under.
/// Its foot is on the origin.
Node wayStone(Random& random) {
    const Path slab =
        "M-70 0 L-78 -180 C-80 -250 -110 -300 -150 -320 L-60 -350 C0 -360 60 -340 74 -300 L80 -160 L86 0Z";
    Node lichenSpots;
    for (int i = 0; i < 26; ++i)
        lichenSpots += dot(random.within({-70, -300, 140, 280}), random.between(1.5, 4), lichen).opacity(.6);
    return {oval({0, 2}, {120, 12}, black).opacity(.4),
            fill(slab, linear({{0, tone(duskStone, .15)}, {.5, duskStone}, {1, "#3a403e"}}, rightwards)),
            Node{glow({-40, -120}, {80, 160}, "#2a3a2a", .5), glow({40, -40}, {70, 50}, "#4a6a3a", .7),
                 lichenSpots}
                .clipped(slab),
            carvedFan(14, 52, 6).at(0, -190),
            // Rain running down the face, and the lip's underside dark over the hollow beneath it.
            line("M-150 -320 C-100 -310 -60 -300 -40 -286", "#1c2220", 8).opacity(.6),
            line("M-60 -350 C0 -356 50 -344 72 -302", "#9aa6a4", 2).opacity(.7),
            line("M-20 -300 V-40 M30 -260 V-20 M55 -280 V-90", "#8a969a", 1).opacity(.35)};
}

/// Rain falling in a band that repeats every `period` units down, so that sliding it a period shows the same.
Node rain(Random& random, double period, int count, double length, double slant, double strength) {
    Node streaks;
    for (int i = 0; i < count; ++i) {
        const Point at = random.within({-200, 0, 1700, period});
        const double lengthHere = length * random.between(.6, 1.3);
        for (int copy = -1; copy <= 3; ++copy)
            streaks += line(segment(at + Point{0, copy * period},
                                    at + Point{slant * lengthHere, copy * period + lengthHere}),
                            rainGrey, random.between(.6, 1.4))
                           .opacity(strength * random.between(.3, 1));
    }
    return streaks;
}

/// Rain that keeps falling: its band slides down a period every `frames` frames and starts over.
level1::art::cut_scenes::Motion falling(double period, int frames, double drift = 0) {
    return [=](int frame) {
        const double share = double(frame % frames) / frames;
        return Key{.x = -period * drift * share, .y = -period + period * share};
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

Node mountains(Random& random) {
    return {fill("M0 330 L140 250 L260 300 L420 210 L560 290 L700 240 L860 320 L1000 230 L1140 290 L1280 250 "
                 "L1280 420 L0 420Z",
                 linear({{0, "#3e4658"}, {1, "#4e5668"}})),
            menu_art::woodedRidge(random, {.y = 380, .swell = 14, .treeHeight = 26, .colour = "#2a3038"}),
            hazeBand(372, 30, "#8a8a98", .45)};
}

/// The road comes round the mountain towards us, wet and shining with the last of the sky.
Path roadway() {
    return "M1280 470 C1100 478 980 500 900 530 C760 580 520 620 300 660 C180 684 60 700 -20 720 L1300 720 "
           "L1300 640 "
           "C1180 600 1080 590 1000 585 C940 580 920 560 960 540 C1040 510 1160 500 1280 498Z";
}

Node roadSet() {
    Random random("dusk road");
    const Path road = roadway();
    Node verge;
    for (int i = 0; i < 90; ++i) {
        const Point at = random.within({0, 440, 1280, 280});
        verge += line(Path(at).lineTo(at + Point{random.spread(5), -random.between(8, 22)}), "#2e3a2a", 1.6);
    }
    return Node{
        duskSky(), mountains(random), rect({0, 420, 1280, 300}, linear({{0, "#2e3830"}, {1, "#1e2620"}})),
        verge, fill(road, linear({{0, "#4a4c56"}, {.4, wetRoad}, {1, "#24262c"}})),
        // The sky shines in the wet, and the puddles hold it.
        Node{glow({980, 540}, {300, 16}, "#b09a90", .6), glow({560, 620}, {200, 10}, "#8a8a98", .5),
             oval({700, 600}, {70, 6}, "#9a98a0").opacity(.6),
             oval({420, 650}, {90, 7}, "#8a8a98").opacity(.5)}
            .clipped(road),
        wayStone(random).at(1020, 560),
        // A thorn bush by the stone, and the roadside posts fading off round the bend.
        menu_art::foliage(random, {1150, 560}, {60, 30}, "#24301e"), rect({640, 560, 5, 22}, "#c8c8c0"),
        rect({820, 518, 4, 18}, "#c8c8c0"), rect({940, 500, 3, 14}, "#b8b8b0")}
        .filtered(grain({.frequency = {.6, .6}, .strength = .1, .octaves = 2}));
}

void toTheStone(Shot& shot) {
    constexpr int frames = 100, arrives = 78;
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
                              {random.between(10, 30), random.between(8, 20)}, lichen, .55);
    return Node{rect(stage, linear({{0, "#6e7672"}, {.6, duskStone}, {1, "#3e4442"}}, {1, 1})),
                stains,
                pits,
                glow({200, 600}, {260, 160}, "#44603a", .6),
                lichenPatches,
                carvedFan(100, 470, 40).at(hollow)}
        .filtered(grain({.frequency = {.9, .9}, .strength = .22, .octaves = 2}));
}

/// The light that wakes in one ray, running out along it from the hollow.
Node litRay(int ray) {
    const Path wedge = rayWedge(rayAngle(ray), 100, 470, 40);
    return {fill(wedge, wakeGreen).filtered(blur(10)).opacity(.8), fill(wedge, "#f0ffd8").opacity(.9),
            fill(rayWedge(rayAngle(ray), 100, 470, 14), "#ffffff").opacity(.7)};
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
    // The stone and its rays are torn away, spinning off into the light.
    shot.add(Picture(Node{stoneFace()}.at(-640, -360), Rect{-640, -360, 1280, 720}).withDetail(.8),
             [](int frame) {
                 const double gone = glide(frame, 0, 30);
                 return Key{.x = 640,
                            .y = 360,
                            .scale = 1 + 1.6 * gone,
                            .rotation = 40 * gone,
                            .alpha = 1 - ramp(frame, 4, 30)};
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
        const double fall = ramp(frame, 8, frames);
        return Key{.x = 600 + 40 * sine(frame * 6),
                   .y = 300 + 60 * fall,
                   .scale = 1.8 - 1.3 * fall,
                   .rotation = frame * 7.0,
                   .alpha = frame < 8 ? frame / 8.0 : 1};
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

Node courtSet() {
    Random random("court morning");
    // The back wall with its niche, the broken archway on the left, the steps going up on the right.
    const Node wall{
        rect({0, 80, 1280, 380}, linear({{0, "#3e4a44"}, {1, "#56625a"}})),
        menu_art::coursed(random, menu_art::corners({0, 80, 1280, 380}), {70, 34}, "#4e5a52").opacity(.8),
        rect({560, 220, 120, 150}, linear({{0, "#1a2220"}, {1, "#2e3834"}}), 40),
        fill("M40 460 L40 160 C40 80 260 80 260 160 L260 460Z", "#1c2622"),
        fill("M60 460 L60 180 C80 120 140 110 170 130 L190 150 L190 460Z", "#d6e0d4").opacity(.3)};
    const Node steps{
        fill("M1040 470 L1280 380 L1280 620 L1000 620Z", "#56625a"),
        line("M1030 520 L1280 440 M1020 560 L1280 490 M1010 600 L1280 540", "#2a322e", 3),
        line("M1030 516 L1280 436 M1020 556 L1280 486 M1010 596 L1280 536", "#9aa8a0", 1.5).opacity(.6)};
    Node mossPatches;
    for (int i = 0; i < 60; ++i)
        mossPatches +=
            glow(random.within({0, 440, 1280, 280}), {random.between(30, 90), random.between(8, 20)},
                 random.chance(.6) ? moss : Colour("#7a9a44"), .7);
    Node lichenFlecks;
    for (int i = 0; i < 30; ++i)
        lichenFlecks += dot(random.within({0, 100, 1280, 400}), random.between(1.5, 4), lichen).opacity(.7);
    return Node{
        rect({0, 0, 1280, 200}, linear({{0, "#9ab08a"}, {1, "#c8d4b8"}})),
        // The canopy over the court, lit gold at its edge from the upper right.
        menu_art::foliage(random, {200, 40}, {360, 90}, "#2e4a26"),
        menu_art::foliage(random, {1000, 20}, {420, 80}, "#3a5a2a"), wall, lichenFlecks,
        rect({0, 440, 1280, 280}, linear({{0, "#4a5a44"}, {1, "#2a3626"}})),
        menu_art::coursed(random, menu_art::corners({0, 450, 1280, 270}), {90, 30}, "#505c50").opacity(.5),
        mossPatches, steps, columnDrum(54, 150).at(170, 560), columnDrum(50, 130).at(340, 590),
        columnDrum(52, 140).rotated(-14).at(520, 620), basin().at(820, 520),
        ferns(random, {0, 430, 1280, 60}, 14, 60), ferns(random, {900, 560, 380, 140}, 6, 110),
        glow({1180, 120}, {300, 200}, morningGold, .45)}
        .filtered(grain({.frequency = {.7, .7}, .strength = .14, .octaves = 2}));
}

/// A bank of mist lying over the court, drifting.
Node mistBank(double y, double thickness, double strength) {
    return hazeBand(y, thickness, mist, strength);
}

constexpr Point wakes{440, 640};

void wakeInTheCourt(Shot& shot) {
    constexpr int frames = 90;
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
        poses, [=](int frame) { return int(std::round(rising(frame) * 4)); }, standingAt(wakes, 1.3));
    shot.add(Picture(glow({0, 0}, {22, 22}, wakeGreen, 1)),
             [=](int frame) {
                 const Point hand = wakes + risingHand(rising(frame)) * 1.3;
                 return Key{.x = hand.x, .y = hand.y, .alpha = 1 - glide(frame, 20, 50)};
             })
        .additive();
    shot.add(Picture(mistBank(520, 60, .6)), [](int frame) { return Key{.x = -60 + frame * .8, .y = 0}; });
    shot.add(Picture(mistBank(380, 90, .5)), [](int frame) { return Key{.x = 40 - frame * .6, .y = 0}; });
    shot.wash(mist, [](int frame) { return .8 * (1 - glide(frame, 0, 30)); });
    shot.wash("#f4ffe8", [](int frame) { return 1 - glide(frame, 0, 12); });
}

// ---- The gate above the steps

/// The great gate of two stone leaves in its thick wall, the sunburst carved across both round the empty
/// round socket where they meet. Its foot is on the origin.
Node greatGate() {
    Node rays;
    const Point socket{0, -190};
    for (int ray = 0; ray < 24; ++ray) {
        const double angle = ray * 15;
        const Path wedge = polygon({socket + heading(angle - 2.2, 48), socket + heading(angle + 2.2, 48),
                                    socket + heading(angle + 1.2, 150), socket + heading(angle - 1.2, 150)});
        rays += Node{fill(wedge, "#c8d0d8").at(1.5, 2).opacity(.4), fill(wedge, "#2e343c")};
    }
    const Path leaves = "M-120 0 L-120 -300 C-120 -360 120 -360 120 -300 L120 0Z";
    return {
        fill("M-230 10 L-230 -400 L230 -400 L230 10Z", linear({{0, "#5a626c"}, {1, "#7a848e"}}, rightwards)),
        rect({-250, -420, 500, 40}, linear({{0, "#8a949e"}, {1, "#4a525c"}})),
        fill(leaves, linear({{0, "#8a949e"}, {.5, slate}, {1, "#4e5660"}}, rightwards)),
        Node{rays}.clipped(leaves),
        line("M0 -340 V0", "#1e232a", 3),
        dot(socket, 40, radial({{0, "#14181c"}, {.8, "#262c34"}, {1, "#5a626c"}}, {.centre = {.4, .35}})),
        ovalLine(socket, {40, 40}, "#8a949e", 3),
        fill("M-230 10 L-230 -60 C-200 -70 -160 -40 -150 10Z", moss).opacity(.8),
        fill("M230 10 L230 -90 C200 -80 170 -40 150 10Z", moss).opacity(.8)};
}

Node gateSet() {
    Random random("gate morning");
    Node treads;
    for (int step = 0; step < 9; ++step) {
        const double y = 700 - step * 36, half = 330 - step * 22;
        treads += Node{rect({640 - half, y - 36, half * 2, 36},
                            linear({{0, "#7a8680"}, {.2, "#56625c"}, {1, "#3a4440"}})),
                       line(segment({640 - half, y - 36}, {640 + half, y - 36}), "#a8b4ac", 2).opacity(.6)};
    }
    Node mossOnSteps;
    for (int i = 0; i < 40; ++i)
        mossOnSteps += glow(random.within({340, 380, 600, 320}),
                            {random.between(14, 40), random.between(4, 8)}, moss, .8);
    return Node{rect({0, 0, 1280, 400}, linear({{0, "#b8c4c8"}, {1, "#dce4e0"}})),
                menu_art::foliage(random, {160, 120}, {260, 150}, "#4a6a4a"),
                menu_art::foliage(random, {1120, 100}, {280, 160}, "#4a6850"),
                greatGate().at(640, 410),
                rect({0, 400, 1280, 320}, linear({{0, "#5a6860"}, {1, "#2a3430"}})),
                fill("M0 400 L300 400 L320 720 L0 720Z", "#3a4a3c"),
                fill("M1280 400 L980 400 L960 720 L1280 720Z", "#3a4a3c"),
                treads,
                mossOnSteps,
                ferns(random, {40, 420, 260, 200}, 7, 90),
                ferns(random, {980, 420, 260, 200}, 7, 90)}
        .filtered(grain({.frequency = {.7, .7}, .strength = .12, .octaves = 2}));
}

constexpr int l1Frame = 14;

void upToTheGate(Shot& shot) {
    constexpr int frames = 215;
    shot.cue("l1", l1Frame);
    shot.pan({{640, 470}, 1.0}, {{640, 300}, 1.28});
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
        standingAt({520, 700}, 2.2));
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
                              {upToTheGate, 215}};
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

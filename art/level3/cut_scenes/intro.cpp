// The intro (zoom2): a mountain road in the rain at dusk, and Mira sheltering at a wayside stone; her hand
// in its hollow as the carved rays light; the rain turning to leaves as she falls through green light; the
// fallen court in the morning mist, where she wakes; and the great gate above the steps, sealed round its
// empty socket.
#include "art/interface/style.h"
#include "art/level1/cut_scenes/shot.h"
#include "art/level2/cut_scenes/sunlight.h"
#include "art/level3/court/court.h"
#include "art/level3/cut_scenes/mira.h"
#include "art/level3/gate/gate.h"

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
constexpr Colour mist = "#e6ecea", lichen = "#d0843a";
constexpr Colour morningGold = "#f0e6a8";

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

/// The fallen court as the player will find it, in its own misty morning light: nothing yet touched.
Node courtSet() {
    using namespace court;
    const Node far{paving(), backWall(), leftWall(), steps(), ferns(), figTree(), columnDrums(), basinFoot()};
    const Node things{niche(Niche::Crusted), basinBowl(Basin::Full), drumCrack(true), riverStone(), pole(),
                      bones(Bones::Whole)};
    return {canopy(), lit(roomLight(), far), hallGlimpse(), lit(roomLight(), things)};
}

/// The court's overhanging leaves, in front of her.
Node courtFront() {
    return lit(court::roomLight(), court::foreground());
}

/// A bank of mist lying over the court, drifting.
Node mistBank(double y, double thickness, double strength) {
    return hazeBand(y, thickness, mist, strength);
}

/// Where she lies on the flags, clear of the drums and the basin, and how large she is there.
const Point wakes = court::camera({30, 0, 420});
const double wakeScale = 1.65 * court::camera.focalLength / 420;

void wakeInTheCourt(Shot& shot) {
    shot.cue("s1", 46);
    shot.pan({wakes + Point{-20, -40}, 1.3}, {wakes + Point{-40, -90}, 1.12});
    shot.add(Picture(courtSet(), stage).withDetail(1.2));
    shot.add(Picture(court::air(), stage).withDetail(.8));
    Random light("court light");
    shot.add(Picture(sunShafts(light, {.sun = {1300, -60},
                                       .aim = 128,
                                       .fan = 30,
                                       .reach = 1100,
                                       .count = 10,
                                       .colour = morningGold})),
             [](int frame) { return Key{.alpha = .35 + .15 * sine(frame * 4)}; })
        .additive();
    // The bed of moss she has fallen on, grown over the flags.
    Random bed("moss bed");
    shot.add(Picture(lit(court::roomLight(), court::mossPatch(bed, wakes + Point{20, 6}, {170, 26})), stage)
                 .withDetail(1));
    // She lies on the moss, then pushes herself up and sits, and the green fades from her hand.
    const auto rising = [](int frame) { return 1.0 * glide(frame, 24, 64); };
    std::vector<Picture> poses;
    for (double up : {0.0, .25, .5, .75, 1.0})
        poses.push_back(Picture(miraRising(up)));
    shot.addPoses(
        poses, [=](int frame) { return int(std::round(rising(frame) * 4)); }, standingAt(wakes, wakeScale));
    shot.add(Picture(glow({0, 0}, {22, 22}, wakeGreen, 1)),
             [=](int frame) {
                 const Point hand = wakes + risingHand(rising(frame)) * wakeScale;
                 return Key{.x = hand.x, .y = hand.y, .alpha = 1 - glide(frame, 20, 50)};
             })
        .additive();
    shot.add(Picture(courtFront(), stage).withDetail(.8));
    shot.add(Picture(mistBank(wakes.y - 60, 60, .5)),
             [](int frame) { return Key{.x = -60 + frame * .8, .y = 0}; });
    shot.add(Picture(mistBank(380, 90, .4)), [](int frame) { return Key{.x = 40 - frame * .6, .y = 0}; });
    shot.wash(mist, [](int frame) { return .8 * (1 - glide(frame, 0, 30)); });
    shot.wash("#f4ffe8", [](int frame) { return 1 - glide(frame, 0, 12); });
}

// ---- The gate above the steps

/// The gate garden as the player will find it, the gate sealed round its empty socket.
Node gateSet() {
    using namespace gate;
    const Node far{flagstones(), grassBed(), backWall(), gateFrame(), armoury(), steps(), puddles()};
    const Node things{gateLeaves(0), earth(1), armouryDoor(1), ringInPuddle(), branchLying()};
    return {sky(), lit(roomLight(), far), roadBeyond(), lit(roomLight(), things)};
}

Node gateFront() {
    return lit(gate::roomLight(), Node{gate::tree(), gate::foreground()});
}

constexpr int l1Frame = 14;

/// Where she stands, at the head of the steps up from the court.
constexpr Position standsAt{-215, 0, 540};

void upToTheGate(Shot& shot) {
    shot.cue("l1", l1Frame);
    const Point gateMiddle = gate::camera({0, gate::socketHeight, gate::wallZ});
    shot.pan({{640, 360}, 1.0}, {between({640, 360}, gateMiddle, .6), 1.12});
    shot.add(Picture(gateSet(), stage).withDetail(1.3));
    shot.add(Picture(gate::air(), stage).withDetail(.8));
    // Mist lifts off the flags and thins as the morning comes on.
    shot.add(Picture(mistBank(470, 70, .6)), [](int frame) {
        return Key{.x = frame * .6, .y = -frame * .2, .alpha = 1 - .6 * ramp(frame, 0, 200)};
    });
    // She has come up the steps, and stands looking up at the gate.
    std::vector<Picture> poses;
    for (double up : {0.0, .5, 1.0})
        poses.push_back(Picture(miraRising(2, up)));
    const double scale = 1.65 * gate::camera.focalLength / standsAt.z;
    shot.addPoses(
        poses, [](int frame) { return frame < 30   ? 0
                                      : frame < 44 ? 1
                                                   : 2; },
        standingAt(gate::camera(standsAt), scale));
    shot.add(Picture(gateFront(), stage).withDetail(.8));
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

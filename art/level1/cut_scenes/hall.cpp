// The hall from within: the doors creak open on the moonlight and the restorer steps in.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/hall_furniture.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/level1/house/decay.h"

#include <algorithm>

namespace level1::art::cut_scenes {
namespace {

// Shows the hall as its doors open, the moonlight spreads and the visitor comes in. Things are
// laid out in centimetres and put on the stage through camera. paint holds the surfaces, which
// hallUnder renders once under the dim light and once under the moonlit one; enterHall fades the
// second over the first. The night, the shadow, the beams, the visitor and the doors are separate
// layers, and their order decides what hides what. opened drives the light and the leaves alike,
// so they keep in step.
constexpr Room hall{.camera = {.vanishingPoint = {640, 340}, .focalLength = 640, .eyeHeight = 125},
                    .halfWidth = 400,
                    .height = 400,
                    .backWall = 500};
constexpr Camera camera = hall.camera;
// Has to match backWall; the moonlit patch in openLight also writes this 500 out in its path.
constexpr Position threshold{.z = 500};
// y runs downwards here, so the top is at -232 and the floor at 0, whereas a Position counts
// height upwards.
constexpr Rect doorway{-76, -232, 152, 232};
constexpr Colour doorWood = "#7a3a2a", dressedStone = "#a8a098";
constexpr const char* fanlight = "M-76 -242 Q-66 -312 0 -336 Q66 -312 76 -242Z";
constexpr const char* lancet = "M-17 -96 V-214 Q-14 -238 0 -250 Q14 -238 17 -214 V-96Z";
constexpr double lancetOffset = 134;
// Frame numbers. stepsIn must not come before open, because from then on the figure is drawn in
// front of the leaves.
constexpr int opens = 14, open = 44, stepsIn = 48, groans = 74;

Node chequeredFloor(Random random) {
    constexpr double half = 31;
    const Plane floor = camera.level(0);
    Node tiles = fill(floor(hall.floor()), "#34323e");
    for (double z : steps(190, 500, 2 * half))
        for (double x : steps(-434, 434, 2 * half)) {
            // A square on its point covers 2 * 31 * 31 = 1922 of its 62 by 62 cell, exactly half;
            // the dark fill left between them makes the other tiles. Those that reach past the
            // walls are cut off by the clip at the end.
            const Path tile = polygon({{x - half, z}, {x, z + half}, {x + half, z}, {x, z - half}});
            tiles += shape(floor(tile), tone("#cfc6b4", random.between(-.25, 0)));
        }
    Path cracks;
    for (int crack = 0; crack < 60; ++crack) {
        Point pen = random.within(hall.floor());
        cracks.moveTo(pen);
        for (int kink = 0; kink < 4; ++kink)
            cracks.lineTo(pen = pen + random.within({-4, -9, 14, 18}));
    }
    // The cracks wander in floor coordinates and are projected here, so they flatten with distance
    // as the tiles do.
    tiles += line(floor(cracks), ink, .7).opacity(.3);
    for (int fallen = 0; fallen < 46; ++fallen) {
        const Colour brown = random.pick({Colour("#8a4a20"), Colour("#a8702c"), Colour("#5a3018")});
        const Node dead{shape("M-14 0 Q-4 -13 16 0 Q-2 11 -14 0Z", brown), line("M-20 1 L14 0", ink, .8)};
        const Node lying = dead.scaled(.4).rotated(random.between(0, 360));
        tiles += lying.at(floor.at(random.within({-220, 230, 440, 260})));
    }
    return tiles.clipped(floor(hall.floor())).filtered(grain({.frequency = {.03, .09}, .strength = .35}));
}

Node walls(Random random) {
    Node paper, panelling;
    for (const Wall& wall : {hall.left(), hall.right(), hall.back()}) {
        paper += wallpaper(wall, "#5c6c8a", damask("#8492a4"));
        panelling += joinery(wall, walnut);
    }
    return {Node{paper, dampStains(random)}.filtered(
                grain({.frequency = {.05, .02}, .strength = .3, .octaves = 2})),
            fallenPlaster(random, hall.back(), {-390, -380, 130, 110}), panelling.filtered(uprightWood()),
            cornerShade(hall)};
}

Node doorCase(Random random) {
    const Path arch = "M-88 0 V-242 Q-77 -322 0 -349 Q77 -322 88 -242 V0";
    const Node shaft =
        turned({{8, 0}, {8, 18}, {5, 22}, {4.6, 222}, {6.5, 225}, {4.6, 228}, {9, 244}}, tube(dressedStone));
    const Node surround{line(lancet, ink, 14).opacity(.5), line(lancet, dressedStone, 10),
                        moulding({-22, -96}, 44, {{5, 4}, {4, 1}}, dressedStone)};
    // Strokes of one arch laid over each other: ink 30 wide leaves an edge of 2.5 on either side
    // of the stone's 25, and dashes .8 long with gaps of 21 make the joints.
    const Node stone{line(arch, ink, 30).opacity(.5),
                     line(arch, dressedStone, 25),
                     line(arch, ink, 25).dashed({.8, 21}).squareEnded().opacity(.5),
                     line(arch, tone(dressedStone, -.45), 3),
                     line(arch, tone(dressedStone, .4), 4).dotted(8).scaled(1.07, 1.02),
                     mirrored({shaft.at(92, 0), surround.at(lancetOffset, 0)})};
    return {stone.filtered(grain({.frequency = {.2, .2}, .strength = .35})),
            plank(random, {-78, -243, 156, 11}, doorWood), vine(random, {{-96, -300}, 16}).scaled(.9),
            vine(random, {{-60, -350}, 9, 130}).scaled(.9)};
}

Node stainedGlass(Random random) {
    constexpr Colour stains[] = {"#5f96c8", "#7fb4dc", "#4a78b4", "#a4d0ec", "#6a8cd0"};
    Node panes;
    for (double y : steps(-340, -90, 9))
        for (double x : steps(-84, 84, 12)) {
            // Every other row moves half a pane sideways so that the diamonds interlock. y is
            // negative, and the remainder of an odd row is -1, which still counts as true.
            const Point middle{x + (int(y / 9) % 2 ? 6 : 0), y};
            panes += fill("M-6 0 L0 -9 L6 0 L0 9Z", random.pick(stains)).stroked("#101830", .8).at(middle);
        }
    Node rose = dot({}, 31, "#2a3c84").stroked("#101830", 3);
    for (double angle : steps(0, 300, 60))
        rose += fill("M0 -7 C-15 -17 -6 -24 0 -30 C6 -24 15 -17 0 -7 V-30",
                     radial({{0, "#e88c90"}, {1, "#8c2c50"}}))
                    .stroked("#101830", 1.6)
                    .rotated(angle);
    rose += dot({}, 8, "#ffd27a").stroked("#101830", 1.6);
    const Node window{panes.clipped(lancet), line(lancet, "#101830", 2.4),
                      line("M-17 -140 h34 M-17 -185 h34", "#101830", 2)};
    return {panes.clipped(fanlight), rose.at(0, -283), line(fanlight, "#101830", 3),
            mirrored(window.at(lancetOffset, 0))};
}

Node paint() {
    const Random random("hall");
    return {walls(random.fork("walls")), chequeredFloor(random.fork("floor")),
            doorCase(random.fork("door case")).at(camera.at(threshold)), hallFurniture(camera)};
}

Node shutLight() {
    // The two warm glows sit about where the table candles and the sconce land on the stage. Their
    // positions are written out, so they have to follow if tableFoot or sconce moves.
    return {rect(stage, "#222940"),
            glow({640, 320}, {640, 380}, "#465a7c", .85),
            glow({640, 570}, {330, 70}, "#6078a8", .6),
            glow({290, 320}, {260, 260}, "#a06830", .8).screened(),
            glow({1010, 230}, {280, 280}, "#905c30", .7).screened(),
            vignette(stage, .9),
            glow({20, 460}, {330, 380}, "#0c1020", .9)};
}

Node openLight() {
    // In floor coordinates, x then z: the patch is 144 wide at the doors and 270 wide at z = 200,
    // nearer the eye.
    const Path patch = camera.level(0)("M-72 500 L72 500 L135 200 L-135 200Z");
    return {shutLight(), glow({640, 520}, {640, 330}, "#384c68", .7).screened(),
            fill(patch, linear({{0, "#98c0ec"}, {1, "#4c70a4"}})).filtered(blur(4, .1))};
}

Picture hallUnder(const Node& light) {
    // The fixed name gives the same glass under both lights, which matters because the two
    // renderings are faded into each other.
    const Node glass = stainedGlass(Random("hall glass")).at(camera.at(threshold));
    return View{light, stage}.backdrop(paint(),
                                       {glass, glow({640, 140}, {200, 130}, haze, .25), hallFlames(camera)});
}

Rect doorwayOnStage() {
    // Two opposite corners are enough, as the doorway faces the camera squarely: its left edge
    // comes to 640 - 76 * 640 / 500, about 543.
    const Point corner = camera({doorway.x, doorway.height, threshold.z}),
                foot = camera({doorway.right(), 0, threshold.z});
    return {corner.x, corner.y, foot.x - corner.x, foot.y - corner.y};
}

Picture nightOutside() {
    Random random("through the door");
    const Rect gap = doorwayOnStage();
    Path firs;
    for (double x : steps(gap.x, gap.right(), 19))
        firs += fir(random, {x, 410}, random.between(30, 60) + std::abs(x - 640) * .9);
    return {Node{rect(gap, linear({{0, "#16305c"}, {.5, "#4d86b0"}, {.7, "#30547c"}, {1, "#4c74a0"}})),
                 motes(random, {gap.x, gap.y, gap.width, 120}, {.count = 30, .colour = white}),
                 fill(firs, "#1c3458"), fill(bareTree(random, {{745, 300}, -150, 40, 7}), "#0c1834"),
                 glow({640, 320}, {110, 150}, moonlight, .6), glow({640, 408}, {260, 26}, "#6c9cc4"),
                 mist(random, {540, 410, 200, 60}, 9, .35)},
            gap};
}

Picture doors(double degrees) {
    Random random("front doors");
    // A leaf is drawn from its hinge: for side 1 the hinge is at x = 76 and the boards run from
    // -76 to 0, back to the middle. The knob at -side * 70 is thus 6 from the free edge.
    const auto leafAt = [&](double side) {
        const Rect area{side > 0 ? -76. : 0, -232, 76, 232};
        Node boards = plank(random, area, doorWood);
        for (Rect field : {Rect{11, -220, 54, 92}, Rect{11, -118, 54, 26}, Rect{11, -82, 54, 66}})
            boards +=
                fieldedPanel(random, {area.x + field.x, field.y, field.width, field.height}, doorWood, 2.6);
        boards += Node{dot({0, -5}, 3, ball(brass)), ovalLine({}, {4.5, 6}, brass, 1.5)}.at(-side * 70, -104);
        return swungDoor(camera, {area, 6, boards, boards, tone(doorWood, .3)}, {side * 76, 0, threshold.z},
                         degrees);
    };
    const Node light{shutLight(), rect(stage, "#5070a0").opacity(.6 * sine(degrees))};
    return View{light, stage}.sprite({leafAt(-1), leafAt(1)}, {490, 150, 300, 390});
}

Picture moonbeams() {
    Random random("hall beams");
    Node rays;
    for (int ray = 0; ray < 16; ++ray) {
        const Point from = random.within({560, 210, 160, 150});
        // Spreads the rays from the middle line: one that starts at x = 700 ends at 640 + 60 * 4.4
        // = 904.
        const Point to{640 + (from.x - 640) * 4.4, 720}, breadth{random.between(10, 44), 0};
        rays += fill(polygon({from, to - breadth, to + breadth}),
                     linear({{0, moonlight, .16}, {1, moonlight, 0}}));
    }
    return Picture({rays.filtered(blur(3, .1)), glow({640, 350}, {230, 260}, haze, .25),
                    motes(random, {470, 260, 340, 340}, {.count = 70, .colour = white, .radius = 1.6})},
                   {240, 80, 800, 640})
        .withDetail(.6);
}

/// From the feet towards the eye.
Picture longShadow() {
    const Node shade =
        mirrored(fill("M4 0 H18 L27 40 L46 38 Q44 70 40 88 Q58 84 60 100 L62 140 Q60 156 24 162 "
                      "L22 178 Q54 178 56 186 Q40 192 28 193 L26 212 H0 V42 H8Z",
                      "#080c24"));
    return Picture(shade.filtered(blur(2.5, .1)).opacity(.78)).withDetail(.5);
}

Key visitor(int frame) {
    // Until stepsIn the figure waits at z = 530, 30 behind the threshold, then comes forward to
    // 420; its size is taken from the projected axis, so it grows as it nears.
    const Placement place = camera.at({.z = 530 - 110 * ramp(frame, stepsIn, stepsIn + 50)});
    return {.x = place.origin.x, .y = place.origin.y, .scale = place.xAxis.x};
}

// Called twice, once before the doors are added and once after. alpha is 1 for exactly one of the
// two copies on any frame, which moves the figure from behind the leaves to in front of them at
// stepsIn. Outside it stands still, so the first pose will do.
void addVisitor(Shot& shot, const std::vector<Picture>& walk, bool indoors) {
    const auto here = [=](int frame) {
        Key pose = visitor(frame);
        pose.alpha = (frame >= stepsIn) == indoors;
        return pose;
    };
    if (indoors)
        shot.addPoses(
            walk, [](int frame) { return stride(frame - stepsIn); }, here);
    else
        shot.add(walk.front(), here);
    shot.add(Picture(halo(carriedLantern, 100, .9)).withDetail(.5), here).additive();
}

} // namespace

void enterHall(Shot& shot) {
    constexpr int swings = 12;
    const auto opened = [](int frame) { return glide(frame, opens, open); };
    const auto flooding = [&](int frame) { return Key{.alpha = opened(frame)}; };
    shot.pan({}, {{640, 370}, 1.12});
    // Stays whole until open, when the moonlit picture above it is opaque; fading this one as well
    // would let what lies beneath show through.
    shot.add(hallUnder(shutLight()), [](int frame) { return Key{.alpha = double(frame < open)}; });
    shot.add(hallUnder(openLight()), flooding);
    shot.add(nightOutside());
    shot.add(longShadow(), [&](int frame) {
        Key pose = visitor(frame);
        pose.scale *= .85;
        pose.alpha = opened(frame);
        return pose;
    });
    shot.add(moonbeams(), flooding).additive();
    const std::vector<Picture> walk = walkWithLantern(1.6);
    addVisitor(shot, walk, false);
    // Twelve poses from 0 to 104 degrees, 104 / 11 or about 9.5 apart; writing 104. keeps the
    // division out of integers.
    std::vector<Picture> swing;
    for (int pose = 0; pose < swings; ++pose)
        swing.push_back(doors(104. * pose / (swings - 1)));
    // Adding .5 rounds to the nearest pose: half open gives int(5.5 + .5) = 6, fully open gives
    // 11, the last one.
    shot.addPoses(swing, [&](int frame) { return int(opened(frame) * (swings - 1) + .5); });

    addVisitor(shot, walk, true);
    shot.cue("t2", opens - 2);
    shot.cue("t3", stepsIn);
    shot.cue("t4", groans);
    shot.fade(8, 8);
}

} // namespace level1::art::cut_scenes

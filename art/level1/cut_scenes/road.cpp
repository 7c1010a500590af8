// The van crosses the viaduct over the lake: out towards the house, and home towards the town.
#include "art/level1/cut_scenes/cast.h"
#include "art/level1/cut_scenes/shots.h"
#include "art/shell/manor.h"

namespace level1::art::cut_scenes {
namespace {

// Paints two views across a lake at night and drives the van over a viaduct in front of them. The
// views are still pictures; cross lays the viaduct, van, bough and firs over one of them and
// slides each at its own speed. These moving layers are laid out for a drive to the right, and a
// heading of -1 mirrors them about x = 640 for the way home. Scenery is scattered by seeded
// generators, so the order in which code draws from one decides where things land.
constexpr double shore = 452, deck = 540, span = 300, vanScale = .6;
// The top leaves room for the lamps: a post stands on the parapet at 514, so its halo is centred
// at 514 - 94 = 420 and, with a reach of 62, ends at 358.
constexpr Rect viaductArea{0, 354, 1800, 366};

/// Broken streaks of a light's reflection, spreading towards the eye.
Node glitter(Random& random, double x, double width, double depth, Colour colour) {
    Node streaks = glow({x, shore + depth * .3}, {width * 1.5, depth * .8}, colour, .3);
    // The streaks spread on their way down: with a width of 80 the reach grows from about 45 to
    // 126 at a depth of 268. Their strength falls to a fifth over the same way.
    for (double down : steps(2, depth, 1.7)) {
        const double reach = width * (.55 + down / 260);
        const Point middle{x + random.spread(reach), shore + down};
        const Radii size{random.between(.12, .5) * reach, .5 + down / 200};
        streaks += oval(middle, size, colour).opacity(random.between(.3, .9) * (1 - down / depth * .8));
    }
    return streaks.clipped(Rect{0, shore, 1280, 300});
}

Node lake(Random random, double moonX) {
    Node water =
        rect({0, shore, 1280, 720 - shore}, linear({{0, "#3c6a8e"}, {.4, "#234670"}, {1, "#101e40"}}));
    for (int ripple = 0; ripple < 260; ++ripple) {
        const Point place = random.within({0, shore, 1280, 270});
        const Radii size{random.between(14, 70), .5 + (place.y - shore) / 220};
        water += oval(place, size, ripple % 2 ? haze : nightfall).opacity(.22);
    }
    // The glitter goes on with the sequence that the 260 ripples have drawn from, so a change to
    // their number moves the moon's streaks too.
    return {water, glitter(random, moonX, 80, 268, "#e2f4ff"),
            mist(random, {0, shore - 6, 1280, 16}, 16, .3)};
}

Node farShore(Random random) {
    return {woodedRidge(random, {372, 30, 0, "#3b6088"}), mist(random, {0, 392, 1280, 24}, 10, .25),
            woodedRidge(random, {412, 16, 16, "#2b4a72"}), woodedRidge(random, {446, 5, 24, "#1c3458"})};
}

Node houseOnCrag(Random random) {
    const Path crag =
        "M760 462 C860 450 910 416 950 380 C975 354 985 330 1010 324 H1190 C1230 328 1260 340 1300 350 V462Z";
    Node hill{manor().scaled(.36).at(1092, 326), fill(crag, "#12223f")};
    for (double y : steps(340, 456, 14.5)) {
        Path firs;
        for (double x : steps(980 - (y - 340) * 1.7, 1290, 10)) {
            // The rows at 340 and 354.5 would stand before the house, so within 90 of its middle
            // their firs are half size; from 369 down they keep their full size.
            const bool belowHouse = y < 365 && std::abs(x - 1092) < 90;
            firs += fir(random, {x, y + random.spread(4)}, random.between(22, 44) * (belowHouse ? .5 : 1));
        }
        hill += fill(firs, mix("#172c4e", "#0a1630", (y - 340) / 116));
        hill += mist(random, {920, y - 4, 360, 8}, 2, .08);
    }
    Path garden;
    for (double x : steps(966, 1220, 8)) {
        const double fromDoor = std::abs(x - 1092);
        // The places from 1078 to 1102 stay empty before the door. Beyond them the firs rise with
        // the square of the distance: 18 away adds less than 1, 126 away adds 33.
        if (fromDoor > 14)
            garden +=
                fir(random, {x + random.spread(3), 340}, random.between(16, 25) + fromDoor * fromDoor / 480);
    }
    hill += {glow({1092, 330}, {30, 12}, lamplight, .55), fill(garden, "#12243f"),
             mist(random, {980, 330, 240, 10}, 4, .12)};
    const Node reflection =
        fill("M750 456 H1300 V520 H1000 Q900 480 750 460Z", linear({{0, "#0a1630"}, {1, "#0a1630", 0}}));
    return {hill, reflection.filtered(billow({60, 3}, 14, .4)), mist(random, {800, 458, 480, 6}, 6, .2)};
}

Node townHouse(Random& random, Colour wall) {
    const double half = random.between(11, 19), height = random.between(22, 36);
    // A ridge of 0 brings the two upper corners together into a pointed gable; otherwise the roof
    // has a flat top.
    const double ridge = random.chance(.5) ? 0 : half * .7;
    Node cottage{
        rect({-half, -height, 2 * half, height + 20}, wall), rect({half * .4, -height - 19, 4, 16}, wall),
        fill(polygon(
                 {{-half - 2, -height}, {-ridge, -height - 15}, {ridge, -height - 15}, {half + 2, -height}}),
             mix(wall, haze, .28))};
    for (double x : steps(5 - half, half - 6, 8))
        for (double y : steps(5 - height, -6, 11))
            if (random.chance(.3))
                cottage += Node{glow({x + 1.5, y + 2}, {9}, lamplight, .4), rect({x, y, 3.2, 5}, "#ffd27a")};
    return cottage;
}

Node town(Random random) {
    const Node church{fill("M-15 0 V-96 H-18 L0 -176 L18 -96 H15 V-50 H70 L82 -30 V0Z", "#22345a"),
                      line("M0 -174 v-16 M-5 -184 h10", "#22345a", 1.6), halo({0, -80}, 34),
                      dot({0, -80}, 6.5, "#ffe2a0")};
    Node roofs{glow({250, 400}, {420, 170}, "#e08a58", .5),
               church.filtered(rimLight({1, -1}, .5)).at(230, 396)};
    for (int row = 0; row < 4; ++row)
        for (double x : steps(90 - row * 34, 350 + row * 62, 31)) {
            // The back row sags away from the church and the front row lies level: at x = 350 the
            // last term adds 120 * 3 * .03 = 10.8 in row 0 and nothing in row 3.
            const Point foot{x, 394. + row * 19 + random.spread(5) + std::abs(x - 230) * (3 - row) * .03};
            roofs += townHouse(random, mix("#2a3860", "#141c3c", row / 3.)).at(foot);
        }
    return roofs;
}

Picture outwardView() {
    const Random random("road out");
    constexpr Point moon{980, 204};
    // The crag comes after the lake because its foot at 462 and its reflection down to 520 lie on
    // water that begins at 452. In the homeward view the lake comes after the town instead and
    // covers the walls that reach below the shore.
    return {Node{nightSky(moon, 124), farShore(random.fork("shore")), lake(random.fork("lake"), moon.x),
                 houseOnCrag(random.fork("crag")), vignette(stage, .5)},
            stage};
}

Picture homewardView() {
    Random random("road home");
    constexpr Point moon{930, 318};
    Node view{nightSky(moon, 74), glow({300, 400}, {900, 230}, "#b05a8c", .4), farShore(random.fork("shore")),
              town(random.fork("town")), lake(random.fork("lake"), moon.x)};
    for (double x : steps(30, 500, 58))
        view += glitter(random, x, 12, random.between(130, 240), "#ffc070");
    return {Node{view, vignette(stage, .5)}, stage};
}

Node archRing(Random& random, Point centre, double radius) {
    Node stones;
    for (double angle : steps(180, 352, 7.5)) {
        const Path stone = polygon({polar({radius}, angle), polar({radius + 21}, angle),
                                    polar({radius + 21}, angle + 7.5), polar({radius}, angle + 7.5)});
        stones += shape(stone, mix("#262f54", "#46557e", random.between(0, 1)), 1.2);
    }
    // The line is a whole circle, so its lower half is cut off while the centre is still the
    // origin; after the move the rectangle would miss it.
    return Node{stones,
                line(ring({}, {radius - 3}), "#0b1126", 7).clipped(Rect{-span, -span, 2 * span, span})}
        .at(centre);
}

Node hangingIvy(Random& random) {
    Node strands;
    for (double x : steps(0, random.between(10, 70), 11)) {
        const double length = random.between(8, 34);
        strands += foliage(random, {x, length}, {8, length}, "#081620");
    }
    return strands;
}

Node lampPost() {
    return {turned({{7, 0}, {6, 10}, {3, 16}, {2, 60}, {4, 63}, {1.6, 66}, {1.6, 84}}, nightfall),
            lantern().scaled(.66).at(0, -82), halo({0, -94}, 62)};
}

Picture viaduct() {
    Random random("viaduct");
    constexpr double radius = 108, springing = 712;
    const Rect wall{0, deck, viaductArea.width, 180}, parapet{0, deck - 26, viaductArea.width, 26};
    Node arches, piers, lamps;
    // The outer edge of a ring is 129 from its centre, which leaves 300 - 258 = 42 between
    // neighbours for a pier 34 wide.
    for (double x : steps(0, viaductArea.width, span)) {
        arches += archRing(random, {x + span / 2, springing}, radius);
        piers += Node{rect({x - 26, deck, 12, 180}, nightfall).opacity(.45),
                      coursed(random, corners({x - 17, deck + 8, 34, 180}), {17, 13}, "#38446c"),
                      moulding({x - 17, deck + 2}, 34, {{6, 5}, {5, 2}}, "#46557e"),
                      hangingIvy(random).at(x + random.spread(110), deck + 10)};
        lamps += Node{glow({x, deck - 10}, {90, 26}, lamplight, .3), lampPost().at(x, parapet.y)};
    }
    const Node masonry{coursed(random, corners(wall), {30, 13}, "#283256"),
                       rect(wall, linear({{0, nightfall, .6}, {.2, nightfall, 0}, {1, nightfall, .5}}))};
    // One closed line runs along the foot of the wall, over each opening and back along the top,
    // so the lake shows through the arches. The first goes from 42, 720 up to 42, 712, over the
    // crown at 604 and down at x = 258.
    Path outline(wall.point(0, 1));
    for (double x : steps(span / 2, viaductArea.width, span)) {
        outline.lineTo({x - radius, 720});
        for (double angle : steps(180, 360, 5))
            outline.lineTo(Point{x, springing} + polar({radius}, angle));
        outline.lineTo({x + radius, 720});
    }
    outline.lineTo(wall.point(1, 1)).lineTo(wall.point(1, 0)).lineTo(wall.point(0, 0)).close();
    return {Node{coursed(random, corners(parapet), {24, 9}, "#222b4e"),
                 rect({0, parapet.y - 3, wall.width, 4}, "#6f8cb0"), masonry.clipped(outline), arches,
                 rect({0, deck - 4, wall.width, 7}, "#56688f"), rect({0, deck + 3, wall.width, 6}, "#161d3a"),
                 piers, lamps},
            viaductArea};
}

/// A treetop so near that it is out of focus.
Picture passingFir() {
    Random random("near firs");
    const Node firs{fill(fir(random, {0, 800}, 360), "#04060f"),
                    fill(fir(random, {110, 800}, 250), "#04060f")};
    return Picture(firs.filtered(billow({9, 5}, 16, 1.6)), {-120, 420, 320, 310}).withDetail(.6);
}

Picture overhangingBough() {
    Random random("near bough");
    const Node bough = fill(bareTree(random, {{0, -40}, 38, 110, 22}), "#04060f");
    return Picture(bough.filtered(blur(1.2, .05)), {-60, 0, 560, 380}).withDetail(.6);
}

Key vanOnViaduct(int frame, double heading) {
    // The van gains 4.4 a frame on the set while the viaduct slips back 5.6. Outward it starts at
    // x = 350 and passes the middle near frame 66; with a heading of -1 it starts at 930 and faces
    // left.
    return {.x = 640 + heading * (frame * 4.4 - 290), .y = deck - 1, .scale = vanScale, .scaleX = heading};
}

/// The camera travels with the van, so the nearer a thing is the faster it slides back.
void cross(Shot& shot, const Picture& view, double heading) {
    // At heading 1 the viaduct starts at -20, and its far end at 1780 reaches the set's edge at
    // 1280 after 89 frames. A longer shot needs a wider viaductArea.
    const auto sliding = [heading](double start, double speed) {
        return
            [=](int frame) { return Key{.x = 640 + heading * (start - speed * frame), .scaleX = heading}; };
    };
    shot.add(view);
    shot.add(viaduct(), sliding(-660, 5.6));
    addVan(
        shot, [=](int frame) { return vanOnViaduct(frame, heading); }, [](int frame) { return frame * 13.; },
        [](int) { return 1; });
    shot.add(overhangingBough(), sliding(-420, 8));
    for (double start : {-420, 900})
        shot.add(passingFir(), sliding(start, 17));
    shot.cue("t1", 1);
}

} // namespace

void driveOut(Shot& shot) {
    shot.pan({}, {{700, 370}, 1.08});
    cross(shot, outwardView(), 1);
    shot.fade(16, 7);
}

void driveHome(Shot& shot) {
    shot.pan({{640, 400}, 1.1}, {});
    cross(shot, homewardView(), -1);
    const Node seeping{glow({}, {190, 130}, violet, .55), glow({}, {70, 50}, "#e0c0ff", .5)};
    // The glow is placed from the van's own course, so the two keep together. Homeward the van
    // faces left, so 70 to the right lies over its rear. The alpha swings between 0 and 1 once in
    // 360 / 11, about 33 frames.
    shot.add(Picture(seeping).withDetail(.4),
             [](int frame) {
                 const Key van = vanOnViaduct(frame, -1);
                 return Key{.x = van.x + 70,
                            .y = van.y - 70,
                            .scale = vanScale,
                            .alpha = .5 + .5 * sine(frame * 11)};
             })
        .additive();
    shot.fade(14, 7);
}

} // namespace level1::art::cut_scenes

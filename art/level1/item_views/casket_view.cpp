// The casket, on a dressing table. It slides up to offer its four wheels, and opens on the silver key.
#include "art/level1/clues.h"
#include "art/level1/house/shell.h"
#include "art/level1/item_views/staging.h"
#include "art/level1/item_views/trinkets.h"
#include "art/level1/props.h"
#include "art/level_kit/wheels.h"
#include "levels/level1/answers.h"

namespace level1::art::item_views {
namespace {

using namespace things;

// Frame numbers: the casket has turned to face the viewer at facing, and its lid is fully raised
// at open, the last frame.
constexpr int facing = 16, open = 38;
// Small enough that its lid, opened, stays inside the window with the box standing on the table.
constexpr double boxScale = 4.3, range = 480, halfDepth = 27, height = 64, lidSwing = 104;
constexpr double eyeHeight = 270, baseLine = 660;
// The focal length is 4.3 * 480 = 2064, so things at a distance of 480 are drawn at 2064 / 480 =
// 4.3, the box scale. The vanishing point is at 660 - 270 * 4.3 = -501, far above the stage, so
// the box is seen from above.
constexpr Camera camera{.vanishingPoint = {650, baseLine - eyeHeight* boxScale},
                        .focalLength = boxScale * range,
                        .eyeHeight = eyeHeight};
// The stance is measured to the middle of the box. Adding halfDepth puts the front face at 480,
// exactly where the scale is boxScale, so flat wheels and buttons fit it.
constexpr Stance squareOn{camera, {.z = range + halfDepth}};
// Half of 64 at a scale of 4.3 is 137.6, so the middle of the front is at y = 522.4. The lock's
// parts are placed from here.
constexpr Point frontMiddle{650, baseLine - height / 2 * boxScale};
constexpr Colour silk = "#9c2c48";

// ---- The setting

Node wall() {
    Node paper;
    // Every 96 holds a stripe 40 wide and a gap of 56. The motif at 68 is in the middle of the
    // gap, since 40 + 28 = 68.
    for (double x : steps(150, window.right(), 96))
        paper += Node{rect({0, 40, 40, 300}, "#b08c94"), house::damask("#c8a8a4").scaled(1.3).at(68, 150)}.at(
            x, 0);
    const Node mirror{
        oval({0, 0}, {250, 260}, linear({{0, "#c8dcf0"}, {.5, "#586c90"}, {1, "#98b0d0"}}, {1, .4})),
        line("M-60 240 L110 -40 M10 250 L170 0", white, 26).opacity(.35),
        ovalLine({0, 0}, {256, 266}, metal(gold), 30), ovalLine({0, 0}, {280, 290}, gold, 18).dotted(26)};
    return level_kit::outOfFocus({paper, mirror.at(800, 20), rect(window, plum).opacity(.35)}, "#8c6878", 6);
}

Node dressingTable() {
    constexpr Rect top{window.x, 286, window.width, 420};
    Random random("dressing table");
    const Node wood{rect(top, linear({{0, "#4c2420"}, {1, "#7c3c28"}})),
                    figure(random, top, 70).clipped(top)};
    // The rounded back edge overlaps the top by 2 to hide the seam. The doily is halved in height
    // so that it seems to lie flat.
    return {wood.filtered(grain({.frequency = {.005, .3}, .strength = .3, .octaves = 2})),
            rect({top.x, top.y - 12, top.width, 14}, tube("#7c3c28", downwards)),
            lying(doily(420).scaled(1, .5).at(650, 560), 2)};
}

Node scentBottle(Colour glass, double girth) {
    // The girth widens the belly, to 1.2 times its value at a height of 44, but the neck and
    // stopper keep their size, so bottles of any girth take the same cap.
    const Node body =
        spun({{0, -4}, {girth * .6, -2}, {girth * .5, 8}, {girth * 1.2, 44}, {girth, 90}, {9, 112}, {9, 134}},
             glass, 44);
    return {contactShadow({girth * .7, 14}),
            body,
            rect({-14, -140, 28, 16}, metal(gold), 4),
            oval({0, -54}, {girth * .5, 24}, face(paper)).stroked(gold, 2.4),
            blossom(tone(glass, -.5)).scaled(.9).at(0, -54),
            spun({{5, 138}, {6, 148}, {22, 166}, {8, 190}, {0, 204}}, tone(glass, .3), 20),
            line(Path(Point{-girth * .7, -48}).curveTo({-girth * .75, -78}, {-girth * .35, -96}), white, 4)
                .opacity(.6)};
}

Node toilette() {
    return {scentBottle("#6c4c84", 44).scaled(1.15).at(1004, 400),
            scentBottle("#a86428", 58).scaled(.8).at(262, 440),
            scentBottle("#3c7c6c", 30).scaled(.9).at(334, 370),
            lying(pearls("M150 530 C220 490 340 520 330 590 C322 640 230 620 150 690"), 4)};
}

Node lightMap() {
    return {rect(stage, "#282844"), glow({1040, 240}, {520, 460}, "#586ca8", .9),
            glow({200, 330}, {620, 520}, "#b87c44", .75).screened(),
            glow(frontMiddle - Point{0, 90}, {500, 420}, "#907c64", .9).screened(),
            level_kit::vignette(window, .8)};
}

// ---- The casket

Node approaching(double share) {
    // At a share of 0 the box is 26 further off and turned by 32 degrees. At 1 both terms vanish
    // and the stance is squareOn, which the wheels, button and lid are drawn for.
    const Stance stance{camera, {.z = squareOn.foot.z + 26 * (1 - share)}, 32 * (1 - share)};
    return {shadowOf(casket(), stance), solid(casket(), stance)};
}

Facing tufted(Rect area) {
    const Rect pad = area.inset(3.6);
    const Node puff =
        fill("M0 -8 L11 0 L0 8 L-11 0Z",
             radial({{0, tone(silk, .3)}, {.6, silk}, {1, tone(silk, -.5)}}, {.centre = {.45, .4}}));
    Node cushion, studs;
    // Rows 8 apart with every other one shifted by 11 fit diamonds of 22 by 16 edge to edge. They
    // spread beyond the pad and are trimmed by its clip.
    for (int row = -4; row <= 4; ++row)
        for (int column = -3; column <= 2; ++column) {
            // row & 1 gives 1 for negative odd rows too, where row % 2 would give -1 and shift
            // them to the left.
            const Point centre{22. * column + 11 * (row & 1), 8. * row};
            cushion += puff.at(centre);
            // The stud sits on the right tip of its puff, where neighbouring puffs meet.
            studs += dot(centre + Point{11, 0}, .9, tone(silk, -.7));
        }
    const Node shade = rect(pad, linear({{0, black, .65}, {.3, black, 0}}));
    return {.ground = {rect(area, tone(casketLacquer, -.3)),
                       Node{rect(pad, tone(silk, -.5)), cushion, studs, shade}.clipped(pad)},
            .mounts = {rectLine(area, gold, 2.4), rectLine(pad, gold, .9)},
            .grain = leatherGrain};
}

Plane trayLevel() {
    // The level at which the lid parts from the base. The origin is the middle of the box and the
    // second axis runs towards the viewer, so {0, 0} is where the key lies.
    return squareOn.plane({.y = height - casketLid}, {.x = 1}, {.z = -1});
}

Node openBase() {
    const Coffer box = casket(FinalArr15);
    // The front is measured from its middle, from -32 at the top to 32 at the bottom. The lid
    // takes the upper casketLid of it, and this is the remainder.
    const Rect belowLid{-50, casketLid - height / 2, 100, height - casketLid};
    return {shadowOf(box, squareOn), faced(tufted(box.topArea()), box.topArea(), trayLevel(), boxScale),
            faced(box.front, belowLid, squareOn.plane({0, height / 2, -halfDepth}, {.x = 1}, {.y = -1}),
                  boxScale)};
}

Node lid(double degrees) {
    const Coffer box = casket();
    // At 0 degrees forwards points at the viewer and down at the table, which is the closed lid.
    // At 90 forwards points straight up, and at lidSwing, 104, it leans back a little beyond
    // upright.
    const Position forwards{0, sine(degrees), -cosine(degrees)}, down{0, -cosine(degrees), -sine(degrees)};
    // Finds a point by its distance along the lid from the hinge and below the lid's rim, so all
    // three faces turn together. The hinge runs along the back of the box at the level of the
    // tray.
    const auto fromHinge = [&](double along, double below, Position axis) {
        return squareOn.plane({0, height - casketLid + along * forwards.y + below * down.y,
                               halfDepth + along * forwards.z + below * down.z},
                              {.x = 1}, axis);
    };
    // The lining lies at the rim with its second axis running back to the hinge. The top lies
    // casketLid above it, with its axis the other way. The front starts 2 * halfDepth from the
    // hinge; its offset of height / 2 - casketLid brings the lower edge of its area to the rim.
    return {faced(tufted(box.topArea()), box.topArea(),
                  fromHinge(halfDepth, 0, {0, -forwards.y, -forwards.z}), boxScale, .15),
            faced(box.top, box.topArea(), fromHinge(halfDepth, -casketLid, forwards), boxScale),
            faced(box.front, {-50, -height / 2, 100, casketLid},
                  fromHinge(2 * halfDepth, height / 2 - casketLid, down), boxScale)};
}

// ---- The stages

void addLock(Symbol& clip, const View& view) {
    // Wheels are numbered from 1, both in their clip names and for casketWheelPlace. They show on
    // the facing frame alone, because the painted front takes over once the lid moves.
    for (int wheel = 1; wheel <= int(FinalArr15.size()); ++wheel)
        clip.add("n" + std::to_string(wheel), level_kit::symbolWheel(casketSigns(), gold))
            .at(frontMiddle + casketWheelPlace(wheel) * boxScale)
            .frame(facing);
    const Point place = frontMiddle + casketButtonPlace * boxScale;
    // Both faces are made for the same place at which the button is added below, so the two must
    // change together. Unlike the wheels, the button stays after the facing frame.
    Symbol button = faces({loose(view, casketButton(false).scaled(boxScale), place),
                           loose(view, casketButton(true).scaled(boxScale), place)});
    button.touch({-60, -44, 120, 88});
    clip.add("lock1", button).at(place).from(facing);
    level_kit::addCoveredSpot(clip, facing, {frontMiddle.x - 220, place.y - 50, 440, 250});
}

Symbol casketView() {
    const View view{lightMap()};
    Symbol clip(open);
    clip.label("a1", 1).label("turn", 6).label("a2", facing).label("a3", open);
    clip.add(view.backdrop({wall(), dressingTable(), toilette()}));
    // A still at either end of the turn matches the movement's shares of 0 and 1, so the box does
    // not jump when the turning starts or stops.
    clip.add(view.sprite(approaching(0))).frame(1);
    clip.touch({400, 190, 500, 440}).frame(1);
    addMovement(clip, view, 1, facing, {350, 110, 740, 584}, approaching);
    clip.add(view.sprite(approaching(1))).frame(facing);

    // Scaled less in height than in width, 2.3 against 3.2, because the tray is seen at a slant.
    const Node key = lying(prop(SilverKey).rotated(-5).scaled(3.2, 2.3).at(trayLevel()({0, 0})), 5);
    // The base and key appear one frame after facing, when the closed box has gone. They are added
    // before the moving lid, which hides them until it rises.
    clip.add(view.sprite(openBase())).from(facing + 1);
    clip.add(view.sprite(key)).frames(facing + 1, open - 1);
    addMovement(clip, view, facing, open, {380, window.y, 540, 320},
                [](double share) { return lid(lidSwing * share); });
    clip.add(view.sprite(lid(lidSwing))).frame(open);
    // The touch area of 380 by 130 is centred on the point where the key was painted. On the last
    // frame this key replaces the painted one, which stops at open - 1.
    const Point keyAt = trayLevel()({0, 0});
    clip.add("iobj4", view.thing(key, {keyAt.x - 190, keyAt.y - 65, 380, 130})).frame(open);
    addLock(clip, view);
    addClueMark(clip, "cle6", casketClue());
    return clip;
}

const Export exportView{"VRN_1", "iner4", casketView};

} // namespace
} // namespace level1::art::item_views

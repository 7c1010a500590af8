// The keeper's office (main2): dark but for the crack in the shutters until the lamp is mended, then lit
// under its green shade. What the player changes stands over the lit room; the dark room covers it all.
#include "art/level2/office/office.h"
#include "art/level_kit/widgets.h"

#include <algorithm>

namespace level2::art::office {
namespace {

// Builds the office scene as one stack in which later additions lie over earlier ones: the painted
// room, the changeable things, the near furniture, the darkness, then the touch areas and the
// door. The same painters serve both the dark and the lit room, because light is applied to their
// drawings afterwards. Touch areas are projected from boxes in the room through the camera. The
// functions after the export lend the blurred room, its lamplight and its dust to close-ups.
constexpr int printFrames = 24, blinkFrames = 12;

/// Round the corners of a box on the stage, grown to a finger's size.
Rect spotOf(Box b, double least = 96) {
    // The edges start inside out, so the first projected corner replaces all four.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (double x : {b.left, b.right})
        for (double y : {b.bottom, b.top})
            for (double z : {b.front, b.back}) {
                const Point p = camera({x, y, z});
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
    // A side shorter than `least` grows evenly about its middle: a span from 300 to 340 with least
    // 96 gives w = 96 and starts at (640 - 96) / 2 = 272, still centred on 320.
    const double w = std::max(right - left, least), h = std::max(bottom - top, least);
    return {(left + right - w) / 2, (top + bottom - h) / 2, w, h};
}

// Here area.x is depth along the wall and area.y a height counted upwards, unlike the rectangles
// onBackWall takes.
Box onLeftWallBox(Rect area) {
    return {-halfWidth, -halfWidth + 1, area.y, area.y + area.height, area.x, area.x + area.width};
}

// Takes drawing coordinates, where y is minus the height: y = -186 with height 34 becomes a box
// from 152 up to 186.
Box onBackWall(Rect area) {
    return {area.x, area.right(), -area.bottom(), -area.y, backWall - 1, backWall};
}

/// Everything that never changes, lit or not, back to front.
Node fixedPaint(bool fitted) {
    return {shell(),
            floorThings(),
            fitted ? lampShadows() : Node{},
            shutters(),
            doorway(),
            charts(),
            wallThings(),
            fuseHolder(fitted),
            lampFitting(),
            printerStandDrawn(),
            deskAndChair(),
            deskThings()};
}

/// The changeable things as the player first finds them.
Node firstFound() {
    return {lockerDrawn(), strongboxDrawn(Box13::Covered, true), printerCase(0, false, false),
            drumUnderGlass(0, false, false), documentTube()};
}

Picture darkRoom() {
    const Node light = darkLight();
    // The blade of daylight comes after the far things and before the near ones, so the chair and
    // the cabinet cut across it.
    return {Node{lit(light, {fixedPaint(false), firstFound()}), daylightBlade(1),
                 lit(darkLight(false), {nearFloorThings(), chair(), filingCabinet(), foreground()}),
                 darkAir()},
            stage};
}

Symbol lockerClip(const View& view) {
    Symbol clip;
    clip.add(view.sprite(lockerDrawn()));
    clip.holder("spark").at(camera({locker.right - 13, 78, locker.front})).passive();
    return clip;
}

Symbol strongboxClip(const View& view) {
    Symbol clip =
        stagesOf(view, {strongboxDrawn(Box13::Covered, false), strongboxDrawn(Box13::Uncovered, false),
                        strongboxDrawn(Box13::Open, false)});
    const Node logbook = strongboxDrawn(Box13::Open, true);
    // Frame 3 is the Open stage, so this number must follow the order of the stages above.
    clip.add("obj13", view.thing(logbook, spotOf(strongbox))).frame(3);
    return clip;
}

Symbol printClip(const View& view) {
    Symbol clip(printFrames);
    clip.label("a1", 1).label("a2", printFrames);
    // Frame 1 shows no strip, frames 2 to 23 feed it out, and frame 24 swaps in the full strip as
    // a named thing.
    clip.flipbook(2, printFrames - 1, 6, [&](double share) { return view.sprite(printedStrip(share)); });
    clip.add("obj15",
             view.thing(printedStrip(1), spotOf({150, 194, 40, 100, printer.front - 1, printer.front}, 100)))
        .frame(printFrames);
    return clip;
}

/// `light`: the dark room, which blinks twice as the lamp catches and then is gone.
Symbol lightClip() {
    Symbol clip(blinkFrames);
    clip.label("a1", 1).label("a2", blinkFrames);
    // Keys 3 and 7 repeat full strength to hold the dark until the frame before each blink;
    // without key 3 the fade to .15 would begin at frame 1. The last fade runs from .6 at frame 9
    // to nothing at 11.
    clip.add(darkRoom())
        .key(1, {})
        .key(3, {})
        .key(4, {.alpha = .15})
        .key(5, {})
        .key(7, {})
        .key(8, {.alpha = .1})
        .key(9, {.alpha = .6})
        .key(11, {.alpha = 0});
    clip.add(Picture(Node{lampGlow(), litAir()}, stage)).from(blinkFrames);
    return clip;
}

Symbol fuseSpot() {
    const Rect spot = spotOf(onLeftWallBox(fuseHolderArea));
    Symbol clip;
    addLockedSpot(clip, 1, spot, spot.centre());
    return clip;
}

void addHotspots(Symbol& scene) {
    const Rect printerCase = spotOf(
        {printer.left, printer.right, printer.bottom, printer.top - 4, printer.front, printer.back}, 100);
    // Measured from the case's screen rectangle, so it sits directly on top: a case at x 500, y
    // 300, 100 wide gives x 540 to 588 and y 230 to 300.
    const Rect drum{printerCase.x + 40, printerCase.y - 70, printerCase.width - 52, 70};
    const Rect spots[] = {
        spotOf({tubeFoot.x - 4, tubeFoot.x + 42, tubeFoot.y, tubeFoot.y + 8, tubeFoot.z - 4, tubeFoot.z + 4}),
        spotOf(onLeftWallBox(fuseHolderArea)),
        spotOf(locker, 120),
        spotOf(onBackWall(weatherLog)),
        spotOf(strongbox),
        printerCase,
        drum,
    };
    // Names come from position, mov9 for the tube to mov15 for the drum, so inserting or
    // reordering an area renames those after it.
    for (int number = 9; const Rect& area : spots)
        scene.add("mov" + std::to_string(number++), touchArea(area));
}

Symbol office() {
    const View view{lampLitLight(), stage};
    Symbol scene;
    scene.add(Picture(Node{lit(view.lightMap, fixedPaint(true)), daylightBlade(.35)}, stage));
    scene.add("mc11", lockerClip(view));
    scene.add("mc13", strongboxClip(view));
    scene.add("mc14", stagesOf(view, {printerCase(0, false, false), printerCase(1, false, false),
                                      printerCase(1, true, false), printerCase(1, true, true)}));
    // Added before mc15 so that the printed strip lies over the drum.
    scene.add("mc15a", stagesOf(view, {drumUnderGlass(0, false, false), drumUnderGlass(0, true, false),
                                       drumUnderGlass(1, true, false), drumUnderGlass(0, true, true)}));
    scene.add("mc15", printClip(view));
    scene.add("obj9", view.thing(documentTube(), spotOf({tubeFoot.x - 4, tubeFoot.x + 42, tubeFoot.y,
                                                         tubeFoot.y + 8, tubeFoot.z - 4, tubeFoot.z + 4})));
    scene
        .add(View{lampLitLight(false), stage}.sprite(
            {nearFloorThings(), chair(), filingCabinet(), foreground()}))
        .passive();
    scene.add("light", lightClip()).passive();
    scene.add("mc10", fuseSpot());
    addHotspots(scene);

    const Rect door = spotOf({-halfWidth, -halfWidth + 1, 0, doorHeight - 20, doorNear, doorFar});
    Symbol way = touchArea(door);
    way.add(wayOut(Direction::Left)).at(door.centre());
    scene.add("main1", way);
    return scene;
}

const Export main2("VRN_2", "main2", office);

} // namespace

Node roomBehind(Point middle, double zoom, double softness, bool lampLit) {
    const Node paint{fixedPaint(!lampLit), firstFound()};
    const Node room = lampLit ? Node{lit(lampLitLight(), paint), lampGlow()}
                              : Node{lit(darkLight(), paint), daylightBlade(1)};
    // Moving `middle` to the origin before scaling makes it land on the close-up's centre at any
    // zoom.
    return outOfFocus(room.at(middle * -1).scaled(zoom).at(closeUp.centre()), "#141820", softness);
}

Picture litInPlace(const View& view, const Node& drawing, Point place) {
    // The drawing is lit where it stands in the room, then moved back, so it keeps the room's
    // light but its own origin.
    return Picture(lit(view.lightMap, drawing.at(place)).at(place * -1)).withDetail(1.3);
}

Node dust(Rect area, Colour colour, int count) {
    // Seeding from the colour repeats the same random sequence for the same colour on each call.
    Random random("office close-up dust" + colour.hex());
    return motes(random, area, {.count = count, .colour = tone(colour, .6), .radius = 1.8});
}

} // namespace level2::art::office

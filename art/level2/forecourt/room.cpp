// The forecourt (main1): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level2::art::forecourt {
namespace {

// Builds the forecourt as one symbol: a painted backdrop, then clips for the parts that change,
// then overlays, with the press areas and ways out added last. Places are given in yard measures
// and go through the camera in `seen`, whose stage points `spanning` gathers into upright boxes;
// `around` then widens small ones so they can be pressed. One light, made in `forecourt`, serves
// both the backdrop and the view that the clips draw through.
constexpr int doorFrames = 24;

// Grows an area about its own centre and never shrinks it: 20 by 26 with a least of 100 becomes
// 100 by 100, while a side already longer keeps its length.
Rect around(Rect area, double least = 100) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return {area.centre().x - w / 2, area.centre().y - h / 2, w, h};
}

/// The stage box round some yard places.
Rect spanning(std::initializer_list<Position> places) {
    // Starts inside out, so the first place sets all four sides; an empty list would leave a box
    // of negative size.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (Position p : places) {
        const Point q = seen(p.x, p.y, p.z);
        left = std::min(left, q.x), right = std::max(right, q.x);
        top = std::min(top, q.y), bottom = std::max(bottom, q.y);
    }
    return {left, top, right - left, bottom - top};
}

// Takes the area as (along, height). All four corners are projected because perspective can make
// any of them the outermost.
Rect onFront(Rect area, double out = 0) {
    return spanning({{area.x, area.y, out},
                     {area.right(), area.bottom(), out},
                     {area.x, area.bottom(), out},
                     {area.right(), area.y, out}});
}

// Here the area's y is the distance out from the front, not a height.
Rect onGround(Rect area) {
    return spanning({{area.x, 0, area.y},
                     {area.right(), 0, area.bottom()},
                     {area.x, 0, area.bottom()},
                     {area.right(), 0, area.y}});
}

Node backdropPaint() {
    return {gatehouse(), paving(), hatchMouth(false), troughAndClutter(), keepersThings()};
}

/// The two iron leaves swing in on their hinges, off the dusk of the court.
Symbol door(const View& view) {
    Symbol clip(doorFrames);
    clip.label("a1", 1).label("a2", doorFrames);
    clip.add(view.sprite(innerDoor(0))).frame(1);
    // Fills the frames between the two resting ones, 2 to 23; both rests are drawn on their own at
    // exactly 0 and 78 degrees.
    clip.flipbook(2, doorFrames - 1, 8,
                  [&](double share) { return view.sprite(innerDoor(smooth(share) * 78)); });
    clip.add(view.sprite(innerDoor(78))).frame(doorFrames);
    return clip;
}

Symbol grate(const View& view) {
    Symbol clip = stagesOf(view, {grating(Grating::Shut), grating(Grating::Open), grating(Grating::Emptied)});
    const Rect g = gratingArea;
    const Point rung = seen(g.x + 60, -6, g.y + 16);
    const Node spanner{line(segment(rung, rung + Point{0, 18}), tube("#8a8a80"), 4),
                       dot(rung + Point{0, 20}, 4, ball("#9a9a90"))};
    // The spanner belongs to the second stage alone, the open grating, and is gone in the third,
    // the emptied one.
    clip.add("obj2", view.thing(spanner, around({rung.x - 10, rung.y, 20, 26}))).frame(2);
    return clip;
}

void addHotspots(Symbol& room) {
    const Rect bar = around(onGround({barFoot.x - 60, barFoot.z - 14, 130, 34}), 110);
    const Rect grateArea = around(onGround(gratingArea), 130);
    const Rect gauge = around(
        onFront({archway.x + gaugePlate.x, gaugePlate.y, gaugePlate.width, gaugePlate.height}, -archDepth),
        120);
    // The order gives the names, mov1 for the bar to mov8 for the gauge, so a new entry in the
    // middle renames those after it. The junction box stands twice to fill both mov6 and mov7.
    const Rect hotspots[] = {
        bar,
        grateArea,
        around(onFront(cabinetArea, cabinetDepth)),
        around(onFront(plaqueArea)),
        around(onFront(officeLockArea)),
        around(onFront(junctionArea, junctionDepth)),
        around(onFront(junctionArea, junctionDepth)),
        gauge,
    };
    // The way down lies under the grating's hotspot, which the close-up's own way down stands in for.
    room.add("main6", touchArea(grateArea));
    for (int number = 1; Rect area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    // Above the lock plate, so that the arrow leaves it in sight.
    const Rect office = onFront({officeDoorway.x, 150, officeDoorway.width, 70});
    room.add("main2", wayOut(Direction::Up)).at(office.centre());
    const Rect arch = onFront({archway.x, 0, archway.width, springLine}, -archDepth);
    room.add("main3", wayOut(Direction::Up)).at(arch.centre());
}

} // namespace

Symbol forecourt() {
    const Node light = roomLight(pierLight());
    const View view{light, stage};
    Symbol room;
    room.add(Picture({distance(), lit(light, backdropPaint())}, stage));
    room.add("door", door(view));
    room.add("mc2", grate(view));
    room.add("mc3", stagesOf(view, {switchCabinet(Cabinet::Shut), switchCabinet(Cabinet::Open),
                                    switchCabinet(Cabinet::Switched)}));
    room.add("mc4", stagesOf(view, {plaque()}));
    // The first two stages look alike; the leaf is seen open, at 72 degrees, only in the third.
    room.add("mc5", stagesOf(view, {officeDoor(0), officeDoor(0), officeDoor(72)}));
    room.add("mc6", stagesOf(view, {junctionBox(Junction::Bolted), junctionBox(Junction::Open),
                                    junctionBox(Junction::Emptied)}));
    // The same box as the bar's hotspot in `addHotspots`; change both together.
    room.add("obj1",
             view.thing(tommyBar(), around(onGround({barFoot.x - 60, barFoot.z - 14, 130, 34}), 110)));
    room.add(view.sprite(foreground())).passive();
    room.add(air()).passive();
    addHotspots(room);
    return room;
}

const Export main1("VRN_2", "main1", forecourt);

} // namespace level2::art::forecourt

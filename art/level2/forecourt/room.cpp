// The forecourt (main1): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level2/forecourt/forecourt.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level2::art::forecourt {
namespace {

constexpr int doorFrames = 24;

Rect around(Rect area, double least = 96) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return {area.centre().x - w / 2, area.centre().y - h / 2, w, h};
}

Rect onGround(Rect area) {
    const Plane ground = roomSight.camera.level(0);
    const Point a = ground(Point{area.x, area.y}), b = ground(Point{area.right(), area.bottom()});
    const Point c = ground(Point{area.x, area.bottom()}), d = ground(Point{area.right(), area.y});
    const double left = std::min(a.x, c.x), right = std::max(b.x, d.x);
    const double top = std::min(c.y, b.y), bottom = std::max(a.y, d.y);
    return {left, top, right - left, bottom - top};
}

/// Where the gauge plate lands on the shut door.
Rect gaugeSpot() {
    const double z = wallZ + archDepth, hinge = -archway.width / 2;
    const Point a = roomSight.camera({hinge + gaugePlate.x, -gaugePlate.y, z});
    const Point b = roomSight.camera({hinge + gaugePlate.right(), -gaugePlate.bottom(), z});
    return around(Rect{a.x, a.y, b.x - a.x, b.y - a.y}, 120);
}

Picture backdrop(const View& view) {
    return view.backdrop({skyAndDam(), facade(), paving(), hatchMouth(false), trough()}, {});
}

Symbol states(const View& view, std::initializer_list<Node> pictures) {
    std::vector<Picture> drawn;
    for (const Node& picture : pictures)
        drawn.push_back(view.sprite(picture));
    Symbol clip = faces(drawn);
    for (int frame = 1; frame <= int(drawn.size()); ++frame)
        clip.label("a" + std::to_string(frame), frame);
    return clip;
}

Symbol door(const View& view) {
    Symbol clip(doorFrames);
    clip.label("a1", 1).label("a2", doorFrames);
    clip.add(view.sprite(innerDoor(0))).frame(1);
    clip.flipbook(2, doorFrames - 1, 8,
                  [&](double share) { return view.sprite(innerDoor(smooth(share) * 80)); });
    clip.add(view.sprite(innerDoor(80))).frame(doorFrames);
    return clip;
}

} // namespace

Symbol forecourt() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(backdrop(view));
    room.add("door", door(view));
    room.add("mc2", states(view, {grating(Grating::Shut), grating(Grating::Open), grating(Grating::Open)}));
    room.add("mc3", states(view, {switchCabinet(Cabinet::Shut), switchCabinet(Cabinet::Open),
                                  switchCabinet(Cabinet::Switched)}));
    room.add("mc4", states(view, {plaque(false)}));
    room.add("mc5", states(view, {officeDoor(0), officeDoor(0), officeDoor(70)}));
    room.add("mc6", states(view, {junctionBox(Junction::Bolted), junctionBox(Junction::Open),
                                  junctionBox(Junction::Emptied)}));
    room.add("obj1", view.thing(tommyBar(), around(onGround({barFoot.x - 55, barFoot.z - 14, 120, 28}))));
    room.add(view.sprite(foreground())).passive();
    room.add(air()).passive();

    const Rect grate = around(onGround(gratingArea), 120);
    room.add("main6", touchArea(grate));
    const Rect hotspots[] = {
        around(onGround({barFoot.x - 55, barFoot.z - 14, 120, 28})),
        grate,
        around(onWall(cabinetArea)),
        around(onWall(plaqueArea)),
        around(onWall(officeLockArea).inset(-20)),
        around(onWall(junctionArea)),
        around(onWall(junctionArea)),
        gaugeSpot(),
    };
    int number = 1;
    for (Rect area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    const Rect office = onWall(officeDoorway);
    room.add("main2", wayOut(Direction::Up)).at(office.centre());
    room.add("main3", wayOut(Direction::Up)).at(onWall(archway).centre() + Point{0, 40});
    return room;
}

const Export main1("VRN_2", "main1", forecourt);

} // namespace level2::art::forecourt

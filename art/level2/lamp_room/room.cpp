// The lamp room (main5): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level2/items/items.h"
#include "art/level2/lamp_room/lamp_room.h"
#include "art/level_kit/widgets.h"

namespace level2::art::lamp_room {
namespace {

// Despite its type, `least` holds the full width and height: {96, 140} gives a box starting 48
// left of and 70 above `middle`.
Rect around(Point middle, Radii least = {110}) {
    return {middle.x - least.x / 2, middle.y - least.y / 2, least.x, least.y};
}

// Listed from the back forwards: the stair well's dark hole has to come after the floor plates, or
// they would cover it.
Node backdropPaint() {
    return {glazing(),   ceiling(), ironWall(),      wallFittings(), floorPlates(),
            stairWell(), clutter(), keepersThings(), pedestal(),     sluiceWheel()};
}

/// One labelled frame for each stage, each with its own layers.
Symbol stages(const std::vector<std::vector<Picture>>& frames) {
    Symbol clip(int(frames.size()));
    for (int frame = 1; frame <= int(frames.size()); ++frame) {
        // Frames and labels count from 1 while the vector counts from 0, so three stages give a1,
        // a2 and a3, with a3 drawn from frames[2].
        clip.label("a" + std::to_string(frame), frame);
        for (const Picture& picture : frames[frame - 1])
            clip.add(picture).frame(frame);
    }
    return clip;
}

Point crateTop() {
    return onStage({crateFoot.x, crateHeight, crateFoot.z});
}

Point boxMiddle() {
    return onStage({sideX - 14, (boxTop + boxBottom) / 2, (boxNear + boxFar) / 2});
}

Point housingMiddle() {
    return onStage({shaftFoot.x, 24, shaftFoot.z - 30});
}

Point headOnStage() {
    return onStage({pedestalFoot.x, pedestalHeight + headRadius + 10, pedestalFoot.z});
}

Symbol crateClip(const View& view) {
    Symbol clip = stages({{view.sprite(crate(1))}, {view.sprite(crate(2))}, {view.sprite(crate(3))}});
    // The 4 is added after projection, so it shifts the lens on the stage and not in the room's
    // own measure.
    const Point lens = crateTop() + Point{0, 4};
    clip.add("obj29", view.thing(items::lens().scaled(.42).at(lens), around(lens, {96}))).frame(3);
    return clip;
}

Symbol beamClip(const View& view) {
    // The second stage adds the light as a layer over the turned head; it is a plain Picture, not
    // passed through view.sprite as the heads are.
    return stages(
        {{view.sprite(beamHead(idleYaw))}, {view.sprite(beamHead(aimedYaw)), Picture(beamLight(aimedYaw))}});
}

Symbol toolBoxClip(const View& view) {
    Symbol clip = stages({{view.sprite(toolBox(1))}, {view.sprite(toolBox(2))}});
    // Same inset and height as boxMiddle(), but set 24 in from the box's near end instead of
    // halfway along it.
    const Point key = onStage({sideX - 14, (boxTop + boxBottom) / 2, boxNear + 24});
    clip.add("obj32", view.thing(items::item(33).scaled(.3).at(key), around(key, {96}))).frame(2);
    return clip;
}

Symbol housingClip(const View& view) {
    Symbol clip = stages({{view.sprite(pinHousing(1))}, {view.sprite(pinHousing(2))}});
    const Point pin = housingMiddle();
    clip.add("obj33", view.thing(items::item(34).scaled(.38).at(pin), around(pin, {96}))).frame(2);
    return clip;
}

Point crowbarMiddle() {
    return onStage({crowbarFoot.x, 45, crowbarFoot.z});
}

Symbol lampRoom() {
    const View view{moonLight(), stage};
    Symbol room;
    // Only the backdrop goes through the light map; the valley, glass sheen, stair glow and flame
    // keep their own brightness.
    room.add(Picture(
        {valley(), glassSheen(), lit(view.lightMap, backdropPaint()), stairGlow(), lanternFlame()}, stage));
    room.add("obj28", view.thing(crowbar().at(crowbarMiddle()), around(crowbarMiddle(), {96, 140})));
    room.add("mc33", housingClip(view));
    room.add("mc30", stages({{view.sprite(cupboardDoor())}}));
    room.add("mc31", beamClip(view));
    room.add("mc29", crateClip(view));
    room.add("mc32", toolBoxClip(view));
    room.add(view.sprite({nearClutter(), nearestThings()})).passive();
    room.add(air()).passive();

    // Depth grows towards the glazing, so subtracting the radius puts this point on the pedestal's
    // near side.
    const Point cupboard = onStage({pedestalFoot.x, 55, pedestalFoot.z - pedestalRadius});
    const Rect hotspots[] = {
        around(crowbarMiddle(), {100, 150}),
        around(onStage({crateFoot.x, crateHeight * .6, crateFoot.z - crateHalf}), {210, 150}),
        around(cupboard, {96, 100}),
        around(headOnStage(), {150, 120}),
        around(boxMiddle(), {96, 96}),
        around(housingMiddle(), {100, 96}),
        around(onStage({shaftFoot.x, wheelHeight, shaftFoot.z}), {190, 110}),
    };
    // Names follow the array's order, from mov28 for the crowbar to mov34 for the wheel, so an
    // entry inserted midway renames all those after it.
    for (int number = 28; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    // The centre of the opening in stairWell(): x runs 90 to 260 and z 290 to 380, giving 175 and
    // 335. Move both together.
    const Point stair = onStage({175, 0, 335});
    Symbol way = touchArea(around(stair, {200, 120}));
    way.add(wayOut(Direction::Down)).at(stair);
    room.add("main4", way);
    return room;
}

const Export main5("VRN_2", "main5", lampRoom);

} // namespace
} // namespace level2::art::lamp_room

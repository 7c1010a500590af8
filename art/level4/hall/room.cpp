// The riverside hall (main1): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level4/hall/hall.h"
#include "art/level_kit/widgets.h"

namespace level4::art::hall {
namespace {

Rect around(Point middle, double width, double height) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// Widens a small area about its own centre until neither side is under the least; a side already
// longer is kept, so 40 by 90 with a least of 70 becomes 70 by 90.
Rect grown(Rect area, double least) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return around(area.centre(), w, h);
}

// The list runs from back to front. The river doorway and laboratory door are painted here in the
// states that mov5 and main3 cover with their own pictures; the hanging net is left out because
// mov4 carries it.
Node farPaint() {
    return {ceiling(),      floorBoards(),   backWall(),     leftWall(),      rightWall(),
            riverWindows(), labDoorSealed(), wallThings(),   hallShelves(),   leftWallThings(),
            hallDresser(),  underTable(),    stormShadows(), wetFootprints(), riverDoorway(false),
            beams(),        stove(),         windowSeat(),   floorThings(),   deskTop(),
            cushion()};
}

Symbol windowSeatClip(const View& view) {
    Symbol clip;
    clip.add("obj1", view.thing(tackleTin().at(camera.at({-300, seatBox.top + 7, 772})),
                                around(tinOnStage(), 70, 64)));
    return clip;
}

Symbol deskTopClip(const View& view) {
    Symbol clip;
    clip.add("obj2", view.thing(coin().scaled(3.2).at(camera.at({-140, deskBox.top, 752})),
                                around(coinOnStage(), 64, 64)));
    clip.add("obj3", view.thing(spool().scaled(2.4).at(camera.at({-58, deskBox.top, 756})),
                                around(spoolOnStage(), 64, 64)));
    return clip;
}

Symbol drawerClip(const View& view) {
    Symbol clip = stagesOf(view, {desk(0), desk(16)});
    // The knife's touch area is centred on this point, and the knife is placed from the same three
    // numbers written out again below, so change both together.
    const Point inDrawer = camera({-100, deskBox.top - 8, deskBox.front - 6});
    clip.add("obj4", view.thing(knife().scaled(.8).at(camera.at({-100, deskBox.top - 8, deskBox.front - 6})),
                                around(inDrawer, 64, 60)))
        .frame(2);
    return clip;
}

Symbol cushionClip(const View& view) {
    // On the first stage the key is only paint under the cat. The second stage leaves it out and
    // obj12 draws it at the same place and angle, so it doesn't shift when it becomes a thing of
    // its own.
    Symbol clip =
        stagesOf(view, {Node{key().rotated(-15).at(camera.at(keyOnCushionAt)), cat(false)}, cat(true)});
    clip.add("obj12",
             view.thing(key().rotated(-15).at(camera.at(keyOnCushionAt)), around(cushionOnStage(), 70, 60)))
        .frame(2);
    return clip;
}

Symbol storeDoorClip(const View& view) {
    Symbol clip = stagesOf(view, {storeDoor(0), storeDoor(80)});
    const Rect door = storeDoorOnStage();
    Symbol way = touchArea(door.inset(6));
    way.add(wayOut(Direction::Up)).at(door.centre());
    clip.add("main2", way).frame(2);
    return clip;
}

Symbol hall() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(Picture(lit(view.lightMap, farPaint()), stage));
    room.add("mc1", windowSeatClip(view));
    // Both drawer stages redraw the desk, so this clip goes in before mc2, or the desk would cover
    // the coin and spool.
    room.add("mc3", drawerClip(view));
    room.add("mc2", deskTopClip(view));
    room.add("mc7", storeDoorClip(view));
    room.add("mc6", cushionClip(view));

    Symbol lab = touchArea(labDoorOnStage());
    lab.add(view.sprite(labDoorOpen(100)));
    lab.add(wayOut(Direction::Up)).at(labDoorOnStage().centre());
    room.add("main3", lab).hidden();
    room.add("zoom51", pressable(view.sprite(lureBoard()), grown(lureBoardOnStage(), 70)));

    Symbol net = touchArea(grown(netOnStage(), 70));
    net.add(view.sprite(hangingNet()));
    Symbol river = touchArea(riverDoorOnStage());
    river.add(view.sprite(riverDoorway(true)));

    room.add(view.sprite(table())).passive();
    room.add(view.sprite(tableThings())).passive();
    room.add(view.sprite(bench())).passive();
    room.add(view.sprite(foregroundThings())).passive();
    room.add(view.sprite(lamp())).passive();
    room.add(lampFlame()).passive();
    room.add(air()).passive();

    const Rect drawer = drawerOnStage();
    const double deskTopY = camera({0, deskBox.top, deskBox.front}).y;
    // The desktop strip ends 2 above the desk's front edge and the drawer's area starts 1 below
    // it, so the two never overlap.
    const Rect desktop{drawer.x - 20, deskTopY - 62, drawer.width + 100, 60};
    // These spots are added last and lie over the clips they match: mov1 is 80 by 70 around the
    // tin, while obj1 beneath is 70 by 64 about the same point, and mov8 covers the same rectangle
    // as main3.
    room.add("mov1", touchArea(around(tinOnStage(), 80, 70)));
    room.add("mov2", touchArea(desktop));
    room.add("mov3", touchArea({drawer.x - 16, deskTopY + 1, drawer.width + 32, 62}));
    room.add("mov4", net);
    room.add("mov5", river);
    room.add("mov6", touchArea(around(cushionOnStage(), 110, 70)));
    room.add("mov7", touchArea(storeDoorOnStage()));
    room.add("mov8", touchArea(labDoorOnStage()));
    return room;
}

const Export main1("VRN_4", "main1", hall);

} // namespace
} // namespace level4::art::hall

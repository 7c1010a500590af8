// The lumber room at night (main3): an attic under the rafters, between a lantern and the moon.
#include "art/level1/lumber_room/attic.h"
#include "art/level1/paintings.h"
#include "art/level_kit/widgets.h"

namespace level1::art::attic {
namespace {

/// Of mov17 to mov20.
constexpr Rect hotspots[] = {
    {120, 350, 300, 230}, // the boxes
    {740, 125, 150, 150}, // the clock
    {436, 370, 150, 190}, // the bureau
    {945, 390, 170, 190}, // the safe
};

// Holds the parts of the room that look the same in both versions of the scene. The glow is
// centred 32 above the lantern's foot, as is the flame in addAir, so the two must move together.
Picture backdrop(const View& view) {
    const Node furnishings{rug(), heaps(roomSight), truss(roomSight), hangings(), workbench(roomSight)};
    return view.backdrop({shell(roomSight), windowSurround(roomSight), furnishings},
                         {nightSky(roomSight), roofHole(),
                          glow(roomSight(lanternFoot) - Point{0, 32}, {130}, lanternGlow, .5),
                          lantern().scaled(1.15).at(roomSight.at(lanternFoot))});
}

// Draws the four states in order and joins them as frames counted from 1. Ajar comes second and so
// answers to "ajar" at 2; reordering the list would put the labels on the wrong pictures.
Symbol opening(const View& view, Node (*draw)(State)) {
    std::vector<Picture> states;
    for (State state : {State::Shut, State::Ajar, State::Open, State::Emptied})
        states.push_back(view.sprite(draw(state)));
    return faces(states).label("ajar", 2).label("open", 3).label("done", 4);
}

void addAir(Symbol& room) {
    // Both clouds of motes draw on this one generator, warm before cool, so a change to the warm
    // cloud can also shift the cool one.
    Random random("attic dust");
    const Point flame = roomSight(lanternFoot) - Point{0, 32};
    const Node warm{glow(flame, {170}, lanternGlow, .1), glow(flame, {30}, cream, .45),
                    motes(random, Rect{flame.x, flame.y}.inset(-90), {.count = 26, .colour = "#ffdca0"})};
    const Node cool{glow(roomSight(windowCentre), {170}, moonGlow, .16), moonbeams(),
                    motes(random, {540, 240, 230, 400}, {.count = 90, .colour = "#dff6ff"})};
    room.add(warm).passive();
    room.add(cool).passive();
}

Symbol lumberRoom() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(backdrop(view));
    for (const Stored& stored : storedBoxes)
        room.add(stored.name, view.sprite(boxAtBench(roomSight, stored)));
    room.add("mc18", opening(view, clockFromAfar));
    room.add("mc19", opening(view, bureauFromAfar));
    room.add("box", boxSteps(view));
    room.add("mc20", opening(view, safeFromAfar));
    room.add(view.sprite({litter(roomSight), foreground()})).passive();
    addAir(room);
    // Names follow the order of the table: 17 is the boxes, 18 the clock, 19 the bureau and 20 the
    // safe.
    int number = 17;
    for (Rect area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    room.add("main1", level_kit::wayOut(level_kit::Direction::Down)).at(186, 662);
    return room;
}

const Export main3("VRN_1", "main3", lumberRoom);

} // namespace
} // namespace level1::art::attic

// Paints the room as a single still. As left, the furniture is emptied and the boxes stand stacked
// by the chimney; otherwise the doors are shut and the boxes wait at the bench. Pieces are added
// in the order lumberRoom uses, so they overlap in the same way.
kit::Node level1::art::lumberRoomPainting(bool asLeft) {
    using namespace attic;
    const View view{roomLight(), stage};
    const State doors = asLeft ? State::Emptied : State::Shut;
    Node pieces;
    if (!asLeft)
        for (const Stored& stored : storedBoxes)
            pieces += boxAtBench(roomSight, stored);
    pieces += {clockFromAfar(doors), bureauFromAfar(doors)};
    if (asLeft)
        pieces += stackedBoxes();
    pieces += {safeFromAfar(doors), litter(roomSight), foreground()};
    return {backdrop(view).drawing, lit(view.lightMap, pieces), moonbeams()};
}

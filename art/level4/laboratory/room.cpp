// The laboratory (main3): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level4/laboratory/laboratory.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level4::art::laboratory {
namespace {

// The bird's clip runs over this many frames: 1 is plain grey, 2 to 29 carry the running colour,
// and 30 is the finished bird with the feather.
constexpr int colourFrames = 30;

Rect around(Point middle, double width = 110, double height = 110) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// Grows a small area about its own centre and leaves a large one alone, each side by itself: with
// the default least, 60 by 140 becomes 100 by 140.
Rect atLeast(Rect area, double least = 100) {
    return around(area.centre(), std::max(area.width, least), std::max(area.height, least));
}

// Wraps a single thing in a clip of its own, so the room names the outer clip and the thing keeps
// its own name inside it.
Symbol holding(const View& view, const std::string& name, const Node& thing, Rect touch) {
    Symbol clip;
    clip.add(name, view.thing(thing, touch));
    return clip;
}

/// The stone bird: grey, then the elixir's colour running down from his head, then alive with the feather.
Symbol stoneBird(const View& view) {
    Symbol clip(colourFrames);
    clip.label("a1", 1).label("a2", colourFrames);
    clip.add(view.sprite(kingfisher(0, false))).frame(1);
    clip.flipbook(2, colourFrames - 1, 6,
                  [&](double share) { return view.sprite(kingfisher(smooth(share), false)); });
    clip.add(view.sprite(kingfisher(1, false))).frame(colourFrames);
    // The feather is there on the last frame only, as a thing with its own touch area apart from
    // the bird's.
    clip.add("obj47", view.thing(kingfisher(1, true), around(beakOnStage() + Point{-10, 0}, 90)))
        .frame(colourFrames);
    clip.holder("spark").at(beakOnStage()).frame(1).passive();
    // The bird himself takes a press only while grey; from frame 2 on this area is gone.
    clip.touch(around(birdOnStage(), 88, 100)).frame(1);
    return clip;
}

Symbol stillStages(const View& view) {
    Symbol clip = stagesOf(
        view, {still(0), still(1), still(2), still(3), still(4), still(5), still(6), still(7), still(8, .5)});
    // Frame 9 is the ninth stage, still(8, .5). The flask is scaled for a depth ten units nearer
    // than the furnace's front, the same scale and place as the close-up's fully risen flask, so
    // the two views must change together.
    clip.add("obj46",
             view.thing(
                 flask(1).scaled(camera.focalLength / (stillFoot.z - furnaceHalf - 10)).at(flaskOnStage()),
                 around(flaskOnStage() + Point{0, -10}, 90)))
        .frame(9);
    return clip;
}

Symbol vaultDoorStages(const View& view) {
    Symbol clip = stagesOf(view, {vaultDoor(0), vaultDoor(-100)});
    // The way on exists only on frame 2, with the door drawn at -100.
    clip.add("main4", touchArea(atLeast(vaultDoorOnStage(), 90))).frame(2);
    return clip;
}

Symbol laboratoryRoom() {
    const View view{roomLight(), stage};
    Symbol room;
    // The fire stays outside lit(), so the room's light map does not tint or darken it.
    room.add(Picture({lit(view.lightMap, roomPaint()), furnaceFire()}, stage));
    Symbol books = stagesOf(view, {bookcase(1), bookcase(2), bookcase(3, 1)});
    books
        .add("obj33",
             view.thing(recipeBook().scaled(.8).at(bookOnStage()), around(bookOnStage() + Point{0, -16}, 90)))
        .frame(3);
    room.add("mc24", books);
    room.add("mc22", vaultDoorStages(view));
    room.add("mc25", stillStages(view));
    Symbol cabinet = stagesOf(view, {apothecary(0, 0), apothecary(1, 1)});
    cabinet
        .add("obj31",
             view.thing(knob().scaled(.6).at(knobOnStage() + Point{-10, 0}), around(knobOnStage(), 90)))
        .frame(2);
    room.add("mc23", cabinet);
    room.add("mc17",
             holding(view, "obj26", puzzleBox().at(boxOnStage()), around(boxOnStage() + Point{0, -8}, 96)));
    room.add("mc18", holding(view, "obj27", barkCurl(), around(jarOnStage() + Point{4, -50}, 90)));
    room.add("mc19",
             holding(view, "obj28", foldedCard().scaled(camera.focalLength / shelfFoot.z).at(cardOnStage()),
                     around(cardOnStage() + Point{0, -24}, 90)));
    room.add("mc20", holding(view, "obj29", pearl(), around(dishOnStage() + Point{0, -4}, 70, 90)));
    room.add("mc21", holding(view, "obj30", crank().at(crankOnStage()), around(crankOnStage(), 90)));
    room.add("oc1", stoneBird(view));
    // Added after the furniture so that the pier and stool cover it, with the air over both; the
    // hotspots come later still.
    room.add(view.sprite(foreground())).passive();
    room.add(air()).passive();

    // The book's control and the stair's way are a stage's own; the room's hotspots cover each thing.
    room.add("mov17", touchArea(around(boxOnStage() + Point{0, 12}, 96, 96)));
    room.add("mov18", touchArea(around(jarOnStage() + Point{2, -48}, 96, 96)));
    room.add("mov19", touchArea(around(cardOnStage() + Point{0, -24}, 96, 96)));
    room.add("mov20", touchArea(around(dishOnStage() + Point{0, -4}, 64, 90)));
    room.add("mov21", touchArea(around(crankOnStage(), 96)));
    const Rect door = vaultDoorOnStage();
    // Thirty units are taken off the foot of the door's area, since y runs downwards and the top
    // edge stays put.
    room.add("mov22", touchArea({door.x, door.y, door.width, door.height - 30}));
    room.add("mov23", touchArea(atLeast(cabinetOnStage(), 110)));
    room.add("mov24", touchArea(atLeast(bookcaseOnStage())));
    room.add("mov25", touchArea(around(panOnStage() + Point{0, -10}, 116, 150)));
    Symbol way = touchArea(atLeast(doorwayOnStage(), 90));
    // The arrow sits inside the touch area's own symbol, so both go into the room under one name.
    way.add(wayOut(Direction::Up)).at(doorwayOnStage().centre());
    room.add("main1", way);
    return room;
}

const Export main3("VRN_4", "main3", laboratoryRoom);

} // namespace
} // namespace level4::art::laboratory

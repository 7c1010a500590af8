// The statue court (main3): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level2/court/court.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

namespace level2::art::court {
namespace {

// Builds the whole court as one scene, laid down from the sky forwards, with touch areas added
// last. Whatever the player can change is a named clip whose frames are its states, so the plinth,
// projector and box each step through three, while the statue plays a turn between two resting
// frames. Things to pick up sit inside those clips on the frame that reveals them, except the
// brush, which lies in the room itself.
constexpr int turnFrames = 16;

// Grows a small area about its centre and never shrinks one: with a least of 110, 40 by 200
// becomes 110 by 200.
Rect around(Rect area, double least = 110) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return {area.centre().x - w / 2, area.centre().y - h / 2, w, h};
}

Rect around(Point middle, double least = 110) {
    return around(Rect{middle.x, middle.y, 0, 0}, least);
}

Node farPaint() {
    return {paving(),  backWall(),     sideWalls(), terrace(),   lanterns(),
            clutter(), keeperThings(), basinBack(), plinthBody()};
}

// Stops at the basin's rim, not the plinth's foot, so the part below the rim is left out.
Rect plinthFaceArea() {
    const Point a = camera({basinMiddle.x - plinthHalf, plinthHeight, basinMiddle.z - plinthHalf});
    const Point b = camera({basinMiddle.x + plinthHalf, rimHeight, basinMiddle.z - plinthHalf});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

/// The plinth's face: crusted, cracked, and clean with its five sockets, where the medallions show.
Symbol plinth(const View& view) {
    Symbol clip =
        stagesOf(view, {plinthFace(Crust::Whole), plinthFace(Crust::Cracked), plinthFace(Crust::Clean)});
    // The medallions belong to frame 3, the clean face, and start hidden; slot 0 is named r1.
    for (int slot = 0; slot < 5; ++slot)
        clip.add("r" + std::to_string(slot + 1), view.sprite(medallionInSocket(slot))).frame(3).hidden();
    return clip;
}

/// The bronze water-carrier turns a quarter on its drum, which brings the recess round to the front.
Symbol statue(const View& view) {
    Symbol clip(turnFrames);
    clip.label("a1", 1).label("a2", turnFrames);
    clip.add(view.sprite(waterCarrier(0))).frame(1);
    // Seven drawings cover the 14 frames from 2 to 15, and the exact end poses stand on frames 1
    // and 16.
    clip.flipbook(2, turnFrames - 1, 7,
                  [&](double share) { return view.sprite(waterCarrier(90 * smooth(share))); });
    clip.add(view.sprite(waterCarrier(90))).frame(turnFrames);
    const Point recess = recessOnStage();
    // The key and the mirror lie only 22 apart, so their touch areas are pushed outwards to
    // centres 70 apart; being 90 wide, they still overlap by 20.
    clip.add("obj19", view.thing(selectorKey().scaled(1.3).at(recess + Point{-8, 2}),
                                 around(recess + Point{-30, 0}, 90)))
        .frame(turnFrames);
    clip.add("obj19a", view.thing(silverMirror().scaled(1.1).at(recess + Point{14, -2}),
                                  around(recess + Point{40, 0}, 90)))
        .frame(turnFrames);
    return clip;
}

Symbol almanac(const View& view) {
    Symbol clip = stagesOf(view, {almanacBox(1), almanacBox(2), almanacBox(3)});
    const Point at = camera({boxFoot.x, boxFoot.y + 8, boxFoot.z});
    clip.add("obj21", view.thing(dot(at, 4, metal(bronze, downwards)), around(at, 90))).frame(3);
    return clip;
}

void addWayOut(Symbol& scene, const std::string& name, Rect area, Direction direction, Point arrow) {
    Symbol way = touchArea(area);
    way.add(wayOut(direction)).at(arrow);
    scene.add(name, way);
}

Symbol statueCourt() {
    const View view{roomLight(), stage};
    Symbol room;
    // The sky stays outside the light map, which falls only on the built parts.
    room.add(Picture({sky(), lit(view.lightMap, farPaint())}, stage));
    room.add("mc21", almanac(view));
    room.add("mc17", plinth(view));
    room.add("statue", statue({statueLight(), stage}));
    room.add(view.sprite(basinFront())).passive();
    room.add("obj16", view.thing(wireBrush().scaled(2.1).at(brushOnStage()), around(brushOnStage(), 96)));
    room.add("mc20", stagesOf(view, {projector(Projector::Bare), projector(Projector::Mirror),
                                     projector(Projector::Lens)}));
    room.add(view.sprite(foreground())).passive();
    room.add(air()).passive();

    const Rect plinthArea = around(plinthFaceArea(), 120);
    // Order sets the names, counting from mov16: the plinth takes both mov17 and mov18, and the
    // box is mov21. An entry put in the middle would rename all those after it.
    const Rect hotspots[] = {
        around(brushOnStage(), 100),
        plinthArea,
        plinthArea,
        around(recessOnStage() + Point{0, -30}, 130),
        around(projectorOnStage(), 120),
        boxOnStage(),
    };
    for (int number = 16; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    addWayOut(room, "main1", {560, 630, 160, 90}, Direction::Down, {640, 672});
    const Point arch = camera({sideX, 120, (archNear + archFar) / 2});
    addWayOut(room, "main4", Rect{arch.x - 46, arch.y - 120, 100, 250}, Direction::Right, arch);
    return room;
}

const Export main3("VRN_2", "main3", statueCourt);

} // namespace
} // namespace level2::art::court

// The fallen court (main1): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level3/court/court.h"
#include "art/level_kit/widgets.h"

namespace level3::art::court {
namespace {

// Builds the court as one layered symbol, from back to front: the painted picture, the named clips
// that change, the passive foreground and air, then the touch areas and ways out. Hotspots are
// placed by projecting room positions through the camera, so they follow the scene's shared
// dimensions, with small offsets in stage units. The finished builder is handed to an export under
// the name main1.
Rect around(Point middle, double width, double height) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

/// A still drawing that code shows or hides by name.
Symbol still(const View& view, const Node& paint) {
    Symbol clip;
    clip.add(view.sprite(paint));
    return clip;
}

Node farPaint() {
    return {paving(), backWall(), leftWall(), steps(), ferns(), figTree(), columnDrums(), basinFoot()};
}

// Area and arrow share one named symbol and both use stage coordinates, so the arrow is not
// relative to the area's corner.
void addWayOut(Symbol& scene, const std::string& name, Rect area, Direction direction, Point arrow) {
    Symbol way = touchArea(area);
    way.add(wayOut(direction)).at(arrow);
    scene.add(name, way);
}

Symbol fallenCourt() {
    const View view{roomLight(), stage};
    Symbol room;
    room.add(Picture({canopy(), lit(view.lightMap, farPaint()), hallGlimpse()}, stage));

    // The lizard is tied to frame 2, the clean niche, so it belongs to the second stage and not
    // the crusted one. The basin, drum and heap below follow the same pattern.
    Symbol nicheClip = stagesOf(view, {niche(Niche::Crusted), niche(Niche::Clean)});
    nicheClip.add("piece2", still(view, lizardInNiche())).frame(2);
    room.add("mc6", nicheClip);

    Symbol basin = stagesOf(view, {basinBowl(Basin::Full), basinBowl(Basin::Drained)});
    basin.add("obj6", still(view, bowlInBasin())).frame(2);
    room.add("mc5", basin);

    Symbol drum = stagesOf(view, {drumCrack(true), drumCrack(false)});
    drum.add("piece", still(view, beetleOnPaving())).frame(2);
    room.add("mc4", drum);

    room.add("obj2", still(view, riverStone()));
    room.add("obj1", still(view, pole()));

    Symbol heap = stagesOf(view, {bones(Bones::Whole), bones(Bones::Split)});
    heap.add("sharp", still(view, shardAmongSplinters())).frame(2);
    room.add("mc3", heap);
    room.add(view.sprite(foreground())).passive();
    room.add(air()).passive();

    const Point stone = camera(stoneFoot), niche = camera({nicheX, nicheSill + nicheHeight / 2, backWallZ});
    // Both ends are projected before the point between them is taken, so it lies on the pole as
    // drawn, not at its middle in depth.
    const Point pole = between(camera({-60, 0, 362}), camera({-150, 2 * drumRadius, drumZ - 16}));
    const Rect hotspots[] = {
        around(pole, 120, 160),
        around(stone + Point{0, -18}, 100, 90),
        around(legBoneOnStage() + Point{10, -20}, 250, 130),
        around(crackOnStage() + Point{0, 10}, 110, 110),
        around(waterOnStage() + Point{5, 30}, 170, 120),
        around(niche, 110, 100),
    };
    // Names come from array order, starting at 1: the pole gets mov1 and the niche mov6.
    // Reordering or inserting an entry renames those after it.
    for (int number = 1; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));
    const Point arch = camera({leftX, 110, (archNear + archFar) / 2});
    addWayOut(room, "main2", {arch.x - 80, arch.y - 150, 150, 250}, Direction::Left, arch + Point{-10, -90});
    const Point flight = camera({stepsFoot + 150, 120, stepsNear});
    addWayOut(room, "main3", {flight.x - 110, flight.y - 90, 220, 180}, Direction::Right, flight);
    return room;
}

const Export main1("VRN_3", "main1", fallenCourt);

} // namespace
} // namespace level3::art::court

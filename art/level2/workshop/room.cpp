// The machine workshop (main4): its backdrop, the machines the player starts, and where it can be pressed.
// Every stage moves into place over a few frames: the board's lamps warm, the filament reddens, the shutter's
// bolt slides back and the shutter rolls up.
#include "art/level2/workshop/workshop.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

#include <algorithm>
#include <functional>

namespace level2::art::workshop {
namespace {

constexpr int stepFrames = 8;

/// The smallest stage rectangle round some points, grown to a finger's size.
Rect spotOf(std::initializer_list<Position> corners, double least = 100) {
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    for (const Position corner : corners) {
        const Point p = camera(corner);
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const double w = std::max(right - left, least), h = std::max(bottom - top, least);
    return {(left + right - w) / 2, (top + bottom - h) / 2, w, h};
}

Rect spotOnBack(Rect area, double out = 0) {
    return spotOf({{area.x, area.y, backWall - out}, {area.right(), area.bottom(), backWall - out}});
}

/// A clip whose labels `a1`, `a2`, ... stand at the ends of the movements between its poses; `pose` is drawn
/// at a stage number that runs continuously from 0 to `stages` - 1.
Symbol stepped(const View& view, int stages, const std::function<Node(double)>& pose) {
    const int frames = 1 + (stages - 1) * stepFrames;
    Symbol clip(frames);
    for (int stage = 0; stage < stages; ++stage) {
        const int at = 1 + stage * stepFrames;
        clip.label("a" + std::to_string(stage + 1), at);
        clip.add(view.sprite(pose(stage))).frame(at);
        if (stage + 1 < stages)
            clip.flipbook(at + 1, at + stepFrames - 1, 4, [&, stage](double share) {
                return view.sprite(pose(stage + .2 + .6 * smooth(share)));
            });
    }
    return clip;
}

/// The shutter's four stages: down and bolted, bolt back, a hand's width up and jammed, all the way up.
Node shutterPose(double stage) {
    const double bolt = std::clamp(stage, 0.0, 1.0);
    const double raised = stage <= 1 ? 0 : stage <= 2 ? 24 * (stage - 1) : 24 + 190 * (stage - 2);
    return shutterDrawn(raised, bolt, stage > 2);
}

Node fixedPaint() {
    return {shell(),      archway(),   wallDressing(), stairBeyond(),  pegboardDrawn(),
            benchDrawn(), benchLamp(), fireBuckets(),  floorClutter(), floorDressing()};
}

void addWayOut(Symbol& scene, const std::string& name, Rect area, Direction direction, Point arrow) {
    Symbol way = touchArea(area);
    way.add(wayOut(direction)).at(arrow);
    scene.add(name, way);
}

void addHotspots(Symbol& scene) {
    const Box c = chest;
    const Rect spots[] = {
        spotOf({{c.left, c.bottom, c.front}, {c.right, c.top, c.front}}, 110),
        spotOf({oilCanFoot, {oilCanFoot.x + 20, oilCanFoot.y + 20, oilCanFoot.z}}, 96),
        spotOf({{halfWidth, board.y, board.x}, {halfWidth, board.bottom(), board.right()}}, 110),
        spotOnBack({shutterOpening.x, 0, motorBox.right() - shutterOpening.x, shutterOpening.height}),
        spotOnBack(powerBox, 18),
        spotOf({{drawerFront.x, drawerFront.y - drawerFront.height, bench.front},
                {drawerFront.x + drawerFront.width, drawerFront.y, bench.front}},
               96),
    };
    for (int number = 22; const Rect& area : spots)
        scene.add("mov" + std::to_string(number++), touchArea(area));
}

Symbol workshopRoom() {
    const View view{roomLight(), stage};
    Symbol scene;
    scene.add(Picture({lit(view.lightMap, fixedPaint())}, stage));
    scene.add("mc25", stepped(view, 4, shutterPose));
    scene.add("mc26", stepped(view, 2, [](double stage) { return powerBoxDrawn(stage > 0, stage); }));
    scene.add("mc24", stepped(view, 2, [](double stage) { return boardDrawn(stage); }));
    scene.add("mc22", stepped(view, 1, [](double) { return toolChest(); }));
    scene.add("mc27", stepped(view, 1, [](double) { return drawer(); }));
    const Rect canSpot = spotOf({oilCanFoot, {oilCanFoot.x + 20, oilCanFoot.y + 20, oilCanFoot.z}}, 96);
    scene.add("obj23", view.thing(oilCan(), canSpot));
    scene.add(Picture(lampGlow(), stage)).passive();
    scene.add(view.sprite(Node{foreground(), nearCorner()})).passive();
    scene.add(air()).passive();
    addHotspots(scene);

    addWayOut(scene, "main5", spotOnBack({shutterOpening.x + 20, 20, 120, 160}), Direction::Up,
              camera({shutterOpening.x + shutterOpening.width / 2, 110, backWall}));
    const Point arch = camera({-halfWidth, 100, (archNear + archFar) / 2});
    addWayOut(scene, "main3", Rect{arch.x - 60, arch.y - 120, 120, 240}, Direction::Left, arch);
    return scene;
}

const Export main4("VRN_2", "main4", workshopRoom);

} // namespace
} // namespace level2::art::workshop

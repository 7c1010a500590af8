// The gate garden (main3): its backdrop, what the player changes in it, and where it can be pressed.
#include "art/level3/gate/gate.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/widgets.h"

#include <algorithm>

namespace level3::art::gate {
namespace {

// The gate clip's frames split as 1 for closed, 2 to 17 for the swing and 18 for fully open. The
// labels, the flipbook and the glow's fade all take their end from this number.
constexpr int swingFrames = 18;
constexpr double openDegrees = 78;

// Widens each side to at least `least` about the same centre, so a small thing is still easy to
// press. A 200 by 80 area with a least of 96 becomes 200 by 96, its top 8 higher; a side already
// long enough keeps its length.
Rect around(Rect area, double least = 110) {
    const double w = std::max(area.width, least), h = std::max(area.height, least);
    return {area.centre().x - w / 2, area.centre().y - h / 2, w, h};
}

Rect around(Point middle, double least = 110) {
    return around(Rect{middle.x, middle.y, 0, 0}, least);
}

// Takes the corners in either order, since a point farther off on the ground lands higher on the
// screen.
Rect spanning(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Node farPaint() {
    return {flagstones(), grassBed(), backWall(), gateFrame(), armoury(), steps(), puddles()};
}

/// The gate's leaves swing inward on their pins, and the road beyond lies in sunlight.
Symbol gate(const View& view) {
    Symbol clip(swingFrames);
    clip.label("a1", 1).label("a2", swingFrames);
    clip.add(view.sprite(gateLeaves(0))).frame(1);
    clip.flipbook(2, swingFrames - 1, 8,
                  [&](double share) { return view.sprite(gateLeaves(openDegrees * smooth(share), true)); });
    clip.add(view.sprite(gateLeaves(openDegrees, true))).frame(swingFrames);
    // The sun through the open gate lies warm across the threshold and the flags before it.
    const Point threshold = camera({0, 0, wallZ});
    // The glow starts at frame 6, once the leaves have begun to part, and reaches full strength
    // with the last frame.
    clip.add(Picture(Node{glow(threshold + Point{0, 20}, {200, 40}, "#ffe2a0", .55),
                          glow(threshold + Point{0, -120}, {110, 140}, "#fff0c8", .3)}))
        .from(6)
        .additive()
        .passive()
        .fadeIn(6, swingFrames);
    return clip;
}

Symbol gateGarden() {
    const View view{roomLight(), stage};
    Symbol room;
    // Only the far paint goes through the light map; the sky and the road beyond keep their own
    // painted light.
    room.add(Picture({sky(), lit(view.lightMap, farPaint()), roadBeyond()}, stage));
    room.add("mc19", gate(view));
    room.add("mc17", stagesOf(view, {earth(1), earth(2), earth(3)}));
    room.add("mc18", stagesOf(view, {armouryDoor(1), armouryDoor(2), armouryDoor(3)}));
    Symbol ring;
    ring.add(view.sprite(ringInPuddle()));
    room.add("mc15", ring);
    Symbol branch;
    branch.add(view.sprite(branchLying()));
    room.add("mc16", branch);
    room.add(view.sprite(Node{tree(), foreground()})).passive();
    room.add(air()).passive();

    // earthSquare lies on the ground, so its y is passed to the camera as depth.
    const Rect earthArea = spanning(camera({earthSquare.x, 0, earthSquare.y}),
                                    camera({earthSquare.right(), 0, earthSquare.bottom()}));
    const Rect doorArea =
        spanning(camera({doorLeft, doorHeight, armouryFront}), camera({doorRight, 0, armouryFront}));
    const Rect gateArea =
        spanning(camera({-gateHalf, gateHeight - 40, wallZ}), camera({gateHalf, 40, wallZ}));
    const Point branchMiddle = camera({branchFoot.x + 5, 0, branchFoot.z});
    // The order matters: numbering starts at 15, so ring, branch, earth, door and gate become
    // mov15 to mov19, matching the pictures mc15 to mc19. A new area belongs at the end.
    const Rect hotspots[] = {
        around(camera(ringFoot), 96),
        around(Rect{branchMiddle.x - 100, branchMiddle.y - 48, 200, 80}, 96),
        around(earthArea.inset(-12), 120),
        around(doorArea, 120),
        gateArea,
    };
    for (int number = 15; const Rect& area : hotspots)
        room.add("mov" + std::to_string(number++), touchArea(area));

    const Point top = camera({(stepsLeft + stepsRight) / 2, 0, stepsTopZ});
    // Clear of the interface's buttons on the left, and of the branch above.
    const double left = std::max(playArea.x, top.x - 120);
    Symbol way = touchArea({left, top.y, 240, 110});
    // Placed from the clamped left edge, not from the stair, so the arrow stays in the middle of
    // the 240 by 110 area even when that has been pushed right.
    way.add(wayOut(Direction::Down)).at(left + 120, top.y + 55);
    room.add("main1", way);
    return room;
}

const Export main3("VRN_3", "main3", gateGarden);

} // namespace
} // namespace level3::art::gate

// The steps to the clock: chalked on the chimney breast, then built box by box.
#include "art/level1/lumber_room/attic.h"

namespace level1::art::attic {
namespace {

constexpr Item order[] = {LargeBox, MiddleBox, SmallBox, TinyBox};
constexpr Colour chalk = "#f4f0e4";
constexpr double rightEdge = 174;
constexpr int stageFrames = 16;
constexpr Rect stepsArea{735, 310, 190, 260}, outOfReach{735, 120, 190, 450};

/// Each box stands on the one before, against the chimney and flush on the right.
Position baseOf(Item box) {
    double height = 0;
    // Adds up the heights below the box, so LargeBox gets 0 and MiddleBox the height of LargeBox.
    // The loop has no other end than finding the box, which must therefore be in the list.
    for (const Item* below = order; *below != box; ++below)
        height += sizeOf(*below).y;
    const Position size = sizeOf(box);
    return {rightEdge - size.x / 2, height, chimney.front - size.z / 2};
}

Rect outlineOf(Item box) {
    const Position base = baseOf(box), size = sizeOf(box);
    // Measured on the chimney's front, where the chalk is, and not on the front of the box, which
    // stands nearer.
    return roomSight.onStage({base.x - size.x / 2, -base.y - size.y, size.x, size.y}, chimney.front);
}

Node chalked(const Path& course, double width) {
    return {line(course, chalk, width).opacity(.55),
            line(course, chalk, width * .6).dashed({9, 2, 3, 3, 14, 2}).at(.5, -.4)};
}

Node chalkOutline(Item box, int number) {
    const Rect area = outlineOf(box).inset(2);
    Path strokes;
    // Strokes overshoot the corners and lean slightly, as a hand would draw them: the level ones
    // by 3 at each end, the upright ones by 2.
    for (double share : {0., 1.}) {
        strokes += segment(area.point(0, share) - Point{3, -.6}, area.point(1, share) + Point{3, -.6});
        strokes += segment(area.point(share, 0) - Point{.6, 2}, area.point(share, 1) + Point{.6, 2});
    }
    const Path numeral = lettering(std::to_string(number), 14 + area.height * .3, "Noto Serif Italic");
    return {chalked(strokes, 2), fill(numeral, chalk).opacity(.85).at(area.centre())};
}

/// Marks the box that is wanted next.
Node hatching(Item box) {
    const Rect area = outlineOf(box).inset(5);
    Path strokes;
    // Strokes climb at 45 degrees, so they start one height to the left of the area; otherwise its
    // upper left corner would stay empty.
    for (double x : steps(area.x - area.height, area.right(), 7))
        strokes += segment({x, area.bottom()}, {x + area.height, area.y});
    return line(strokes, chalk, 1.6).opacity(.3).clipped(area);
}

void addDrop(Symbol& steps, const View& view, Item box, int first) {
    // For the first box, first is 2: it lands at 8, hops by 5 at 10, settles at 12, and the dust
    // is gone by 17, where the next box is awaited.
    const int lands = first + 6, last = first + stageFrames - 1;
    const Position base = baseOf(box), size = sizeOf(box);
    steps.add(view.sprite(storedBox(roomSight, box, base)))
        .from(first)
        .passive()
        .key(first, {.y = -70, .alpha = .5})
        .key(first + 1, {.y = -66})
        .key(lands, {.ease = Ease::QuadIn})
        .key(lands + 2, {.y = -5, .ease = Ease::QuadOut})
        .key(lands + 4, {.ease = Ease::QuadIn});
    const Point foot = roomSight({base.x, base.y, base.z - size.z / 2});
    const Node puff = mirrored(
        {glow({size.x * .7, -4}, {30, 14}, "#c8c0b0", .7), glow({size.x * .3, 0}, {30, 9}, "#c8c0b0", .5)});
    steps.add(puff)
        .at(foot)
        .frames(lands, last - 1)
        .passive()
        .key(lands, {})
        .key(last, {.y = -8, .scale = 1.5, .alpha = 0, .ease = Ease::QuadOut});
}

} // namespace

// Uses the same places as the falling boxes, so the still agrees with the finished steps.
Node stackedBoxes() {
    Node stack;
    for (Item box : order)
        stack += storedBox(roomSight, box, baseOf(box));
    return stack;
}

Symbol boxSteps(const View& view) {
    // Four stages of 16 frames wait at 1, 17, 33 and 49, and the finished stack is frame 65. The 4
    // here and in the loops must match the length of order.
    constexpr int finished = 1 + 4 * stageFrames;
    const auto frameOf = [](int stage) { return 1 + stage * stageFrames; };
    Symbol steps(finished);
    steps.label("a5", finished).touch(stepsArea).until(finished - 1);
    const Node upwards = chalked("M770 400 C756 360 764 322 790 292 M776 295 L791 291 L790 307", 2.2);
    steps.add(view.sprite(upwards)).passive();
    for (int stage = 0; stage < 4; ++stage) {
        const int waits = frameOf(stage);
        steps.label("a" + std::to_string(stage + 1), waits);
        // The outline is last seen on the frame before the box lands, as the box starts one frame
        // after the wait and falls for six. The hatching shows on the waiting frame alone, so one
        // box at a time is marked.
        steps.add(view.sprite(chalkOutline(order[stage], stage + 1))).until(waits + 6).passive();
        steps.add(view.sprite(hatching(order[stage]))).frame(waits).passive();
    }
    // A second loop, so that the chalk of later stages is added before the first box and lies
    // behind it.
    for (int stage = 0; stage < 4; ++stage) {
        addDrop(steps, view, order[stage], frameOf(stage) + 1);
        addLockedSpot(steps, frameOf(stage), outOfReach, outlineOf(order[stage]).point(.2, .5));
    }
    return steps;
}

} // namespace level1::art::attic

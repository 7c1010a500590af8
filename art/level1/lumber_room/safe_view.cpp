// The safe's close-up (a20): the cover, the keypad, the heavy door, the inner dial and the antique box.
#include "art/level1/clues.h"
#include "art/level1/lumber_room/safe.h"
#include "art/level_kit/widgets.h"

namespace level1::art::attic {
namespace {

constexpr double scale = 5.6, ajar = 16;
constexpr Sight sight = closeOn({.subject = safeMiddle,
                                 .onStage = {640, 410},
                                 .scale = scale,
                                 .aside = -78,
                                 .above = 66,
                                 .distance = 330});
constexpr Lighting lighting{.lantern = {330, 420},
                            .lanternStrength = .55,
                            .moon = {420, 110},
                            .moonStrength = 1,
                            .focus = {720, 410}};
// Frames at which one stage hands over to the next, in rising order: the cover lifts until 18, the
// wheel turns until 38, the door springs until 44 and swings until 68, and the inner door rises
// until 98. The last is also the length of the whole symbol.
constexpr int typing = 18, released = 38, unlocked = 44, dialling = 68, revealed = 98;

const Sight safe = sight.from(safeMiddle);

// Moves a drawing made in centimetres round the door's middle onto the stage. Results of
// swungSafeDoor, boxInVault and safeBody are on the stage already and must not pass through here.
Node placed(const Node& drawing) {
    return drawing.at(safe.at({}));
}

Symbol keypad(const View& view) {
    Symbol pad;
    // The picture reaches 52 from the key's centre but the touch area only 33, so the margin round
    // a key does not respond.
    for (int key = 0; key < keyCount; ++key) {
        const Point centre = safe.front(0)(keyPlace(key));
        const auto pictured = [&](bool pressed) {
            return view.sprite(placed(typewriterKey(key, pressed).at(keyPlace(key))),
                               Rect{centre.x, centre.y}.inset(-52));
        };
        Symbol button = faces({pictured(false), pictured(true)});
        button.touch(Rect{centre.x, centre.y}.inset(-33));
        pad.add(keyName(key), button);
    }
    pad.add("output", Field{safe.onStage(display, 0), {.size = 42, .colour = "#24140c", .bold = true}})
        .passive();
    return pad;
}

void addShutDoor(Symbol& stages, const View& view) {
    const Rect padOnStage = safe.onStage(keypadArea, 0);
    const Picture keys = view.sprite(placed(restingKeys()));
    stages.add(view.sprite(placed(safeDoorFace()))).until(released);
    // The live keypad exists on frame 18 alone. Before it and after it a still of the resting keys
    // takes its place, so nothing can be typed while the cover or the wheel is moving.
    stages.add(keys).until(typing - 1);
    stages.add("puzz", keypad(view)).frame(typing);
    stages.add(keys).frames(typing + 1, released);
    stages.add(view.sprite(placed(codeAccepted())))
        .frames(typing + 1, released)
        .masked(safe.onStage(display, 0))
        .key(typing, {.y = -60})
        .key(typing + 6, {});
    // A full turn ends where it began, so the wheel matches the unturned one on the swinging door
    // that replaces this sprite at frame 39.
    stages.add(view.sprite(placed(safeWheel().at(wheelPlace))))
        .until(released)
        .pivot(safe.front(0)(wheelPlace))
        .key(typing, {})
        .key(released, {.rotation = 360});
    // The cover rises by exactly the pad's height behind a mask of the pad's shape, so it seems to
    // slide into the door and is out of sight by frame 18.
    stages.add(view.sprite(placed(keypadCover())))
        .until(typing - 1)
        .masked(padOnStage)
        .key(1, {})
        .key(typing, {.y = -padOnStage.height});
    stages.touch(padOnStage).frame(1);
    addCoveredSpot(stages, typing, padOnStage);
}

void addSwing(Symbol& stages, const View& view) {
    const auto door = [&](double degrees) { return view.sprite(swungSafeDoor(safe, degrees)); };
    const Rect doorOnStage = safe.onStage(safeDoorArea, 0);
    // The door springs a hand's breadth, and the box's light leaks round it.
    const Node leak{glow(doorOnStage.point(.01, .5), {80, 330}, boxGlow, .8),
                    line(doorOnStage, boxGlow, 9).opacity(.6).filtered(blur(7, .2)),
                    rect({doorOnStage.x, doorOnStage.y, 30, doorOnStage.height},
                         linear({{0, "#5c3098"}, {.5, "#f4e4ff"}, {1, "#5c3098"}}))};
    // Added before the door, the light lies beneath it and shows where the door draws back. It
    // lasts to frame 47, and the key at 48 brings the fade down to nothing.
    stages.add(Picture(leak).withDetail(.5))
        .frames(released + 1, unlocked + 3)
        .passive()
        .fadeIn(released, unlocked)
        .key(unlocked + 4, {.alpha = 0});
    // The right edge is the hinge, so narrowing to .965 opens a gap on the left: about 15 of the
    // door's 437 or so on the stage.
    stages.add(door(0))
        .frames(released + 1, unlocked)
        .pivot(doorOnStage.point(1, .5))
        .key(released, {})
        .key(unlocked, {.scaleX = .965, .scaleY = 1.01, .ease = Ease::QuadOut});
    stages.touch(doorOnStage).frame(unlocked);
    // The value given to smooth runs from .12 to .9 and stays short of both ends, because the
    // sprung door comes before these pictures and the fully open one follows at frame 68.
    stages.flipbook(unlocked + 1, dialling - 1, 9, [&](double share) {
        return door(ajar + (safeOpen - ajar) * smooth(.12 + .78 * share)).withDetail(.68);
    });
    stages.add(door(safeOpen)).from(dialling).passive();
}

void addVault(Symbol& stages, const View& view) {
    const Rect opening = safe.onStage(vault, 0);
    const Node box = boxInVault(safe);
    // Box and inner doors share the opening, and the box goes in first so that the rising door
    // uncovers it. At frame 98 the same drawing returns as obj20, so the change does not show.
    stages.add(view.sprite(box)).frames(dialling + 1, revealed - 1);
    stages.add("obj20", view.thing(box, safe.onStage({-26, -20, 52, 44}, 10))).frame(revealed);
    stages.add(view.sprite(placed(innerDoor(false)))).frames(released + 1, dialling);
    stages.add("zoom52", touchArea(opening)).frame(dialling);
    // Two keys hold the lit door still through frame 73 before it rises, which gives the lamps
    // time to be seen.
    stages.add(view.sprite(placed(innerDoor(true))))
        .frames(dialling + 1, revealed - 1)
        .masked(opening)
        .key(dialling + 5, {})
        .key(revealed, {.y = -opening.height});
}

Symbol safeCloseUp() {
    const View view = closeUpView(lighting);
    Symbol stages(revealed);
    stages.label("a1", 1)
        .label("a2", typing)
        .label("a3", unlocked)
        .label("a4", dialling)
        .label("a5", revealed);
    // Added from back to front: the inner door is already in place at frame 39 and must lie under
    // the heavy door that is still closed over it.
    addVault(stages, view);
    addShutDoor(stages, view);
    addSwing(stages, view);

    Random random("safe dust");
    Symbol panel;
    panel.add(view.backdrop({surroundings(sight, 3), safeBody(safe)}, closeUpAir(lighting)));
    panel.add("mc20", stages);
    // The dust that hangs before the cover until it is disturbed.
    panel
        .add("mc19",
             motes(random, safe.onStage(keypadArea, 0), {.count = 24, .colour = cream, .radius = 1.6}))
        .passive();
    panel.add("cle4", level_kit::clueMark(keypadClue())).at(296, 182).hidden();
    return panel;
}

const Export a20("VRN_1", "a20", safeCloseUp);

} // namespace
} // namespace level1::art::attic

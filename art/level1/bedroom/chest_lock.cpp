// The chest's six-wheel lock, and its close-up (a14).
#include "art/level1/bedroom/chest.h"
#include "art/level1/bedroom/signs.h"
#include "art/level1/clues.h"
#include "art/level1/house/things.h"
#include "art/level_kit/movement.h"
#include "art/level_kit/wheels.h"
#include "art/level_kit/widgets.h"
#include "levels/level1/answers.h"

namespace level1::art::bedroom {
namespace {

// The lock's parts are drawn about their own origin and moved here, and the sight below puts the
// lock's centre on the same point. Both read this constant, so wheels, button and cover stay on
// the chest if it changes.
constexpr Point lockOnStage{630, 500};
constexpr Sight sight = closeOn(
    {.subject = lockCentre, .onStage = lockOnStage, .scale = lockScale, .above = 108, .distance = 190});
constexpr Lighting lighting{
    .lamp = {230, 230}, .lampStrength = .7, .moon = {1060, 330}, .moonStrength = 1, .focus = {630, 440}};
constexpr Rect slotOnStage{lockOnStage.x + lockSlot.x, lockOnStage.y + lockSlot.y, lockSlot.width,
                           lockSlot.height};

// The lid starts to move, and is heard, on frame 5.
constexpr int locked = 4, opened = 28;
/// As the lid rises the eye draws back, so that the whole lid is seen open above the chest.
constexpr double drawnBack = .82;
// The one point that holds still as the eye draws back. Moving layers and ready-shrunk drawings
// must scale about the same point, or the lock would slide across the chest.
constexpr Point steady{630, 690};

/// Draws a layer back with the eye while the lid opens, and keeps it there.
void withTheEye(const Layer& layer, Point placed = {}) {
    // The pivot is counted from where the layer itself is placed, so a layer moved by `placed`
    // takes that off again to scale about the same stage point as the others.
    layer.pivot(steady - placed).key(locked, {}).key(opened, {.scale = drawnBack});
}

/// A drawing made as the eye sees it once drawn back. Until the lid moves it is shown enlarged, as near as
/// the rest.
void seenFromBack(const Layer& layer) {
    // The drawing already carries the .82, so 1 / .82, about 1.22, cancels it at `locked`, and the
    // layer ends at its natural size. It therefore keeps step with the layers that withTheEye
    // shrinks.
    layer.pivot(steady).key(locked, {.scale = 1 / drawnBack}).key(opened, {});
}

Node drawnBackFrom(const Node& drawing) {
    // Brings the steady point to the origin, shrinks, and takes it back. The lock's centre at y
    // 500 ends at 690 - 190 * .82 = 534.2.
    return drawing.at(steady * -1).scaled(drawnBack).at(steady);
}

Rect drawnBackFrom(Rect area) {
    // The same move for a rectangle: the matchbox's {545, 240, 145, 120} becomes about {560.3,
    // 321, 118.9, 98.4}.
    const Point corner = steady + (area.point(0, 0) - steady) * drawnBack;
    return {corner.x, corner.y, area.width * drawnBack, area.height * drawnBack};
}

Paint castBrass() {
    return linear({{0, "#dcb05a"}, {.5, "#a87a30"}, {1, "#7a5424"}}, {.4, 1});
}

/// The halves of the cover spring apart, and run on into the plate once the wheels are in play.
void addCover(Symbol& stages, const level_kit::View& view) {
    constexpr int runFrames = 8;
    constexpr double sprung = 90;
    Symbol runOn(runFrames);
    runOn.playing().stopAt(runFrames);
    for (double side : {-1, 1}) {
        const Picture half = view.sprite(lockCover().scaled(side, 1).at(lockOnStage));
        // The half is aimed at 90 on frame `locked` but leaves one frame earlier. The first frame
        // of runOn has it at 90, so the movement passes from one timeline to the other without a
        // jump.
        stages.add(half)
            .until(locked - 1)
            .masked(slotOnStage)
            .key(1, {})
            .key(locked, {.x = side * sprung, .ease = Ease::QuadIn});
        // A half is lockSlot.right() wide with its inner edge at 0, so this shift takes it wholly
        // out of the slot. The last frame holds neither half, and the symbol stops there.
        runOn.add(half)
            .until(runFrames - 1)
            .key(1, {.x = side * sprung})
            .key(runFrames, {.x = side * lockSlot.right(), .ease = Ease::QuadOut});
    }
    // Having frames of its own, the run-on can finish while the stages stand still at `locked`.
    stages.add(runOn).frame(locked).masked(slotOnStage).passive();
}

void addLock(Symbol& stages, const level_kit::View& view) {
    Node unset;
    for (int index = 0; index < int(FinalArr14.size()); ++index) {
        // A still row showing face 1 is seen through the parting cover; the live wheels replace it
        // on `locked` at the same centres.
        unset += level_kit::wheelAt(wheelSigns, 1, gold).at(wheelCentre(index));
        stages.add("n" + std::to_string(index + 1), level_kit::symbolWheel(wheelSigns, gold))
            .at(lockOnStage + wheelCentre(index))
            .frame(locked);
    }
    stages.add(Node{unset, lockButton(false).at(lockButtonCentre)}.at(lockOnStage)).until(locked - 1);
    // Past `locked` the live wheels are gone and a drawing of the answer takes their place. Its
    // keys begin a frame before it appears, so it joins a drawing back that is already under way.
    withTheEye(stages.add(solvedWheels().at(lockOnStage)).from(locked + 1));
    Symbol button = faces({lockButton(false), lockButton(true)});
    button.touch(Rect{-50, -60, 100, 120});
    // This layer is placed with .at, whereas the solved wheels carry their offset inside the
    // drawing, so here the position must be passed on to correct the pivot.
    withTheEye(stages.add("lock1", button).at(lockOnStage + lockButtonCentre).from(locked),
               lockOnStage + lockButtonCentre);
    addCover(stages, view);
    level_kit::addCoveredSpot(stages, locked, slotOnStage.inset(-12));
}

void addLidAndContents(Symbol& stages, const level_kit::View& view) {
    constexpr Rect sweep{216, 84, 828, 300};
    const auto shaded = [&](double degrees, const Node& contents = {}) {
        const Node gloom = chestGloom(sight, degrees);
        // Parts are listed from back to front. Below 70 degrees the lid hangs before the contents;
        // from 70 on it stands behind them.
        return degrees < 70 ? Node{contents, gloom, chestLid(sight, degrees)}
                            : Node{chestLid(sight, degrees), contents, gloom};
    };
    const auto fromBack = [&](double degrees, const Node& contents = {}) {
        return view.sprite(drawnBackFrom(shaded(degrees, contents)), level_kit::closeUp);
    };
    stages.add(view.sprite(shaded(0), sweep)).until(locked);
    constexpr int rise = opened - locked;
    Symbol rising(rise);
    // Its frames 1 to 23 run while the stages pass through 5 to 27, and the open still follows on
    // 28.
    rising.playing().stopAt(rise - 1);
    // The share is squeezed into .1 to .9 before smoothing, since the shut and the fully open lid
    // have stills of their own on either side.
    rising.flipbook(1, rise - 1, 10, [&](double share) {
        return fromBack(openLid * level_kit::smooth(.1 + .8 * share), chestContents(sight)).withDetail(.8);
    });
    seenFromBack(stages.add(rising).frames(locked + 1, opened - 1).masked(level_kit::closeUp).passive());
    // No contents are passed, because on this frame the matchbox and the book are separate layers.
    stages.add(fromBack(openLid)).frame(opened);
    const auto pickUp = [&](const Node& thing, Rect touch) {
        return view.thing(drawnBackFrom(thing), drawnBackFrom(touch));
    };
    stages.add("obj14", pickUp(matchboxInChest(sight), {545, 240, 145, 120})).frame(opened);
    stages.add("obj14a", pickUp(bookInChest(sight), {712, 220, 185, 145})).frame(opened);
}

Symbol closeUp() {
    Symbol stages(opened);
    // Frame 1 waits to be touched, 2 and 3 part the cover, 4 holds the live wheels, 5 to 27 raise
    // the lid, and 28 shows the chest open.
    stages.label("a1", 1).label("a2", locked).label("unlock", locked + 1).label("a3", opened);
    const level_kit::View view = closeUpView(lighting);
    const Sight room = roomFrom(sight, chestFoot), bed = room.from(bedFoot);
    const Node distance{wallBehind(room), rug(room),      bedHead(bed),
                        quilt(bed, 0),    footboard(bed), postsAndCanopy(bed)};
    // Drawn as the eye sees it once drawn back, so that it fills the window then; before, it is enlarged.
    const Rect reach{steady.x - (steady.x - level_kit::closeUp.x) / drawnBack,
                     steady.y - (steady.y - level_kit::closeUp.y) / drawnBack,
                     level_kit::closeUp.width / drawnBack, level_kit::closeUp.height / drawnBack};
    // `reach` is the window divided by .82 about the steady point, so once drawnBackFrom has
    // shrunk the blurred room and its plum wash, they end exactly at the window's edges.
    const Node behind{level_kit::outOfFocus(distance, plum, 3, reach), rect(reach, plum).opacity(.32)};
    const Node chest{behind, glow({630, 330}, {620, 330}, plum, .9), chestShadow(sight), chestBody(sight)};
    seenFromBack(
        stages.add(view.backdrop(drawnBackFrom(chest), closeUpAir(lighting))).masked(level_kit::closeUp));
    addLidAndContents(stages, view);
    addLock(stages, view);
    stages.touch(Rect{245, 220, 770, 440}).frame(1);

    Symbol panel;
    panel.addFill(level_kit::closeUp, plum);
    panel.add("mc14", stages);
    panel.add("cle1", level_kit::clueMark(wheelsClue())).at(296, 182).hidden();
    return panel;
}

const Export a14("VRN_1", "a14", closeUp);

} // namespace

Node lockPlate() {
    Random random("lock plate");
    const Path outline =
        "M-292 -88 H-60 Q-30 -90 -20 -102 Q0 -118 20 -102 Q30 -90 60 -88 H292 Q294 -70 310 -68 V-22 "
        "Q326 0 310 22 V68 Q294 70 292 88 H-292 Q-294 70 -310 68 V22 Q-326 0 -310 -22 V-68 "
        "Q-294 -70 -292 -88Z";
    // The pale copy of the slot lies under the dark one, 1 to the right and 2 down, so it shows as
    // a thin lit lip along those two edges.
    Node plate{fill(outline, castBrass())
                   .filtered(relief({.softness = 2.5, .depth = 5}))
                   .filtered(castShadow({.offset = {3, 6}, .softness = 4})),
               scuffs(random, {-300, -86, 600, 172}, {.count = 110, .length = 10}),
               line("M-280 -79 H280 M-280 80 H280", "#4a2c10", 3).dotted(8).opacity(.7),
               dot({0, -96}, 8, ball("#b01828")).stroked(ink, 1),
               rect(lockSlot, "#ffe9a8", 5).at(1, 2),
               rect(lockSlot, "#120a08", 5),
               rect({180, -66, 98, 132}, face("#6a4820"), 4),
               mirrored(shape("M288 0 L306 -9 V9Z", face("#3a220e")))};
    for (double x : {-297, 297})
        for (double y : {-48, 48})
            plate += house::screw(random, gold).scaled(6).at(x, y);
    return plate;
}

Node lockCover() {
    // The right half, with its inner edge at x 0; addCover mirrors it for the left. The half disc
    // and the clipped sun are completed across the seam when the two halves meet.
    const Rect half{0, lockSlot.y, lockSlot.right(), lockSlot.height};
    const Node ornament{rectLine(half.inset(7), gold, 5, 4), curl(gold).scaled(4.4, 3.6).at(52, -30),
                        curl(gold).scaled(4.4, -3.6).at(52, 30), fill("M1 -46 A46 46 0 0 1 1 46Z", gold)};
    return {rect(half, face("#24505c")),
            ornament.filtered(relief({.softness = 2, .depth = 4})).filtered(castShadow({})),
            level_kit::engraved(Emblem::Sun).scaled(1.6).clipped(half), line("M0 -70 V70", ink, 2)};
}

Node lockButton(bool open) {
    const Path shackle =
        open ? "M-11 -3 V-19 A10 10 0 0 0 -31 -19 V-14" : "M-10 -3 V-12 A10 10 0 0 1 10 -12 V-3";
    const Node padlock{line(shackle, cream, 5), rect({-16, -4, 32, 26}, cream, 4),
                       keyhole().scaled(2).at(0, 7)};
    // With the shackle swung out the open padlock reaches from -31 to 16, so its middle is at
    // -7.5, or -6.75 after scaling. The shift of 6 brings it back near the centre of the button.
    return {dot({1, 4}, 46, black).opacity(.5), dot({}, 44, metal(gold, {1, 1})).stroked(ink, 1),
            ovalLine({}, {40}, "#4a2c10", 2.4).dotted(5),
            dot({}, 35, ball(open ? Colour("#2c7a48") : Colour("#a02030"))).stroked(ink, 1.5),
            padlock.scaled(.9).at(open ? 6 : 0, 0)};
}

Node solvedWheels() {
    Node wheels;
    int index = 0;
    // The entries of the answer are wheel faces counted from 1, as for the unset row, and they are
    // taken in order from the first wheel centre.
    for (int frame : FinalArr14)
        wheels += level_kit::wheelAt(wheelSigns, frame, gold).at(wheelCentre(index++));
    return wheels;
}

} // namespace level1::art::bedroom

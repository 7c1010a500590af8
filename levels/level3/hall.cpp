// The guardians' hall: the vine, the blade and the tablet, the altar's loose stone, the thorn bush, the two
// stone guardians waiting for their weapons, and the stone door between them.
#include "level_engine/level.h"
#include "levels/level3/level3.h"

#include <algorithm>

namespace level3 {
namespace {

using platform::Clip;

constexpr double handMilliseconds = 400, slotMilliseconds = 90;
constexpr double handOverMilliseconds = 300, doorMilliseconds = 250;

const View vine{puzzle7, {{offers("obj9", Vine)}}};
const View spadeBlade{puzzle8, {{offers("obj10", SpadeBlade)}}};
const View tablet{puzzle9, {{offers("obj11", Tablet)}}};

const View altar{
    .variable = puzzle10,
    .stages = {{tap("fix")}, {offers("obj12", Cloth)}},
    .cues = {{"p1", "stslide"}},
};

/// A bare hand reaches into the thorns and jerks back.
StepAction thorns() {
    return [](Step& step) {
        const Clip hand = step.clip["hand1"];
        hand.hide();
        step.clip["spark"].addChild(step.level.closeUps.sparkle(1));
        step.scope.onPress(step.clip[lockedPart(step)], [&step, hand] {
            hand.show();
            step.level.messages.MFuntxt(Thorns);
            step.scope.after(handMilliseconds, [hand] { hand.hide(); });
        });
    };
}

// The cloth presses the thorny branches aside.
const View thornBush{
    .variable = puzzle11,
    .stages = {{thorns(), accepts(Cloth)}, {offers("obj13", ThornFruit)}},
};

/// Each weapon slides into its stone hand in any order. The slots stand placed for what is there already.
StepAction slots(std::vector<Place> places) {
    return evenWhenPast([=](Step& step) {
        const LevelState& state = step.level.state;
        for (const Place& place : places) {
            const Clip slot = step.clip[place.mark];
            slot.setAlpha(state[place.variable] >= 1 ? 1 : 0);
            if (state[place.variable] >= 1)
                slot.gotoAndStop("a2");
        }
        step.onDrop = [&step, places](int item, const Clip& held) {
            Level& level = step.level;
            const auto place = std::ranges::find_if(places, [&](const Place& place) {
                return place.item == item && level.state[place.variable] < 1;
            });
            if (place == places.end() || !step.clip.overlaps(held["mj"]))
                return;
            level.state.set(place->variable, 1);
            level.drag.spend(item);
            const Clip slot = step.clip[place->mark];
            slot.setAlpha(1);
            slot.gotoAndPlay("a1");
            level.sounds.playsoundk("fix");
            level.later(slotMilliseconds, [slot] { slot.gotoAndStop("a2"); });
            if (std::ranges::all_of(places,
                                    [&](const Place& place) { return level.state[place.variable] >= 1; })) {
                step.open();
                step.pass();
            }
        };
    });
}

/// A stage with nothing to do: it is stored and passed at once.
StepAction passedAtOnce() {
    return [](Step& step) {
        step.level.state.raise(step.variable, step.number);
        step.pass();
    };
}

/// The other guardian comes to the front if it still waits. Once both are armed the view closes, and the
/// stone door follows.
StepAction handsOver(int other, Variable otherArmed) {
    return [=](Step& step) {
        Level& level = step.level;
        if (level.state[otherArmed] < 3)
            step.scope.after(handOverMilliseconds, [&level, other] {
                if (const Scene* scene = level.scenes.current())
                    if (const CloseUp* next = findBy(scene->closeUps, &CloseUp::number, other))
                        level.closeUps.showAtOnce(*next);
            });
        level.later(doorMilliseconds, [&level] {
            if (!guardiansArmed.holds(level))
                return;
            useUp(Tablet)(level);
            level.closeUps.closeAtOnce();
        });
    };
}

View guardian(Variable armed, std::vector<Place> places, int other, Variable otherArmed) {
    return {
        .variable = armed,
        .stages = {{lockedSpot({.remarks = {{armed < 1, SomethingBelongs}}, .hit = "", .sparkle = 1}),
                    slots(places)},
                   {passedAtOnce()},
                   {passedAtOnce()},
                   {handsOver(other, otherArmed)}},
    };
}

const View warrior = guardian(
    puzzle12, {{Spear, ipuzzle1a, "q1"}, {Shield, ipuzzle1b, "q2"}, {Sword, ipuzzle1c, "q3"}}, 13, puzzle13);
const View huntress = guardian(
    puzzle13, {{Bow, ipuzzle1d, "s1"}, {Quiver, ipuzzle1e, "s2"}, {HandAxe, ipuzzle1f, "s3"}}, 12, puzzle12);

const View casketNiche{puzzle14, {{}, {offers("obj14", Casket)}}};

/// Once the wall of beasts is solved it sinks, with a clank of counterweights, on the casket's niche.
StepAction wallSinks() {
    return [](Step& step) {
        Level& level = step.level;
        if (level.state[puzzle14] >= 1)
            return step.pass();
        if (level.state[puzzle51] < 1)
            return;
        level.state.set(puzzle14, 1);
        level.sounds.playsoundk("metal");
        step.playThrough();
    };
}

// The bar lifts out of its bronze hands once both guardians are armed, and the slab grinds aside.
const View stoneDoor{
    .variable = puzzle30,
    .stages = {{opensWhen(guardiansArmed, "stone")}, {wallSinks()}, {passesWhen(puzzle14 >= 2)}, {}},
};

// Until the guardians are armed, the door says what they wait for.
const View barrier{puzzle30, {{lockedSpot({.remarks = {{!guardiansArmed, DoorWontMove}}, .hit = ""})}}};

const std::vector<Rule> refresh{
    {always, stopped({"mc7", "mc8", "mc9", "mc10", "mc11", "mc12", "mc13"})},
    {guardiansArmed, hide({"tq"})},
    {always, showOnly("mov14", puzzle14 == 1)},
    {puzzle7 >= 1, hide({"mc7", "mov7"})},
    {puzzle8 >= 1, hide({"mc8", "mov8"})},
    {puzzle9 >= 1, hide({"mc9", "mov9"})},
    {puzzle10 >= 1, moveTo("mc10", "a2")},
    {puzzle10 >= 2, hide({"mc10.cloth", "mov10"})},
    {puzzle11 >= 1, moveTo("mc11", "a2")},
    {puzzle11 >= 2, hide({"mc11.fruit", "mov11"})},
    {always, showOnly("mc12.s1", ipuzzle1a >= 1)},
    {always, showOnly("mc12.s2", ipuzzle1b >= 1)},
    {always, showOnly("mc12.s3", ipuzzle1c >= 1)},
    {ipuzzle1a >= 1 && ipuzzle1b >= 1 && ipuzzle1c >= 1, hide({"mov12"})},
    {always, showOnly("mc13.a4", ipuzzle1d >= 1)},
    {always, showOnly("mc13.a5", ipuzzle1e >= 1)},
    {always, showOnly("mc13.a6", ipuzzle1f >= 1)},
    {ipuzzle1d >= 1 && ipuzzle1e >= 1 && ipuzzle1f >= 1, hide({"mov13"})},
};

} // namespace

Scene hall() {
    return {
        .label = "main2",
        .closeUps = {{7, vine},
                     {8, spadeBlade},
                     {9, tablet},
                     {10, altar},
                     {11, thornBush},
                     {12, warrior},
                     {13, huntress},
                     {14, casketNiche}},
        .clips = {{"mc14", stoneDoor}, {"tq", barrier}},
        .refresh = refresh,
        .specialHint = HallGlows,
        .specialGlows = hallGlowSlots(),
    };
}

} // namespace level3

// Arming the taps, drops, objects and locked spots of a stage.
#include "level_engine/views/actions.h"

#include "level_engine/level.h"
#include "platform/fault.h"

#include <algorithm>

namespace level_engine {

using platform::Clip;

namespace {

// Builds the actions from which the steps of a stage are put together. Each factory returns a
// closure that, given a `Step`, acts at once or arms presses, drops and waits that later finish,
// open or pass the step. Arguments are kept by copy, but handlers hold the step by reference, so
// it must outlive whatever is armed on its scope. `accepts` and `collects` both assign `onDrop`,
// so within one step the later of them replaces the earlier.
constexpr double stillnessMilliseconds = 250, leadingMilliseconds = 200;

// Unless the options ask for the whole item, only its part "mj" has to overlap the target, so the
// rest of the picture may touch it without effect.
bool lands(const Step& step, const Clip& held, const DropOptions& options) {
    return options.when.holds(step.level) &&
           step.part(options.target).overlaps(options.wholeItem ? held : held["mj"]);
}

// The variable at or above the find's value means that the object has been taken, so it is hidden
// and gets no listener. Otherwise the press hands the find to the pick-up, and nothing is stored
// here.
void offer(Step& step, const Clip& object, const Find& find) {
    if (step.level.state[find.variable] >= find.value)
        return object.hide();
    object.setButtonMode(true);
    step.scope.onPress(object, [&step, object, find] { step.level.pickUp.take(object, find); });
}

void answerWith(Step& step, const LockedSpot& spot) {
    // The remarks are copied because the spot may be a temporary, as in `coveredUntil`. Conditions
    // are asked at the press and the first that holds wins, so a general remark belongs last. When
    // none holds, the press says nothing.
    step.scope.onPress(step.part(spot.hit), [&step, remarks = spot.remarks] {
        const auto holds = [&](const Remark& remark) { return remark.when.holds(step.level); };
        if (const auto remark = std::ranges::find_if(remarks, holds); remark != remarks.end())
            step.level.messages.MFuntxt(remark->message);
    });
}

/// Shows the marks of the places that are filled, and tells whether all are.
bool showPlaces(const Step& step, const std::vector<Place>& places) {
    // The state is the only record of what is filled. All marks are set before the answer is
    // given, so those of empty places are hidden as well.
    const auto filled = [&](const Place& place) { return step.level.state[place.variable] >= 1; };
    for (const Place& place : places)
        step.clip[place.mark].setVisible(filled(place));
    return std::ranges::all_of(places, filled);
}

void fillPlace(Step& step, const std::vector<Place>& places, int item, std::string_view sound) {
    Level& level = step.level;
    // Several places may take the same item: the first drop fills the earliest one still empty,
    // the next drop the one after it. An item with no empty place is not spent.
    const auto place = std::ranges::find_if(
        places, [&](const Place& place) { return place.item == item && level.state[place.variable] < 1; });
    if (place == places.end())
        return;
    // Must come before `showPlaces`, which reads the variable back to show the new mark and to see
    // whether this was the last place.
    level.state.set(place->variable, 1);
    level.drag.spend(item);
    level.sounds.playsoundk(sound);
    if (showPlaces(step, places))
        step.open();
}

} // namespace

// With `counts` false the press finishes the step without the progress check.
StepAction tap(std::string_view sound, std::string_view trigger, bool counts) {
    return [=](Step& step) {
        const Clip button = step.part(trigger);
        button.setButtonMode(true);
        step.scope.onPress(button, [&step, button, sound, counts] {
            button.setButtonMode(false);
            if (counts)
                step.level.progress.NProgresscheck();
            step.finish(sound);
        });
    };
}

StepAction accepts(int item, DropOptions options) {
    return [=](Step& step) {
        step.onDrop = [&step, item, options](int dropped, const Clip& held) {
            // A wrong item or a miss ends here, before anything is spent.
            if (dropped != item || !lands(step, held, options))
                return;
            Level& level = step.level;
            level.drag.spend(item);
            level.progress.NProgresscheck();
            step.finish(options.sound);
            // Asked after the step is finished, so the condition sees the state that finishing
            // leaves. The item was spent above and is now put back.
            if (options.givenBack.holds(level))
                level.inventory.visibletrue(item);
        };
    };
}

StepAction collects(std::vector<Place> places, DropOptions options) {
    return evenWhenPast([=](Step& step) {
        // Marks are drawn on arming too, so places filled earlier show before any new drop.
        showPlaces(step, places);
        step.onDrop = [&step, places, options](int item, const Clip& held) {
            if (lands(step, held, options))
                fillPlace(step, places, item, options.sound);
        };
    });
}

// The condition is asked once, when the action runs. If it comes true later, nothing happens until
// the action runs again.
StepAction opensWhen(Condition condition, std::string_view sound) {
    return [=](Step& step) {
        if (condition.holds(step.level))
            step.open(sound);
    };
}

StepAction passesWhen(Condition condition) {
    return [=](Step& step) {
        if (condition.holds(step.level))
            step.pass();
    };
}

// `available` governs only whether the button is seen; the sale is armed either way, and its
// success opens the step as solving it would.
StepAction skippable(int videoID1, Condition available, std::string_view sound) {
    return [=](Step& step) {
        const Clip skipbtn = step.clip["skipbtn"];
        skipbtn.setVisible(available.holds(step.level));
        step.level.puzzles.sellSkip(skipbtn, videoID1, step.scope, [&step, sound] { step.open(sound); });
    };
}

// Taking the object is tied to the step's own variable: in step 3 it is on offer while that
// variable is below 3.
StepAction offers(std::string_view object, int item) {
    return [=](Step& step) { offer(step, step.part(object), {item, step.variable, step.number}); };
}

// Here the object has a variable of its own, which counts as taken from 1 on, so it does not
// depend on how far the step's variable has come.
StepAction offers(std::string_view object, int item, Variable taken) {
    return [=](Step& step) { offer(step, step.part(object), {item, taken, 1}); };
}

StepAction lockedSpot(LockedSpot spot) {
    return [=](Step& step) {
        answerWith(step, spot);
        // A sparkle of 0 means none.
        if (spot.sparkle)
            step.clip["spark"].addChild(step.level.closeUps.sparkle(spot.sparkle));
    };
}

StepAction lockedSpot(int message, int sparkle) {
    return lockedSpot({.remarks = {{always, message}}, .sparkle = sparkle});
}

// The cover is shown or hidden when the action runs, so a clue learned afterwards uncovers the
// spot only at the next run.
StepAction coveredUntil(Condition clueKnown, int message) {
    return [=](Step& step) {
        step.clip["hit"].setVisible(!clueKnown.holds(step.level));
        answerWith(step, {.remarks = {{always, message}}});
    };
}

// Records the step's number directly, without finishing or opening the step.
StepAction theEnd() {
    return [](Step& step) { step.level.state.raise(step.variable, step.number); };
}

StepAction says(int message) {
    return [=](Step& step) { step.level.messages.MFuntxt(message); };
}

StepAction runs(Script script) {
    return [=](Step& step) { script(step.level); };
}

StepAction closesOverlay() {
    return [](Step& step) { step.level.closeUps.closeAtOnce(); };
}

StepAction leadsTo(int closeUp) {
    return [=](Step& step) {
        // The scene is looked up when the wait is over, after the update, because it may have
        // changed since the action ran. With no current scene nothing happens; a scene that lacks
        // the close-up is reported as a fault.
        step.scope.after(leadingMilliseconds, [&level = step.level, closeUp] {
            level.scenes.updatecheckFun();
            const Scene* scene = level.scenes.current();
            if (const CloseUp* next = scene ? findBy(scene->closeUps, &CloseUp::number, closeUp) : nullptr)
                level.closeUps.showAtOnce(*next);
            else if (scene)
                platform::reportFault(std::string(scene->label) + " has no close-up " +
                                      std::to_string(closeUp));
        });
    };
}

// The clip is a sibling of the step's clip, so it is looked up in the parent.
StepAction hidesBeside(std::string_view clip) {
    return evenWhenPast([=](Step& step) { step.clip.parent()[clip].hide(); });
}

// Needs no press: the step finishes by itself 250 milliseconds after the action runs.
StepAction rolls() {
    return [](Step& step) { step.scope.after(stillnessMilliseconds, [&step] { step.finish(); }); };
}

StepAction narrates(std::string_view voiceLine, std::string_view button) {
    return [=](Step& step) {
        const Clip onwards = step.clip[button];
        // The button stays hidden until the voice line ends, so the player cannot move on before
        // then.
        onwards.hide();
        step.level.sounds.playsoundChar(voiceLine, step.scope.guarded([onwards] { onwards.show(); }));
        step.scope.onPress(onwards, [&step] {
            step.level.sounds.playsound("Mclosebtn");
            step.finish();
        });
    };
}

StepAction showsInterface() {
    return evenWhenPast([](Step& step) { step.level.hud.showMainInterface(); });
}

} // namespace level_engine

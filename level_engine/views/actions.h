// What a stage can offer the player, for the tables of a level.
#pragma once

#include "level_engine/views/view.h"

namespace level_engine {

// ---- Ways to finish a stage

/// A press on the stage clip, or on its child `trigger`. Toys that only open count no progress.
StepAction tap(std::string_view sound, std::string_view trigger = {}, bool counts = true);

struct DropOptions {
    /// The child of the stage clip that the item must touch, where not all of it will do.
    std::string_view target{};
    std::string_view sound = "fix";
    Condition when = always;
    /// Asked once the use is stored: while it holds, the item has a further use and comes back at the end
    /// of the row.
    Condition givenBack = never;
    /// Any part of the item will do, where otherwise its point must touch the target.
    bool wholeItem = false;
};

/// The item, dropped on the stage clip.
StepAction accepts(int item, DropOptions options = {});

/// One of several places to fill: its item, the variable that remembers it and the clip that shows it filled.
struct Place {
    int item;
    Variable variable;
    std::string_view mark;
};

/// An item for each place, in any order.
StepAction collects(std::vector<Place> places, DropOptions options = {});

/// The stage finishes by itself once something has been done elsewhere.
StepAction opensWhen(Condition condition, std::string_view sound);
/// The same without the animation, and without storing anything.
StepAction passesWhen(Condition condition);

/// The button `skipbtn` sells a skip of the stage's puzzle. It is hidden until the puzzle can be tried.
StepAction skippable(int videoID1, Condition available, std::string_view sound);

// ---- Things to find

/// An object to pick up, which counts as the stage's step. "" is the stage clip itself.
StepAction offers(std::string_view object, int item);
/// A further object, with a variable of its own.
StepAction offers(std::string_view object, int item, Variable taken);

/// What a locked spot says, if its condition holds when the spot is pressed.
struct Remark {
    Condition when;
    int message;
};

struct LockedSpot {
    /// The first that holds is said; when none does, the spot says nothing.
    std::vector<Remark> remarks;
    /// What takes the press: a child of the stage clip, or the stage clip itself for "".
    std::string_view hit = "hit";
    /// Shown in the child `spark`, counted from 1; 0 for none.
    int sparkle = 0;
};

StepAction lockedSpot(LockedSpot spot);
/// A press on `hit` tells what is missing, and `spark` shows where.
StepAction lockedSpot(int message, int sparkle = 1);
/// `hit` covers a puzzle's controls, and answers with the message, until its clue is known.
StepAction coveredUntil(Condition clueKnown, int message);

// ---- Things that happen on arrival

/// Nothing is left to do: stores the view's last value.
StepAction theEnd();
StepAction says(int message);
StepAction runs(Script script);
StepAction closesOverlay();
/// A moment later the close-up gives way to the next one of its room, as a lid opens on what lies inside.
StepAction leadsTo(int closeUp);
/// Hides a clip that lies beside the stage clip, from this stage on.
StepAction hidesBeside(std::string_view clip);

// ---- Cut scenes

/// Starts the film after a moment's stillness.
StepAction rolls();
/// Speaks a line. The button appears when it has ended, and finishes the stage.
StepAction narrates(std::string_view voiceLine, std::string_view button);

// ---- Full-screen views

/// Brings the main interface and the inventory back, as for the things that a view then offers.
StepAction showsInterface();

} // namespace level_engine

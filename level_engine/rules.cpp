// Conditions and scripts for the tables of a level.
#include "level_engine/rules.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

// Builds the conditions and scripts of a level's tables as closures that touch a level only when
// they are called with one, so a table needs no level to be written. Operators combine conditions
// into larger ones, and `apply` runs the scripts of the rules that hold. Arguments are captured by
// copy, but a `string_view` copies no text: names and labels must outlive the closures, as string
// literals do.
Condition operator<(Variable variable, int value) {
    return {[=](const Level& level) { return level.state[variable] < value; }};
}

Condition operator>=(Variable variable, int value) {
    return !(variable < value);
}

Condition operator==(Variable variable, int value) {
    return {[=](const Level& level) { return level.state[variable] == value; }};
}

Condition operator!(Condition condition) {
    return {[=](const Level& level) { return !condition.holds(level); }};
}

// Both conditions are built beforehand, but when the result is asked, the second is asked only if
// the first holds.
Condition operator&&(Condition first, Condition second) {
    return {[=](const Level& level) { return first.holds(level) && second.holds(level); }};
}

Condition operator||(Condition first, Condition second) {
    return {[=](const Level& level) { return first.holds(level) || second.holds(level); }};
}

Condition inScene(std::string_view label) {
    return {[=](const Level& level) { return level.gameMc.currentLabel() == label; }};
}

// A closed overlay never matches, whatever label it still reports.
Condition inCloseUp(std::string_view label) {
    return {[=](const Level& level) { return level.closeUps.isOpen() && level.closeUps.label() == label; }};
}

// The order carried decides, not the order of `items`. With 4, 7, 2 carried and `items` 2, 7, the
// first match is 7, so the condition holds for 7 and not for 2. It fails when none is carried.
Condition firstCarried(int item, std::vector<int> items) {
    return {[=](const Level& level) {
        const std::vector<int>& carried = level.inventory.items();
        const auto first = std::ranges::find_first_of(carried, items);
        return first != carried.end() && *first == item;
    }};
}

Script hide(std::vector<std::string_view> clips) {
    return [=](Level& level) {
        for (std::string_view clip : clips)
            level.gameMc[clip].hide();
    };
}

Script stopped(std::vector<std::string_view> clips) {
    return [=](Level& level) {
        for (std::string_view clip : clips)
            level.gameMc[clip].stop();
    };
}

// Sets the visibility either way on each run, so the clip comes back once the condition holds
// again.
Script showOnly(std::string_view clip, Condition when) {
    return [=](Level& level) { level.gameMc[clip].setVisible(when.holds(level)); };
}

Script moveTo(std::string_view clip, std::string_view label) {
    return [=](Level& level) { level.gameMc[clip].gotoAndStop(label); };
}

Script emptied(int closeUp) {
    return [=](Level& level) {
        level.gameMc.child("mov", closeUp).hide();
        level.gameMc.child("mc", closeUp).gotoAndStop("done");
    };
}

Script goTo(std::string_view label) {
    return [=](Level& level) { level.gameMc.gotoAndStop(label); };
}

Script store(Variable variable, int value) {
    return [=](Level& level) { level.state.set(variable, value); };
}

Script useUp(int item) {
    return [=](Level& level) { level.inventory.visiblefalse(item); };
}

Script giveBack(int item) {
    return [=](Level& level) { level.inventory.visibletrue(item); };
}

Script completeTask(int number) {
    return [=](Level& level) { level.tasks.complete(number); };
}

Script introduceTasks() {
    return [](Level& level) { level.tasks.introduce(); };
}

Condition taskDone(int task) {
    return {[=](const Level& level) { return level.tasks.isDone(task); }};
}

// Returns at once, so scripts that follow in the same pass run before this one. The waiting call
// holds its own copy of the script and does not depend on the closure that started it.
Script after(double milliseconds, Script script) {
    return [=](Level& level) { level.later(milliseconds, [&level, script] { script(level); }); };
}

Script showStory(int page) {
    return [=](Level& level) { level.story.show(page); };
}

// Each condition is asked just before its own script, not all at the start, so a script can make a
// later rule hold or fail. If one rule stores 1 in a variable, a later rule that asks for 1 also
// runs in this pass. Order the rules with that in mind.
void apply(const std::vector<Rule>& rules, Level& level) {
    for (const Rule& rule : rules)
        if (rule.when.holds(level))
            rule.then(level);
}

} // namespace level_engine

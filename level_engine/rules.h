// The words in which a level's tables speak of the player's progress.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace level_engine {

class Level;

/// A count of the steps done on one thing. It starts at 0 and is saved under its name.
struct Variable {
    std::string_view name;
};

/// A question about the level as it stands, such as `puzzle3 >= 2 && puzzle3a >= 1`.
struct Condition {
    std::function<bool(const Level&)> holds;
};

inline const Condition always{[](const Level&) { return true; }};
inline const Condition never{[](const Level&) { return false; }};

Condition operator<(Variable variable, int value);
Condition operator>=(Variable variable, int value);
Condition operator==(Variable variable, int value);
Condition operator!(Condition condition);
Condition operator&&(Condition first, Condition second);
Condition operator||(Condition first, Condition second);

/// The level timeline stands at this label.
Condition inScene(std::string_view label);
/// The overlay is open at this label, such as "a18" or "iner1".
Condition inCloseUp(std::string_view label);
/// Of those among `items` that are carried, `item` comes first in the strip.
Condition firstCarried(int item, std::vector<int> items);

using Script = std::function<void(Level&)>;

/// Hides clips of the scene on show.
Script hide(std::vector<std::string_view> clips);
/// Hides a clip of the scene, or shows it again.
Script showOnly(std::string_view clip, Condition when);
/// Stops clips of the scene that show a state, so that they stand still where the refresh puts them.
Script stopped(std::vector<std::string_view> clips);
Script moveTo(std::string_view clip, std::string_view label);
/// A close-up holds nothing more: its hotspot goes, and its clip in the room moves to the label "done".
Script emptied(int closeUp);
/// Takes the player to a label of the level timeline.
Script goTo(std::string_view label);
Script store(Variable variable, int value);
/// Takes a spent item out of the inventory.
Script useUp(int item);
/// Returns an item that has a further use.
Script giveBack(int item);
Script completeTask(int number);
/// Shows the task panel if it has never been shown.
Script introduceTasks();

/// Task N has been done, whether or not the panel has ticked it off yet.
Condition taskDone(int task);

/// Follows a script after a while, unless the game has ended by then.
Script after(double milliseconds, Script script);
/// Opens the story at a page.
Script showStory(int page);

struct Rule {
    Condition when;
    Script then;
};

/// Follows, in order, each rule whose condition holds.
void apply(const std::vector<Rule>& rules, Level& level);

} // namespace level_engine

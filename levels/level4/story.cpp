// Pell's story: three pages as he is shut in, nine as the portal brings the alchemist home, then the end.
#include "levels/level4/story.h"

#include "level_engine/level.h"

namespace level4 {
namespace {

/// The page on which the ring's light first opens.
constexpr int ThroughTheRing = 5;

/// The portal has turned: the ending may finish the level.
const Condition portalOpen = puzzle32 >= 6 && taskDone(StartPortal);

/// The ending's pages come up a moment after the view, unless they have been read.
void showEndingPages(Level& level) {
    if (level.state[panel3] < 1 && level.gameMc.currentLabel() == endingLabel)
        showStory(FirstEndingPage)(level);
}

/// The vault with the ring open, under the ending's pages. Entering it marks the ending begun.
const View ending{puzzle40, {{theEnd(), runs(after(1500, showEndingPages))}}};

} // namespace

std::vector<CutScene> cutScenes() {
    return {};
}

std::vector<FullScreenView> views() {
    return {{endingLabel, {"ending", ending}}};
}

StoryData story() {
    return {
        .runs = {{FirstOpeningPage,
                  LastOpeningPage,
                  {{always, store(panel1, 1)}, {always, introduceTasks()}}},
                 {FirstEndingPage, LastEndingPage, {{always, store(panel3, 1)}, {portalOpen, goTo("cong")}}}},
        // Left while the ring's light first opens.
        .closedOn = {{ThroughTheRing, {{always, store(panel4, 1)}}}},
    };
}

// A game left on the ending's pages shows the first of them again a moment after it starts.
std::vector<Rule> resumedEnding() {
    return {{taskDone(StartPortal) && panel3 < 1 && puzzle40 >= 1, after(150, showStory(FirstEndingPage))}};
}

// A game left in the moment between the portal and the ending goes on to the ending as its room is entered,
// before the room takes up anything of its own.
std::vector<Scene> leadingToTheEnding(std::vector<Scene> scenes) {
    for (Scene& scene : scenes)
        scene.onEntry.insert(scene.onEntry.begin(),
                             {portalOpen && panel3 < 1, after(150, goTo(endingLabel))});
    return scenes;
}

Condition endingRead() {
    return portalOpen && panel3 >= 1;
}

/// The opening, over the hall, until it has been read or skipped.
Scene withOpening(Scene hall) {
    hall.onEntry.push_back({panel1 < 1, showStory(FirstOpeningPage)});
    return hall;
}

} // namespace level4

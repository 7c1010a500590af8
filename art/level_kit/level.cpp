// Builds a level's whole timeline from a description of its pictures.
#include "art/level_kit/level.h"

#include "art/interface/interface.h"
#include "art/level_kit/parts.h"

namespace level_kit {
using namespace kit;
namespace {

/// Where an item that has just been taken shows itself.
constexpr Point showPlace{630, 320};
/// The task panel waits behind the inventory strip, and slides out from under it.
constexpr double taskPanelAway = 2000 / 1.5;

// Gives each label one frame, in list order, so the order here fixes the frame numbers. With two
// scenes and nothing else, main1 is frame 5, main2 is 6, reset is 7 and cong is 8.
Symbol labelledTimeline(const LevelArt& level) {
    std::vector<std::string> labels{"add", "empty", "start", "game"};
    for (const auto* family : {&level.scenes, &level.views, &level.cutScenes, &level.puzzles})
        labels.insert(labels.end(), family->begin(), family->end());
    labels.insert(labels.end(), {"reset", "cong"});

    Symbol timeline(int(labels.size()));
    int frame = 0;
    for (const std::string& label : labels)
        timeline.label(label, ++frame);
    return timeline;
}

// A label does double duty: it names both the exported symbol and the frame that shows it, so each
// must exist under the same spelling.
void addViews(Symbol& timeline, const LevelArt& level, const std::vector<std::string>& labels) {
    for (const std::string& label : labels)
        timeline.add(exported(level.package, label)).frame(timeline.frameOf(label));
}

/// The close-ups, the inventory and the buttons.
Symbol controls(const LevelArt& level) {
    Symbol layers;
    layers.add("panell", overlay(level)).hidden();
    layers.add("mcContent", inventoryStrip(level.items));
    layers.add("_mcScrollbar", stripScrollbar());
    // A clip of `emptyFrame` frames with nothing drawn on them.
    layers.add("Invbox", Symbol(level.items.emptyFrame));
    layers.holder("gamebtn");
    layers.holder("puzzlebtn");
    return layers;
}

/// All that comes and goes above the controls.
Symbol notices(const LevelArt& level) {
    Symbol layers;
    layers.add("BGHintpath_mc", level.hints.sceneGlows).hidden().passive();
    layers.add("InvenHintpath_mc", level.hints.inventoryPaths).hidden().passive();
    layers.add("FreeZoomHintpath_mc", level.hints.pointers).hidden().passive();
    layers.holder("DownHintpath_mc").at(level.hints.goBack).hidden().passive();
    layers.add("Mtxt", messageBox(level)).hidden().passive();
    // Unlike the glows above, the box is not passive, because its close button has to be pressed.
    layers.add("mcHintContainer", level.hints.box).hidden();
    for (const auto& [name, clip] : level.overlays)
        layers.add(name, clip).hidden();
    if (level.storyPages > 0)
        layers.add("stxt", storyPages({level.storyPages, level.storyRuns, level.storyPicture})).hidden();
    // Its label tells which language the level's texts are in.
    layers.add("LanguageMC", languageFramed(Symbol()));
    layers.holder("taskalpha");
    Symbol tasks;
    tasks.add("taskcompl", taskPanel(level)).at(taskPanelAway, 0).hidden().passive();
    // The mask ends at the strip's left edge, x 1162. The panel waits at about 1333, beyond it,
    // and so comes into sight only from that edge as it slides left.
    layers.add(tasks).masked({0, 0, stripArea.x, stage.height});
    layers.holder("S_mc");
    layers.holder("level_comp");
    return layers;
}

Symbol levelTimeline(const LevelArt& level) {
    Symbol timeline = labelledTimeline(level);
    const int start = timeline.frameOf("start"), end = timeline.frameOf("cong");
    // What spans play alone is made afresh for a replay.
    const auto inPlay = [&](const Layer& layer) { return layer.frames(start + 1, end - 1); };

    // From here the order of adding is the order of stacking: views lie under the controls, cut
    // scenes over them, and the notices over both.
    timeline.add(startPage(level)).frame(start);
    addViews(timeline, level, level.scenes);
    addViews(timeline, level, level.views);
    addViews(timeline, level, level.puzzles);
    inPlay(timeline.add(controls(level)));
    // Added after the controls, so that the button lies above them, and only on the puzzles' own
    // frames.
    for (const std::string& label : level.puzzles)
        timeline.add("butt", ui::closeButton(34)).at(puzzleCloseButton).frame(timeline.frameOf(label));
    // The veil has to precede the cut scenes, so that it covers the controls but not the pictures
    // themselves.
    for (const std::string& label : level.cutScenes)
        timeline.add(ui::veil(1)).frame(timeline.frameOf(label));
    addViews(timeline, level, level.cutScenes);
    inPlay(timeline.add(notices(level)));

    // These come last so that an item on show or in flight passes over the views, the controls and
    // the notices.
    inPlay(timeline.holder("p_mc")).at(showPlace);
    inPlay(timeline.holder("pobjMc")).at(slotCentre(1));
    inPlay(timeline.holder("pobjMc1")).at(slotCentre(1));
    inPlay(timeline.add("_tween12", flyer(level.items))).at(showPlace).hidden().passive();

    timeline.add(pageBackdrop(level.endPainting)).frame(end);
    timeline.holder("congUI").frame(end);
    return timeline;
}

} // namespace

Symbol levelRoot(const LevelArt& level) {
    Symbol container;
    // The title clip lies beneath the timeline in the same container and starts hidden.
    container.add("titilepage", titleClip(level)).hidden();
    container.add("gameMc", levelTimeline(level));
    Symbol root;
    root.add("gamecontainer", container);
    return root;
}

} // namespace level_kit

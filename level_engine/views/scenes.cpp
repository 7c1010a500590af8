// Entering and refreshing rooms and cut scenes.
#include "level_engine/views/scenes.h"

#include "level_engine/level.h"

#include <algorithm>

namespace level_engine {

using platform::Clip;

namespace {

/// The number of the room entered last.
constexpr Variable labclose{"labclose"};

} // namespace

Scenes::Scenes(Level& level) : level_(level), scope_(level.stage) {
    int number = 0;
    // Rooms are numbered from 1 in the order of the level's data. The number is stored in
    // `labclose`, so reordering the rooms changes what a stored value means.
    for (const Scene& scene : level.data.scenes)
        scope_.onFrame(level.gameMc, scene.label,
                       [this, &scene, number = ++number] { enter(scene, number); });
    for (const CutScene& cutScene : level.data.cutScenes)
        scope_.onFrame(level.gameMc, cutScene.label, [this, &cutScene] { enter(cutScene); });
    for (const FullScreenView& view : level.data.views)
        scope_.onFrame(level.gameMc, view.label, [this, &view] { enter(view); });
    // Presses on the level's clip are judged by the name of what was hit, and `zoomFun` ignores
    // names that are no label.
    scope_.onPress(level.gameMc, [this](const platform::Event& press) { zoomFun(press.target.name()); });
}

// Read from the timeline each time, so it follows every move without being stored.
const Scene* Scenes::current() const {
    return findBy(level_.data.scenes, &Scene::label, level_.gameMc.currentLabel());
}

bool Scenes::isResumePoint(std::string_view label) const {
    const LevelData& data = level_.data;
    return findBy(data.scenes, &Scene::label, label) || findBy(data.cutScenes, &CutScene::label, label) ||
           findBy(data.puzzles, &FullScreenPuzzle::label, label) ||
           findBy(data.views, &FullScreenView::label, label);
}

// A way out is a clip named after the label that it leads to.
void Scenes::zoomFun(const std::string& pressed) {
    if (!isResumePoint(pressed))
        return;
    level_.drag.NewClickFun();
    level_.sounds.playsound("Marrowsnd");
    level_.gameMc.gotoAndStop(pressed);
}

// The players stop first, so that no stage of the old scene listens on. Close-ups are only hidden
// here, which lets a room find them as they stood; the other kinds of scene also put them away.
void Scenes::arrive() {
    for (StagePlayer& player : players_)
        player.stop();
    level_.state.resumeAt(level_.gameMc.currentLabel());
    level_.puzzles.leave();
    level_.closeUps.hide();
    level_.tasks.hide();
    level_.story.hide();
    level_.GlowVisFalseFun();
    // The step or puzzle that led here may have turned input off and left it to the arrival to
    // turn it on.
    level_.input.enabletrue();
}

void Scenes::enter(const Scene& scene, int number) {
    arrive();
    level_.state.set(labclose, number);
    level_.hud.showMainInterface();
    level_.sounds.enter(scene.label);
    apply(level_.data.items.usedUp, level_);
    apply(scene.onEntry, level_);
    // The rules above may have moved the timeline on. The other label has then been entered
    // already, and this room's clips must not be armed.
    if (current() != &scene)
        return;

    for (const CloseUp& closeUp : scene.closeUps) {
        const Clip hotspot = level_.gameMc.child("mov", closeUp.number);
        hotspot.setButtonMode(true);
        scope_.onPress(hotspot, [this, &closeUp] { level_.closeUps.phitfun(closeUp); });
    }
    for (const SceneClip& sceneClip : scene.clips)
        startStages(sceneClip);
    // The rules come last, so that they have the final word over what the stages have just shown.
    followRefreshRules();
}

void Scenes::enter(const CutScene& cutScene) {
    arrive();
    level_.closeUps.putAway();
    level_.host.coversScreen(true);
    level_.sounds.enter(cutScene.label);
    startStages(cutScene.film);
}

// Its stages may bring the interface back, even as a resumed view passes through them.
void Scenes::enter(const FullScreenView& view) {
    arrive();
    level_.closeUps.putAway();
    level_.hud.hideInterfaces();
    level_.sounds.enter(view.label);
    startStages(view.content);
}

// Takes a player that `arrive` has stopped, and makes a new one only when all are busy: a room
// with three clips after one with two reuses both and adds a third. A list keeps the others in
// place, which matters when one of them is still running its step.
void Scenes::startStages(const SceneClip& sceneClip) {
    auto idle = std::ranges::find(players_, nullptr, &StagePlayer::view);
    if (idle == players_.end())
        idle = players_.emplace(idle, level_, [this] { followRefreshRules(); });
    idle->start(level_.gameMc[sceneClip.name], sceneClip.view);
}

void Scenes::updatecheckFun() {
    if (!current())
        return;
    // Arming a step again asks its conditions anew. Players with no unfinished step do nothing
    // here and apply no rules, hence the call after the loop.
    for (StagePlayer& player : players_)
        player.rearm();
    followRefreshRules();
}

// Players of films and full-screen views call this too, where there is no room and nothing to
// apply.
void Scenes::followRefreshRules() {
    if (const Scene* scene = current())
        apply(scene->refresh, level_);
}

// Each player is offered the item, so more than one stage may answer the same drop. An open
// close-up has a player of its own, which is not among these.
void Scenes::offerDrop(int item, const Clip& held) {
    for (StagePlayer& player : players_)
        player.offerDrop(item, held);
}

} // namespace level_engine

// The rooms and cut scenes of a level, and the ways between them.
#pragma once

#include "level_engine/level_data.h"
#include "level_engine/views/step.h"

#include <list>

namespace level_engine {

class Scenes {
public:
    /// From here on, moving the level timeline to a room or a cut scene enters it.
    explicit Scenes(Level& level);

    /// Null in a cut scene or a puzzle.
    const Scene* current() const;
    /// The rooms, cut scenes, full-screen views and puzzles: the labels at which a game can be resumed.
    bool isResumePoint(std::string_view label) const;

    /// What every room, cut scene and puzzle begins with.
    void arrive();
    /// Makes the room show what the player has changed.
    void updatecheckFun();
    void offerDrop(int item, const platform::Clip& held);

private:
    void enter(const Scene& scene, int number);
    void enter(const CutScene& cutScene);
    void enter(const FullScreenView& view);
    void startStages(const SceneClip& sceneClip);
    void followRefreshRules();
    /// Follows a way out.
    void zoomFun(const std::string& pressed);

    Level& level_;
    platform::Scope scope_;
    /// One for each clip with stages. They are kept for the next scene, since one of them may be leading
    /// there.
    std::list<StagePlayer> players_;
};

} // namespace level_engine

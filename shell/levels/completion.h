// Completing a level: what is recorded, and the congratulation panel with its buttons.
#pragma once

#include "shell/levels/level_cache.h"
#include "shell/levels/rating.h"
#include "shell/levels/star_animation.h"
#include "shell/screens/level_map.h"

namespace shell {

class Completion {
public:
    Completion(Core& core, HandOver& handOver, LevelCache& cache, LevelMap& levelMap, Links& links);

    /// The attached level has reached its end.
    void shared_object();

private:
    void recordCompletion(int level, int stars);
    void fillPanel(const platform::Clip& panel, int level, int seconds);
    void congsound(int level);
    void showPromotions(const platform::Clip& panel, int level);
    /// Wires the panel's buttons.
    void Nxtadd(const platform::Clip& panel, int level);
    void NextlevelFun(int level);
    /// Plays the level again.
    void Nplayagnfn(int level);
    void closePanel();

    Core& core_;
    HandOver& handOver_;
    LevelCache& cache_;
    LevelMap& levelMap_;
    Links& links_;
    platform::Scope buttons_;
    std::optional<StarAnimation> stars_;
};

} // namespace shell

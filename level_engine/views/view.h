// The table form of everything that goes through stages: close-ups, things in a room and cut scenes.
#pragma once

#include "level_engine/rules.h"
#include "platform/display/scope.h"

namespace level_engine {

class Step;

/// Something that a stage offers or does when its clip arrives there. See views/actions.h.
struct StepAction {
    template <std::invocable<Step&> Function> StepAction(Function function) : run(std::move(function)) {}

    std::function<void(Step&)> run;
    /// Also runs when the stage is only passed through.
    bool evenWhenPast = false;
};

inline StepAction evenWhenPast(StepAction action) {
    action.evenWhenPast = true;
    return action;
}

/// Stage K waits at the label "a" + K. Finishing it sets the view's variable to K, so a view that is shown
/// again passes straight through the stages that are done.
using StageStep = std::vector<StepAction>;

/// A level sound that plays when the clip reaches a label, which the art puts where the sound belongs.
struct Cue {
    std::string_view at;
    std::string_view sound;
    bool stopsMusic = false;
    /// Where the art keeps the sound at a fixed frame instead, counted from 1, which carries no label.
    int frame = 0;
};

/// The sound at a fixed frame of the clip.
inline Cue atFrame(int frame, std::string_view sound) {
    return {.sound = sound, .frame = frame};
}

/// The note that stays pinned in a view once its picture hint has been seen. Its clip is named after its
/// flag.
struct ClueMark {
    Variable flag;
    /// The stage whose puzzle it answers.
    int stage;
    /// The page of the hint box that earns it, once closed.
    int page;
    /// Shows it without the page, as once another puzzle has given the same answer away.
    Condition alsoEarned = never;
};

struct View {
    Variable variable;
    std::vector<StageStep> stages;
    std::vector<Cue> cues{};
    std::optional<ClueMark> clueMark{};
};

/// The overlay's frame "a" + number. Its stages play in `n` + number, or in the `mc` + number inside that.
struct CloseUp {
    int number;
    View view;
};

/// The overlay's frame "iner" + number. Its stages play in `mc`.
struct ItemCloseUp {
    int number;
    int item;
    View view;
};

/// A child of the level timeline with stages.
struct SceneClip {
    std::string_view name;
    View view;
};

} // namespace level_engine

// The stage at which a view stands, and the player that takes a clip from one stage to the next.
#pragma once

#include "level_engine/views/view.h"

#include <memory>

namespace level_engine {

/// Lives until its clip reaches another stage or its view is closed.
class Step {
public:
    Step(Level& level, platform::Clip clip, Variable variable, int number);

    Level& level;
    const platform::Clip clip;
    const Variable variable;
    const int number;
    /// For the stage's listeners, timers and tweens. They end once the stage is finished.
    platform::Scope scope;
    /// Offered each item that is let go over the view, with its slot. The slot's child `mj` is the point that
    /// must touch a target.
    std::function<void(int item, const platform::Clip& held)> onDrop;
    /// Runs as the stage is stored as done, before the clip plays on.
    platform::Action onFinished;

    /// A child of the stage clip, or the clip itself for no name.
    platform::Clip part(std::string_view name) const { return name.empty() ? clip : clip[name]; }
    /// Builds a puzzle's board, which lives as long as the stage.
    template <class Board, class... Arguments> void keep(Arguments&&... arguments) {
        board_ = std::make_shared<Board>(*this, std::forward<Arguments>(arguments)...);
    }

    /// Stores the stage as done and, after a pause, plays on to the next one with a sound. Input is off until
    /// the clip arrives there.
    void finish(std::string_view sound = {}, double pauseMilliseconds = 0);
    /// The same for a puzzle that swings open: only the clip itself ignores presses meanwhile.
    void open(std::string_view sound = {});
    /// Holds the picture still for a moment, with input off.
    void linger(double milliseconds, platform::Action then);
    bool finished() const { return finished_; }
    /// Shows the next stage without the animation.
    void pass();
    /// Plays the animation to the next stage, with input off until it arrives, for a stage done elsewhere.
    /// A stage that is passed through and plays so is not skipped.
    void playThrough();
    bool playingThrough() const { return playingThrough_; }

private:
    void store();
    void playOn(std::string_view sound);

    std::shared_ptr<void> board_;
    bool finished_ = false;
    bool playingThrough_ = false;
};

class StagePlayer {
public:
    /// `arrived` runs after each stage has been armed.
    explicit StagePlayer(Level& level, platform::Action arrived = {});

    /// The clip must stand at its first frame. Stages that are done are passed, but the one numbered
    /// `playingFrom` plays its animation.
    void start(const platform::Clip& clip, const View& view, int playingFrom = 0);
    void stop();
    /// Arms the current stage afresh, unless the clip is on its way to the next.
    void rearm();
    void offerDrop(int item, const platform::Clip& held);

    const platform::Clip& clip() const { return clip_; }
    /// Null when stopped.
    const View* view() const { return view_; }

private:
    void bind(const Cue& cue);
    void arriveAt(int stage);
    void dropStep();

    Level& level_;
    platform::Action arrived_;
    platform::Scope scope_;
    platform::Clip clip_;
    const View* view_ = nullptr;
    std::shared_ptr<Step> step_;
    int playingFrom_ = 0;
};

} // namespace level_engine

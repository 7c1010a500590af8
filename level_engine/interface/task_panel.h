// The panel that slides in to tell the task in hand, and ticks it off when it is done.
#pragma once

#include "platform/display/scope.h"

namespace level_engine {

class Level;

class TaskPanel {
public:
    explicit TaskPanel(Level& level);

    /// Does nothing if the task is done already.
    void complete(int task);
    /// Shows the panel if it has never been shown.
    void introduce();
    /// The task button.
    void tasknewfun();
    /// Takes up a level that was left between its last task and its ending.
    void resume();
    void hide() { taskcompl_.hide(); }
    bool isDone(int task) const { return progressOf(task) >= Done; }

private:
    enum Progress { Open, Done, Acknowledged };

    int progressOf(int task) const;
    /// 0 when there is none.
    int firstUnacknowledged() const;
    bool lastTaskDone() const;

    /// Slides the panel in.
    void taskappearfun(double seconds);
    void showTaskInHand();
    void showCompleted(bool completed);
    void acknowledge();
    /// Lets it rest and slide away, and after the last task goes on to the ending.
    void taskStop();

    Level& level_;
    /// Holds one showing at a time.
    platform::Scope scope_;
    platform::Clip taskcompl_, taskpan_;
    bool showing_ = false;
};

} // namespace level_engine

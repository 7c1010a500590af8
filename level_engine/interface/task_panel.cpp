// Showing, ticking and acknowledging tasks. The last one leads to the level's ending.
#include "level_engine/interface/task_panel.h"

#include "level_engine/level.h"

namespace level_engine {

namespace {

// Runs the panel through one showing: it slides in, either ticks finished tasks or names the one
// in hand, rests, and slides away. Each task's progress is kept in the level's state and goes from
// open to done to acknowledged, the last step being taken when the tick has been seen. Input is
// held from the start of a showing until the panel is fully away. After the last task the closing
// label, if there is one, takes the level to its ending.
constexpr Variable tasvar[] = {{"tasvar1"}, {"tasvar2"}, {"tasvar3"}};
/// 1 once the panel has been shown.
constexpr Variable task1{"task1"};

constexpr double shownX = 1400, awayX = 2000;
constexpr double slideSeconds = 1.5, requestedSlideSeconds = 2, completedSlideSeconds = 1;
constexpr double tickedMilliseconds = 2000, restMilliseconds = 1000;

} // namespace

TaskPanel::TaskPanel(Level& level)
    : level_(level), scope_(level.stage), taskcompl_(level.gameMc["taskcompl"]),
      taskpan_(level.place("taskpan", "taskpan", "taskcompl.mpan")) {
    taskcompl_.setInput(false);
    hide();
}

// Tasks are numbered from 1, and there are variables for three, so the level's count must not
// exceed that.
int TaskPanel::progressOf(int task) const {
    return level_.state[tasvar[task - 1]];
}

int TaskPanel::firstUnacknowledged() const {
    for (int task = 1; task <= level_.data.tasks.count; ++task)
        if (progressOf(task) == Done)
            return task;
    return 0;
}

bool TaskPanel::lastTaskDone() const {
    return progressOf(level_.data.tasks.count) >= Done;
}

void TaskPanel::complete(int task) {
    if (progressOf(task) >= Done)
        return;
    level_.state.set(tasvar[task - 1], Done);
    taskappearfun(completedSlideSeconds);
}

void TaskPanel::introduce() {
    // `task1` is raised only when the panel comes to rest, so `showing_` covers the time before
    // that.
    if (level_.state[task1] < 1 && !showing_)
        taskappearfun(slideSeconds);
}

void TaskPanel::tasknewfun() {
    taskappearfun(requestedSlideSeconds);
}

// A level left while the last tick showed has it ticked now. Without a label to lead to, the level's own
// rules take it on from there.
void TaskPanel::resume() {
    const std::string_view closingLabel = level_.data.tasks.closingLabel;
    // With a closing label, an acknowledged last task still counts, because the level may have
    // been left before it reached the label. Without one, only a tick not yet seen brings the
    // panel back.
    if (closingLabel.empty() ? progressOf(level_.data.tasks.count) == Done
                             : lastTaskDone() && level_.gameMc.currentLabel() != closingLabel)
        taskappearfun(completedSlideSeconds);
}

void TaskPanel::taskappearfun(double seconds) {
    // This drops the timers and tweens of an earlier showing, including the one that would release
    // input. The hold below is then shared, and the new showing's single release ends it.
    scope_.clear();
    showing_ = true;
    level_.input.hold(Busy::TaskPanel);
    level_.GlowVisFalseFun();
    level_.sounds.playsound("taskopen");
    taskcompl_.show();

    if (firstUnacknowledged() || lastTaskDone()) {
        level_.sounds.playsound("tasktick");
        showCompleted(true);
        scope_.tween(taskcompl_, completedSlideSeconds, {.x = shownX});
        // The slide takes one second of these two, which leaves the ticked panel still for the
        // other.
        scope_.after(tickedMilliseconds, [this] { acknowledge(); });
    } else {
        showTaskInHand();
        scope_.tween(taskcompl_, seconds, {.x = shownX}, [this] { taskStop(); });
    }
}

// That is the one after the latest that is done.
void TaskPanel::showTaskInHand() {
    int task = level_.data.tasks.count;
    // With three tasks and only the first done, the search passes from 3 to 2 and stops there.
    // With none done it ends at 1.
    while (task > 1 && progressOf(task - 1) == Open)
        --task;
    showCompleted(false);
    taskcompl_["txt"].gotoAndStop(task);
}

void TaskPanel::showCompleted(bool completed) {
    const TaskData& tasks = level_.data.tasks;
    taskpan_["a1"].setVisible(completed);
    taskpan_["txt"].setVisible(completed);
    taskpan_["tpan"].gotoAndStop(completed ? tasks.doneHeading : 1);
    if (completed)
        taskcompl_["txt"].gotoAndStop(tasks.count + 1);
}

void TaskPanel::acknowledge() {
    while (const int task = firstUnacknowledged())
        level_.state.set(tasvar[task - 1], Acknowledged);
    if (!lastTaskDone())
        showTaskInHand();
    taskStop();
}

void TaskPanel::taskStop() {
    // From here on `introduce` no longer shows the panel.
    level_.state.raise(task1, 1);
    scope_.after(restMilliseconds, [this] {
        scope_.tween(taskcompl_, slideSeconds, {.x = awayX}, [this] {
            showing_ = false;
            level_.input.release(Busy::TaskPanel);
        });
    });
    // The label is reached at once, while the panel still rests over the picture and input is
    // still held.
    if (const std::string_view closingLabel = level_.data.tasks.closingLabel;
        lastTaskDone() && !closingLabel.empty())
        level_.gameMc.gotoAndStop(closingLabel);
}

} // namespace level_engine

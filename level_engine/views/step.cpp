// Taking a clip through the stages of its view.
#include "level_engine/views/step.h"

#include "level_engine/level.h"
#include "platform/fault.h"

namespace level_engine {

using platform::Clip;

namespace {

std::string stageLabel(int stage) {
    return "a" + std::to_string(stage);
}

} // namespace

Step::Step(Level& level, Clip clip, Variable variable, int number)
    : level(level), clip(std::move(clip)), variable(variable), number(number), scope(level.stage) {}

// Input goes off first: what the stage leads to may end the game, and with it the level's hold on input.
void Step::finish(std::string_view sound, double pauseMilliseconds) {
    level.input.enablefalse();
    store();
    if (pauseMilliseconds > 0)
        scope.after(pauseMilliseconds, [this, sound] { playOn(sound); });
    else
        playOn(sound);
}

void Step::open(std::string_view sound) {
    store();
    playOn(sound);
}

void Step::linger(double milliseconds, platform::Action then) {
    level.input.enablefalse();
    scope.after(milliseconds, [this, then] {
        level.input.enabletrue();
        then();
    });
}

void Step::store() {
    finished_ = true;
    scope.clear();
    clip.setInput(false);
    level.state.raise(variable, number);
    level.GlowVisFalseFun();
    level.closeUps.showClueMark();
    if (onFinished)
        onFinished();
}

void Step::playOn(std::string_view sound) {
    level.sounds.playsoundk(sound);
    clip.play();
}

void Step::pass() {
    clip.gotoAndStop(stageLabel(number + 1));
}

void Step::playThrough() {
    playingThrough_ = true;
    level.input.enablefalse();
    clip.play();
}

StagePlayer::StagePlayer(Level& level, platform::Action arrived)
    : level_(level), arrived_(std::move(arrived)), scope_(level.stage) {}

void StagePlayer::start(const Clip& clip, const View& view, int playingFrom) {
    stop();
    clip_ = clip;
    view_ = &view;
    playingFrom_ = playingFrom;
    for (int stage = 2; stage <= std::ssize(view.stages); ++stage)
        scope_.onFrame(clip, stageLabel(stage), [this, stage] { arriveAt(stage); });
    for (const Cue& cue : view.cues)
        bind(cue);
    arriveAt(1);
}

void StagePlayer::stop() {
    scope_.clear();
    dropStep();
    clip_ = {};
    view_ = nullptr;
}

void StagePlayer::rearm() {
    if (step_ && !step_->finished())
        arriveAt(step_->number);
}

void StagePlayer::offerDrop(int item, const Clip& held) {
    if (step_ && !step_->finished() && step_->onDrop)
        step_->onDrop(item, held);
}

void StagePlayer::bind(const Cue& cue) {
    const auto play = [this, &cue] {
        level_.sounds.playsoundk(cue.sound);
        if (cue.stopsMusic)
            level_.sounds.stopMusic();
    };
    if (!cue.frame)
        return scope_.onFrame(clip_, cue.at, play);
    // A frame has one script, so a stage label there would lose its own.
    for (const std::string& label : clip_.labels())
        if (clip_.frameOf(label) == cue.frame)
            return platform::reportFault(clip_.path() + " has the label " + label + " on the frame of " +
                                         std::string(cue.sound));
    scope_.onFrame(clip_, cue.frame, play);
}

void StagePlayer::arriveAt(int stage) {
    clip_.stop();
    level_.input.enabletrue();
    dropStep();
    // An action may close the view or leave the scene, so the step is held here as well.
    const auto step = step_ = std::make_shared<Step>(level_, clip_, view_->variable, stage);
    const bool playsThrough = stage == playingFrom_;
    const bool past = stage < std::ssize(view_->stages) && level_.state[view_->variable] >= stage;
    if (playsThrough || !past)
        playingFrom_ = 0;
    for (const StepAction& action : view_->stages[stage - 1])
        if (!past || action.evenWhenPast)
            action.run(*step);

    // An action of a stage that is done may play its animation once more, as for a door that has yet to be
    // seen opening.
    if (past && playsThrough && !step->playingThrough())
        step->playThrough();
    else if (past && !step->playingThrough())
        step->pass();
    else if (arrived_ && step == step_)
        arrived_();
}

// One of the step's own listeners may be running.
void StagePlayer::dropStep() {
    if (!step_)
        return;
    step_->scope.clear();
    if (step_->finished())
        step_->clip.setInput(true);
    level_.stage.discard(std::exchange(step_, nullptr));
}

} // namespace level_engine

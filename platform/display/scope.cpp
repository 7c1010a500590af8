// Keeping callbacks, and taking them back.
#include "platform/display/scope.h"

#include "platform/display/stage.h"
#include "platform/display/stage_state.h"
#include "platform/fault.h"

#include <algorithm>

namespace platform {
namespace {

/// Time moves on even between timers that keep starting each other.
constexpr double shortestDelay = .5;

} // namespace

// Only revokes the callback. The entry stays among the stage's timers until it is due, and an
// interval timer found revoked then is not entered again. The handle holds the callback weakly, so
// nothing happens once a one-shot timer has fired.
void Timer::cancel() {
    if (const auto callback = callback_.lock())
        callback->revoke();
}

// Still true inside a timer's own action, because fireFirstTimer() holds the callback while it
// runs.
bool Timer::running() const {
    const auto callback = callback_.lock();
    return callback && !callback->revoked;
}

// The scope keeps only a weak reference. The caller must store the returned pointer, or the
// callback dies at once.
std::shared_ptr<Callback> Scope::keep(Handler handler) {
    // Expired entries are swept out only when the list reaches a limit, which then grows with the
    // survivors: if 10 of 64 are alive, the next sweep comes at 84. This keeps adding cheap on
    // average.
    if (callbacks_.size() >= tidyAt_) {
        std::erase_if(callbacks_, [](const auto& callback) { return callback.expired(); });
        tidyAt_ = 2 * callbacks_.size() + 64;
    }
    auto callback = std::make_shared<Callback>(*this, std::move(handler));
    callbacks_.push_back(callback);
    return callback;
}

void Scope::clear() {
    // The list is emptied before the first callback is revoked, so the loop walks a list that
    // nothing else can change.
    for (const auto& held : std::exchange(callbacks_, {}))
        if (const auto callback = held.lock())
            callback->revoke();
}

void Scope::on(const Clip& clip, Trigger trigger, Handler handler, std::string_view name) {
    if (!clip)
        return;
    auto& listeners = clip.node()->listeners;
    std::erase_if(listeners, [](const Listener& listener) { return listener.callback->revoked; });
    const auto callback = keep(std::move(handler));
    // A replaced listener keeps its place in the order of calls. The owner is compared too, so
    // scopes never replace each other's listeners.
    for (Listener& listener : listeners)
        if (listener.callback->owner == this && listener.trigger == trigger && listener.name == name) {
            listener.callback = callback;
            return;
        }
    listeners.push_back({trigger, std::string(name), callback});
}

void Scope::onFrame(const Clip& clip, int frame, Action script) {
    if (!clip)
        return;
    if (frame < 1 || frame > clip.totalFrames())
        return reportFault(clip.path() + " has no frame " + std::to_string(frame));
    clip.node()->scripts[frame] = keep(std::move(script));
    // The clip has already entered this frame, so without waking it the new script would wait for
    // the next entry.
    if (frame == clip.currentFrame())
        clip.node()->wake();
}

void Scope::onFrame(const Clip& clip, std::string_view label, Action script) {
    // A frame of 0 means that the label was not found, as frames count from 1. A null clip is no
    // fault here.
    if (const int frame = clip.frameOf(label))
        onFrame(clip, frame, std::move(script));
    else if (clip)
        reportFault(clip.path() + " has no label " + std::string(label));
}

void Scope::onSymbolFrame(std::string symbol, int frame, std::function<void(const Clip&)> script) {
    // Registering the same symbol and frame again replaces the script, whichever scope set it.
    stage_.state().symbolScripts[std::move(symbol)][frame] =
        keep([script = std::move(script)](const Event& event) { script(event.target); });
}

Timer Scope::start(double delay, double interval, Action action) {
    const auto callback = keep(std::move(action));
    StageState& state = stage_.state();
    // Due times are absolute stage time. With the clock at 100, a delay of 0 is due at 100.5, so
    // actions that keep posting each other cannot hold advance() at one moment.
    state.timers.insert({state.now + std::max(delay, shortestDelay), {callback, interval}});
    return Timer(callback);
}

Timer Scope::after(double milliseconds, Action action) {
    return start(milliseconds, 0, std::move(action));
}

Timer Scope::every(double milliseconds, Action action) {
    return start(milliseconds, std::max(milliseconds, shortestDelay), std::move(action));
}

void Scope::offload(Action work, Action done) {
    // The work starts now, and `done` waits in the queue for advance(). Clearing the scope revokes
    // `done` but does not stop the work.
    stage_.state().offloaded.push_back(
        {std::async(std::launch::async, std::move(work)), keep(std::move(done))});
}

void Scope::tween(const Clip& clip, double seconds, const Tween& to, Action done) {
    // Calling an empty std::function throws, so a tween without `done` gets one that does nothing.
    if (!done)
        done = [] {};
    stage_.state().tweens.start(clip, to, stage_.now(), seconds, keep(std::move(done)));
}

void Scope::stopTweens(const Clip& clip) {
    stage_.state().tweens.stop(clip);
}

Action Scope::guarded(Action action) {
    // The wrapper owns the callback. The copy made for the call keeps it alive even if the action
    // destroys the wrapper.
    return [callback = keep(std::move(action))] { std::shared_ptr(callback)->run({}); };
}

} // namespace platform

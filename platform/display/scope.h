// Listeners, frame scripts, timers and tweens, each tied to the life of whoever asked for it.
#pragma once

#include "platform/display/clip.h"
#include "platform/display/ease.h"

#include <functional>

namespace platform {

class Stage;
struct Callback;

enum class Trigger {
    // These bubble from the innermost pressable clip to the root. Move and Release reach the root even when
    // nothing pressable lies under the pointer.
    Press,
    Release,
    Click,
    Move,
    // These reach the root alone.
    Cancel, ///< The pointer left the window, or the system took the touch away.
    Back,
    Activate,
    Deactivate,
    Tick, ///< Every displayed frame.
};

struct Event {
    /// The innermost pressable clip, and the one that listens.
    Clip target, listener;
    /// The pointer, on the stage.
    Point point;
};

using Action = std::function<void()>;

/// A function that may take the event or leave it.
class Handler {
public:
    template <std::invocable<const Event&> Function> Handler(Function function) : call(std::move(function)) {}
    template <std::invocable<> Function>
    Handler(Function function) : call([function = std::move(function)](const Event&) { function(); }) {}

    std::function<void(const Event&)> call;
};

/// Dropping the handle leaves the timer running.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::weak_ptr<Callback> callback) : callback_(std::move(callback)) {}

    void cancel();
    bool running() const;

private:
    std::weak_ptr<Callback> callback_;
};

/// The values that a tween leads to.
struct Tween {
    std::optional<double> x{}, y{}, width{}, height{}, scaleX{}, scaleY{}, rotation{}, alpha{};
    /// Bends the way to (x, y) through this point.
    std::optional<Point> via{};
    Ease ease = Ease::QuadOut;
};

/// Hold one as a member and its functions may capture `this`: none of them runs once the scope is gone.
class Scope {
public:
    explicit Scope(Stage& stage) : stage_(stage) {}
    Scope(const Scope&) = delete;
    ~Scope() { clear(); }

    Stage& stage() const { return stage_; }

    /// A listener is known by its scope, clip, trigger and name; adding it again replaces it.
    void on(const Clip& clip, Trigger trigger, Handler handler, std::string_view name = {});
    void onPress(const Clip& clip, Handler handler) { on(clip, Trigger::Press, std::move(handler)); }
    void onClick(const Clip& clip, Handler handler) { on(clip, Trigger::Click, std::move(handler)); }

    /// Gives a frame its one script, which runs once for each entry.
    void onFrame(const Clip& clip, int frame, Action script);
    void onFrame(const Clip& clip, std::string_view label, Action script);
    /// The script of that frame in every clip of an exported symbol that has none of its own.
    void onSymbolFrame(std::string symbol, int frame, std::function<void(const Clip&)> script);

    Timer after(double milliseconds, Action action);
    Timer every(double milliseconds, Action action);
    /// Runs in a later turn, as the answer of a loader or a service must.
    void post(Action action) { after(0, std::move(action)); }

    /// Runs `work` on another thread, where it must touch nothing of the game, and `done` in a turn after it.
    void offload(Action work, Action done);

    /// Replaces older tweens of the same properties; one that loses them all never completes.
    void tween(const Clip& clip, double seconds, const Tween& to, Action done = {});
    /// Ends the clip's tweens where they are, without completing them.
    void stopTweens(const Clip& clip);

    /// Wraps a function that is handed to someone who may outlive this scope.
    Action guarded(Action action);

    /// Ends everything that was started here.
    void clear();

private:
    std::shared_ptr<Callback> keep(Handler handler);
    Timer start(double delay, double interval, Action action);

    Stage& stage_;
    std::vector<std::weak_ptr<Callback>> callbacks_;
    std::size_t tidyAt_ = 64;
};

} // namespace platform

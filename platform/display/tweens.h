// The tweens that are under way.
#pragma once

#include "platform/display/scope.h"

#include <array>

namespace platform {

class Tweens {
public:
    /// The tween ends early when `done` is revoked.
    void start(const Clip& clip, const Tween& to, double now, double seconds, std::shared_ptr<Callback> done);
    void stop(const Clip& clip);
    /// Moves every clip, and returns the callbacks of the tweens that have ended, oldest first.
    std::vector<std::shared_ptr<Callback>> update(double now);
    bool empty() const { return running_.empty(); }

private:
    /// One for each member of Pose.
    using Goals = std::array<std::optional<double>, 6>;

    struct Running {
        Clip clip;
        Pose from;
        Goals goals;
        std::optional<Point> via;
        Ease ease;
        double begins, ends;
        std::shared_ptr<Callback> done;
    };

    static Goals goalsOf(const Clip& clip, const Tween& to);
    static void apply(Running& tween, double share);

    std::vector<Running> running_;
};

} // namespace platform

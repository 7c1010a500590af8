// What the stage keeps track of. Game code sees it through Stage and Scope.
#pragma once

#include "platform/display/node.h"
#include "platform/display/tweens.h"

#include <deque>
#include <future>

namespace platform {

struct StageState {
    struct PendingTimer {
        std::shared_ptr<Callback> callback;
        /// 0 for a timer that fires once.
        double interval;
    };
    struct Offloaded {
        std::future<void> work;
        std::shared_ptr<Callback> done;
    };
    struct Drag {
        std::shared_ptr<Node> node;
        Point grab;
    };

    /// Runs one handler, timer or frame script from outside, then destroys what it discarded.
    void turn(const Action& action);
    /// Keeps a caption on the frame of the stage's language.
    void follow(Node& caption);
    std::shared_ptr<Callback> symbolScript(const std::string& symbol, int frame) const;

    std::shared_ptr<Node> root;
    std::string language = "english";
    std::vector<std::weak_ptr<Node>> captions;
    ByName<std::map<int, std::shared_ptr<Callback>>> symbolScripts;

    double now = 0;
    /// Frame passes come 60 times a second; most clips take every other one.
    std::int64_t passes = 0;
    std::vector<std::weak_ptr<Node>> awake;
    /// By the time at which they are due.
    std::multimap<double, PendingTimer> timers;
    Tweens tweens;
    std::deque<Offloaded> offloaded;

    Point pointer;
    std::weak_ptr<Node> pressed;
    Drag drag;

    int turnDepth = 0;
    std::deque<std::shared_ptr<void>> leftovers;
};

} // namespace platform

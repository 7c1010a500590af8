// Watches whether a web site can be reached.
#pragma once

#include "platform/display/scope.h"
#include "platform/net/http.h"

namespace platform {

class ReachabilityMonitor {
public:
    using Report = std::function<void(bool reachable)>;

    static constexpr double probeIntervalMs = 30'000;

    /// Without an address nothing is probed, and the network counts as reachable.
    ReachabilityMonitor(Stage& stage, Http& http, std::string address);

    /// Reports once after every start, in a later turn, and then at every change. A report may stop,
    /// restart or destroy the monitor.
    void start(Report report);
    void stop();
    bool running() const { return bool(report_); }

private:
    void probe();
    void found(bool reachable);

    Scope scope_;
    Http& http_;
    std::string address_;
    Report report_;
    std::optional<bool> status_;
    HttpRequest request_;
};

} // namespace platform

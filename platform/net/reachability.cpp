// Probes a site now and then, and reports the changes.
#include "platform/net/reachability.h"

namespace platform {
namespace {

constexpr int probeTimeoutSeconds = 10;

} // namespace

ReachabilityMonitor::ReachabilityMonitor(Stage& stage, Http& http, std::string address)
    : scope_(stage), http_(http), address_(std::move(address)) {}

void ReachabilityMonitor::start(Report report) {
    stop();
    // With no known status, the first result counts as a change whether it is true or false.
    status_.reset();
    report_ = std::move(report);
    if (address_.empty())
        scope_.post([this] { found(true); });
    else
        probe();
}

void ReachabilityMonitor::stop() {
    scope_.clear();
    request_.cancel();
    report_ = {};
}

void ReachabilityMonitor::probe() {
    const auto answered = [this](const Result<std::string>& answer) {
        // The next probe is booked before the report, since a report may stop the monitor, which
        // clears the booking, or destroy it, after which no member may be touched.
        scope_.after(probeIntervalMs, [this] { probe(); });
        found(bool(answer));
    };
    request_ = http_.get(address_, answered, {.timeoutSeconds = probeTimeoutSeconds, .headOnly = true});
}

void ReachabilityMonitor::found(bool reachable) {
    if (std::exchange(status_, reachable) == reachable)
        return;
    const Report report = report_; // It may stop this monitor.
    report(reachable);
}

} // namespace platform

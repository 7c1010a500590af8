// The service that hears what players do.
#pragma once

#include "platform/settings.h"
#include "platform/storage/storage.h"

namespace platform {

/// An empty parameter is left out.
struct AnalyticsEvent {
    std::string name;
    std::string itemId{}, contentType{}, levelName{}, value{};
};

class AnalyticsService {
public:
    /// The name that the service gives to a start of the game.
    static constexpr const char* appOpen = "app_open";

    virtual ~AnalyticsService() = default;

    virtual bool supported() const = 0;
    /// An event that cannot be taken is lost.
    virtual void log(const AnalyticsEvent& event) = 0;
};

/// Keeps the latest events in a file, one JSON object a line. Nothing leaves the machine.
class LocalAnalytics final : public AnalyticsService {
public:
    static constexpr const char* fileName = "analytics.jsonl";
    static constexpr std::size_t largestFile = 256 << 10;

    LocalAnalytics(Storage storage, const Settings& settings)
        : storage_(std::move(storage)), settings_(settings) {}

    bool supported() const override { return settings_.flag("analytics"); }
    void log(const AnalyticsEvent& event) override;

private:
    Storage storage_;
    const Settings& settings_;
};

} // namespace platform

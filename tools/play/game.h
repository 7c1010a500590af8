// The whole game without a window or a sound device, on a virtual clock.
#pragma once

#include "shell/game_shell.h"

#include <chrono>
#include <set>

namespace play {

/// Notes links and shared texts instead of handing them on.
struct NotingSystem final : platform::System {
    void openLink(const std::string& url) override { opened = url; }
    bool copyText(const std::string& text) override {
        opened = clipboardWorks ? text : opened;
        return clipboardWorks;
    }
    void quit(int code) override { exitCode = code; }
    void fatal(const std::string& message) override;

    std::string opened, lastWords;
    std::optional<int> exitCode;
    bool clipboardWorks = true;
};

template <class Work> std::chrono::nanoseconds timed(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

/// Notes the analytics events on their way to the service.
class NotingAnalytics final : public platform::AnalyticsService {
public:
    NotingAnalytics(std::unique_ptr<AnalyticsService> service, std::vector<platform::AnalyticsEvent>& notes)
        : service_(std::move(service)), notes_(notes) {}

    bool supported() const override { return service_->supported(); }
    void log(const platform::AnalyticsEvent& event) override;

private:
    std::unique_ptr<AnalyticsService> service_;
    std::vector<platform::AnalyticsEvent>& notes_;
};

/// Destroying it is as abrupt as killing the process.
class Game {
public:
    /// Milliseconds of one timeline frame.
    static constexpr double frameTime = 1000. / 30;

    /// The package folders are searched before the shipped one.
    Game(platform::Storage folder, const platform::Settings& settings,
         const std::vector<std::string>& packageFolders);

    /// At most one frame's worth.
    void advance(double milliseconds = frameTime);
    /// One of Stage::press, move and release.
    void touch(void (platform::Stage::*action)(platform::Point), platform::Point point);
    bool ended() const { return system.exitCode.has_value(); }
    /// Null without an attached level.
    level_engine::LevelContainer* level() const { return shell ? shell->level() : nullptr; }

    platform::Stage stage;
    platform::Audio audio{stage};
    platform::Storage storage;
    platform::Http http;
    NotingSystem system;
    platform::Host host;
    /// The sounds that have started, and the analytics events, since the last press began.
    std::set<std::string> played;
    /// The real time that the game has worked, without the runner's searching and checking.
    std::chrono::nanoseconds worked{};

    std::vector<platform::AnalyticsEvent> logged;
    /// Gone once the game has quit.
    std::unique_ptr<shell::GameShell> shell;
};

} // namespace play

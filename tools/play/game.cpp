// Putting the windowless game together and driving it.
#include "tools/play/game.h"

#include "platform/package/package.h"

namespace play {
namespace {

/// Real milliseconds that a frame waits for a transfer, so that game time does not outrun the network.
constexpr int transferPatience = 5;

} // namespace

void NotingSystem::fatal(const std::string& message) {
    lastWords = message;
    exitCode = EXIT_FAILURE;
}

void NotingAnalytics::log(const platform::AnalyticsEvent& event) {
    notes_.push_back(event);
    service_->log(event);
}

Game::Game(platform::Storage folder, const platform::Settings& settings,
           const std::vector<std::string>& packageFolders)
    : storage(std::move(folder)), host{stage, audio, storage, http, settings, system} {
    for (const std::string& path : packageFolders)
        host.packageFolders.emplace(host.packageFolders.end() - 1, path);
    audio.onStarted([this](const platform::Sound& sound) { played.insert(sound.name); });
    host.analytics = std::make_unique<NotingAnalytics>(std::move(host.analytics), logged);
    shell = std::make_unique<shell::GameShell>(host);
}

void Game::advance(double milliseconds) {
    if (ended())
        shell.reset();
    if (http.busy())
        http.poll(transferPatience);
    stage.awaitOffloaded();
    worked += timed([&] { stage.advance(milliseconds); });
}

void Game::touch(void (platform::Stage::*action)(platform::Point), platform::Point point) {
    worked += timed([&] { (stage.*action)(point); });
}

} // namespace play

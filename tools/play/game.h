// The whole game without a window or a sound device, on a virtual clock.
#pragma once

#include "shell/game_shell.h"

#include <set>

namespace play {

/// Notes links and shared texts instead of handing them on.
struct NotingSystem final : platform::System {
    void openLink(const std::string& url) override { opened = url; }
    void copyText(const std::string& text) override { opened = text; }
    void quit(int code) override { exitCode = code; }
    void fatal(const std::string& message) override;

    std::string opened, lastWords;
    std::optional<int> exitCode;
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
    bool ended() const { return system.exitCode.has_value(); }
    /// Null without an attached level.
    level_engine::LevelContainer* level() const { return shell ? shell->level() : nullptr; }

    platform::Stage stage;
    platform::Audio audio{stage};
    platform::Storage storage;
    platform::Http http;
    NotingSystem system;
    platform::Host host;
    /// The sounds that have started since the last press began.
    std::set<std::string> played;
    /// Gone once the game has quit.
    std::unique_ptr<shell::GameShell> shell;
};

} // namespace play

// Tamsivorn: reads the settings, opens the window and runs the shell in it.
#include "platform/window/window.h"
#include "shell/game_shell.h"

#include <CLI/CLI.hpp>
#include <future>

namespace {

using namespace platform;

/// A mistake in the user's file keeps that setting's default, and the game starts all the same.
void overrideFromUsersFile(Settings& settings) {
    std::string ignored;
    for (const std::string& message : settings.overrideFromFile(userSettingsFile()))
        ignored += message + "\n";
    if (!ignored.empty())
        warnPlayer("These settings were ignored and keep their defaults:\n" + ignored);
}

Settings settingsWith(const std::vector<std::string>& assignments) {
    Settings settings(dataFolder());
    overrideFromUsersFile(settings);
    // A command line that is wrong is refused.
    for (const std::string& assignment : assignments)
        settings.set(assignment);
    return settings;
}

int play(const Settings& settings, const std::string& storageFolder, bool tellFirstFrame) {
    Stage stage;
    Audio audio(stage, openAudioDevice());
    Storage storage(storageFolder);
    Http http;
    DesktopSystem system;
    Host host{stage, audio, storage, http, settings, system};

    // The shell reads its packages while the window opens, which touches nothing of the game.
    auto opening =
        std::async(std::launch::async, [&] { return std::make_unique<const shell::GameShell>(host); });
    Window window(stage, settings);
    const auto shell = opening.get();
    while (!window.closed() && !system.exitCode()) {
        http.poll();
        if (window.frame(http.busy()) && std::exchange(tellFirstFrame, false))
            std::cout << "first frame" << std::endl;
    }
    // Closing the window saves as leaving for the background does.
    if (window.closed())
        stage.announce(Trigger::Deactivate);
    return system.exitCode().value_or(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char** argv) {
    std::string storageFolder = userDataFolder();
    std::vector<std::string> assignments;
    bool tellFirstFrame = false;
    CLI::App app("Tamsivorn, a point-and-click escape adventure.");
    app.add_option("--storage", storageFolder, "Where the saves are kept")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_option("--set", assignments, "Override a setting of " + dataFolder() + "/defaults.toml")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // For the benchmark, which times the start.
    app.add_flag("--tell-first-frame", tellFirstFrame)->group("");
    app.set_version_flag("--version", "Tamsivorn " + std::string(applicationVersion));
    CLI11_PARSE(app, argc, argv);
    try {
        return play(settingsWith(assignments), storageFolder, tellFirstFrame);
    } catch (const std::exception& error) {
        std::cerr << "tamsivorn: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

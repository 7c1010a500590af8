// play: runs a play script on the real game.
#include "tests/support/temporary_folder.h"
#include "tools/play/player.h"

#include <CLI/CLI.hpp>

// Reads the command line, applies the setting overrides to a player and runs the script with it.
// Overrides come first because the game is built from the settings at the first command that needs
// it. An exception from the player is printed and ends in a failing exit code.
int main(int argc, char** argv) {
    const support::TemporaryFolder scratch;
    std::string script, storageFolder = scratch.path(), shotsFolder;
    std::vector<std::string> assignments;
    CLI::App app("Plays a script on Tamsivorn, without a window and on a virtual clock.");
    app.add_option("--storage", storageFolder, "Start from these saves instead of none")->type_name("DIR");
    // Takes one value per --set; a vector option would otherwise swallow the script path that
    // follows.
    app.add_option("--set", assignments, "Override a setting")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    app.add_option("--shots", shotsFolder, "Where the script's screenshots go")->type_name("DIR");
    app.add_option("script", script)->required();
    CLI11_PARSE(app, argc, argv);
    try {
        play::Player player(platform::Storage(storageFolder), shotsFolder);
        for (const std::string& assignment : assignments)
            player.settings().set(assignment);
        player.runFile(script);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

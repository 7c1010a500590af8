// Any text as the user's settings file, and as the argument of --set.
#include "platform/settings.h"

#include "platform/paths.h"
#include "tests/support/temporary_folder.h"
#include "tools/fuzz/fuzz.h"

using namespace platform;

// Feeds the input to the settings twice, as a file of overrides and as an argument to set, where a
// SettingsError is an accepted answer. The settings are static, so what one input changes can
// carry over to the next.
void fuzz(const std::string& input) {
    static const support::TemporaryFolder folder;
    static Settings settings(dataFolder());
    const std::string file = folder.path() + "/settings.toml";
    realFileSystem().write(file, input);
    for (const std::string& ignored : settings.overrideFromFile(file))
        check(ignored.starts_with(file + ':'), "what is ignored names the file and line");
    try {
        settings.set(input);
    } catch (const SettingsError&) {
    }
    check(settings.integer("startingCoins") >= 0, "numbers are never negative");
}

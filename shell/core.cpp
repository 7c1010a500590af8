// Putting the shell's core together.
#include "shell/core.h"

namespace shell {

namespace {

platform::Clip createRoot(const platform::Host& host, platform::Domain& library) {
    // The package must be in the library before create, which looks up "GameShell" there.
    library.add(shippedPackage(host, "Shell")());
    return library.create("GameShell", "shell");
}

} // namespace

// Members are built in the order of their declaration, so `library` must stay ahead of `timeline`,
// whose root is created from it, and `record` ahead of `groups` and `sounds`.
Core::Core(platform::Host& host)
    : host(host), library(host.stage), timeline(host.stage, createRoot(host, library)),
      record(host.storage, host.settings.integer("startingCoins")), groups(host.storage, record),
      sounds(host.audio, library, record), srcUrl(host.settings.text("srcUrl")) {}

void Core::closeOnPress(platform::Scope& scope, const platform::Clip& button, const platform::Clip& panel) {
    scope.onPress(button, [this, panel] {
        panel.hide();
        sounds.ClickSound();
    });
}

} // namespace shell

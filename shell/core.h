// What every part of the shell works with.
#pragma once

#include "platform/host.h"
#include "shell/events.h"
#include "shell/packages.h"
#include "shell/saves/group_saves.h"
#include "shell/sounds.h"
#include "shell/timeline.h"

namespace shell {

struct Core {
    /// Throws a PackageError when the shell's own art cannot be loaded.
    explicit Core(platform::Host& host);

    /// A clip of the shell's art, on the frame on show.
    platform::Clip clip(std::string_view path) const { return timeline.root()[path]; }
    /// Lets a press on the button hide the panel, with a click.
    void closeOnPress(platform::Scope& scope, const platform::Clip& button, const platform::Clip& panel);

    platform::Host& host;
    /// The symbols, sounds and texts of the start-up packages.
    platform::Domain library;
    Timeline timeline;
    Events events;
    StateRecord record;
    GroupSaves groups;
    Sounds sounds;
    /// The folder from which levels are downloaded.
    std::string srcUrl;
};

} // namespace shell

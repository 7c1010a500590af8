// The game around the levels: start-up, saves, menus, and loading and leaving levels.
#pragma once

#include "level_engine/level_container.h"
#include "platform/host.h"
#include "platform/storage/save_value.h"

namespace shell {

/// Puts its root clip, named "shell", on the stage and starts. It hears of the lifecycle and the back key
/// through the stage's root. Destroying it writes nothing, so announce Trigger::Deactivate first.
class GameShell {
public:
    /// Calls `System::fatal` when a start-up package cannot be loaded. The host must outlive the shell.
    explicit GameShell(platform::Host& host);
    ~GameShell();

    /// Null when no level is attached.
    level_engine::LevelContainer* level() const;
    /// The attached level's save; absent when there is none.
    platform::SaveValue levelSave() const;

private:
    struct Parts;

    std::unique_ptr<Parts> parts_;
};

} // namespace shell

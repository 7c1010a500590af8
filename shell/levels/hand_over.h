// The attached level: handing it its save, storing that, and taking the level away again.
#pragma once

#include "shell/core.h"
#include "ui_library/root_access.h"

namespace shell {

/// Goes to the loading screen, which loads that level.
void GameLoadfun1(Core& core, int level);

class HandOver {
public:
    explicit HandOver(Core& core) : core_(core) {}

    /// Attaches the current level and starts it. Throws a PackageError, with nothing attached, when the
    /// package holds no code that can run.
    void FileAfterloaded(std::shared_ptr<platform::Package> package, level_engine::LevelHost& host);
    /// Stores and unloads the level, if there is one, and goes back to the menus.
    void MainMenu(ui_library::ReturnRoute route);
    /// Ends the level at once, storing nothing. Its code stays loaded for as long as this object lives,
    /// because other parts may still hold its callbacks.
    void dropLevel();

    /// Null when no level is attached.
    level_engine::LevelContainer* level() const;
    /// The number of the level that was attached last.
    int walkNO() const { return walkNO_; }
    /// A level is attached and shows its congratulation panel.
    bool levelFinished() const;
    /// The level's own package, with the library behind it.
    const platform::Domain& domain() const;

    const platform::SaveValue& save() const { return save_; }
    /// Notes the attached level's progress in the record and writes its group file.
    void storeLevel();
    /// Replaces the save with an empty one, in the group file too.
    void clearSave();

private:
    struct Loaded;

    void load(std::shared_ptr<platform::Package> package, level_engine::LevelHost& host);
    void detach();

    Core& core_;
    int walkNO_ = 0;
    platform::SaveValue save_;
    std::shared_ptr<Loaded> loaded_;
};

} // namespace shell

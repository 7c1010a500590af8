// Putting the shell's parts together.
#include "shell/game_shell.h"

#include "shell/developer_controls.h"
#include "shell/level_bridge.h"
#include "shell/paid_help/rate_us.h"
#include "shell/panels/exit_panel.h"
#include "shell/panels/news_panel.h"
#include "shell/panels/update_reward.h"
#include "shell/screens/loading_screen.h"
#include "shell/screens/title_screen.h"
#include "shell/services/notifications.h"
#include "shell/start_up.h"

namespace shell {

/// Each part knows only those above it. Where several have steps on one frame, they run in this order.
struct GameShell::Parts {
    // Only `core` is built from the host; every other part is built by its own initialiser, in the
    // order of declaration.
    explicit Parts(platform::Host& host) : core(host) {}

    // First to be built and last to be destroyed, so the references that the other parts keep to
    // it stay valid throughout their lives.
    Core core;
    HandOver handOver{core};
    Purse purse{core, handOver};
    Links links{core};
    RemoteConfig remoteConfig{core};
    LevelCache cache{core};
    Pause pause{core, handOver};
    Analytics analytics{core, handOver};
    StatusSigns signs{core};
    // The arguments must be declared further up: a part moved above one that it takes would
    // receive a reference to an object not yet built.
    Adverts adverts{core, pause, analytics, signs};
    CoinsPanel coinsPanel{core, handOver, purse, adverts};
    PaidHelp paidHelp{core, handOver, purse, coinsPanel, adverts, analytics};
    RateUs rateUs{core, links, analytics};
    TitleScreen title{core, purse, links, remoteConfig};
    LevelMap levelMap{core, purse, links, remoteConfig};
    LanguageChooser chooser{core, handOver};
    Completion completion{core, handOver, cache, levelMap, links};
    Notifications notifications{core};
    Account account{core, signs};
    CloudSync cloudSync{core, handOver, account, signs};
    Promotion promotion{core, handOver, links, remoteConfig, analytics};
    ContactPopUps contact{core, links};
    NewsBars newsBars{core, links, remoteConfig, promotion, analytics};
    // The inner braces fill one bundle of references, which is the panel's single argument.
    SettingsPanel settings{{core, links, remoteConfig, account, cloudSync, contact, newsBars}};
    NewsPanel news{core, remoteConfig, newsBars, settings, analytics};
    UpdateReward updateReward{core, purse};
    ExitPanel exitPanel{core, handOver, adverts, promotion};
    DeveloperControls developerControls{core, purse};
    // Filled by position, so the order must match that of LevelBridge::Parts.
    LevelBridge bridge{
        {core, handOver, completion, pause, chooser, links, paidHelp, coinsPanel, contact, signs}};
    LoadingScreen loadingScreen{core, cache, handOver, bridge};
    StartUp startUp{core, bridge};
};

GameShell::GameShell(platform::Host& host) {
    try {
        // If a constructor throws, the parts already built are destroyed and `parts_` stays null.
        // The destructor, level() and levelSave() all allow for that.
        parts_ = std::make_unique<Parts>(host);
    } catch (const platform::PackageError& error) {
        host.system.fatal(error.what());
        // Should fatal return, this keeps the start below from reaching through a null `parts_`.
        return;
    }
    // Starts only when every part exists, so that the steps they registered for the first frames
    // are not missed.
    parts_->core.timeline.start();
}

GameShell::~GameShell() {
    // The level goes first, while everything that it may ask for is still there.
    if (parts_)
        parts_->handOver.dropLevel();
}

level_engine::LevelContainer* GameShell::level() const {
    return parts_ ? parts_->handOver.level() : nullptr;
}

// Testing level() covers both a failed start and the time between levels, so save() is asked only
// while a level is attached.
platform::SaveValue GameShell::levelSave() const {
    return level() ? parts_->handOver.save() : platform::SaveValue();
}

} // namespace shell

// Everything that the platform offers the game. The window and the play runner each put one together.
#pragma once

#include "platform/audio/audio.h"
#include "platform/display/stage.h"
#include "platform/net/http.h"
#include "platform/paths.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/local_game_services.h"
#include "platform/services/push.h"
#include "platform/settings.h"
#include "platform/storage/storage.h"
#include "platform/system.h"

namespace platform {

/// It has one dot, because it is compared with the asset server's as a number.
inline constexpr std::string_view applicationVersion = "1.0";

struct Host {
    Stage& stage;
    Audio& audio;
    Storage& storage;
    Http& http;
    const Settings& settings;
    System& system;
    /// Searched in order for the shipped packages.
    std::vector<Storage> packageFolders = {Storage(packagesFolder())};
    /// The services. The local ones stand in until a platform with its own replaces them.
    std::unique_ptr<AnalyticsService> analytics = std::make_unique<LocalAnalytics>(storage, settings);
    std::unique_ptr<AdvertService> adverts = std::make_unique<LocalAdverts>(stage, settings);
    std::unique_ptr<GameServices> gameServices =
        std::make_unique<LocalGameServices>(stage, storage, settings);
    std::unique_ptr<PushService> push = std::make_unique<LocalPush>(stage, storage, settings);

    /// The first folder that holds a package such as "VRN_1", or else the last.
    const Storage& folderOfPackage(const std::string& name) const;
};

} // namespace platform

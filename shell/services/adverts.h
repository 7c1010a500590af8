// Asking for adverts, showing them, and pausing the game beneath them.
#pragma once

#include "platform/net/reachability.h"
#include "shell/panels/status_signs.h"
#include "shell/pause.h"
#include "shell/services/analytics.h"

namespace shell {

/// An interstitial shows at every level load and replay, if one is ready.
class Adverts {
public:
    Adverts(Core& core, Pause& pause, Analytics& analytics, StatusSigns& signs);

    /// Shows a rewarded video, now or as soon as one has loaded. A notice tells when there is none.
    void displayIncentivizedAd();
    /// An advert covers the game.
    bool showing() const { return showing_; }

    /// Whether a rewarded video is being waited for.
    Signal<bool> videoAwaited;
    Signal<> videoOpened, videoRewarded;

private:
    void InitAdverts();
    void LoadInterstitials();
    void ShowInterstitials();
    void onInterstitial(platform::AdvertEvent event);
    void onRewardedVideo(platform::AdvertEvent event);
    void onConnection(bool reachable);
    void setShowing(bool showing);

    Core& core_;
    Pause& pause_;
    Analytics& analytics_;
    StatusSigns& signs_;
    platform::ReachabilityMonitor monitor_;
    /// Each is null when that kind is not to be had. The last is loaded and never shown.
    std::unique_ptr<platform::AdvertUnit> interstitial_, rewardedVideoAd_, rewardedAd_;
    bool IWantToSeeVideoNow_ = false, isNetworkFailed_ = false, showing_ = false;
};

} // namespace shell

// What the shell does about each advert event.
#include "shell/services/adverts.h"

namespace shell {

using platform::AdvertEvent;
using platform::AdvertKind;

// Creates the advert units when the Adverts frame is entered, then reacts to the events they send
// back. Interstitials are tried at each level entry and replay, while a rewarded video runs only
// when asked for. Both kinds pause the game at Shown and resume it at Dismissed, which also loads
// the next advert. The connection monitor restarts interstitial loading after an outage.
Adverts::Adverts(Core& core, Pause& pause, Analytics& analytics, StatusSigns& signs)
    : core_(core), pause_(pause), analytics_(analytics), signs_(signs),
      monitor_(core.host.stage, core.host.http, core.host.settings.text("probeAddress")) {
    core.timeline.onEnter(Frame::Adverts, [this] {
        InitAdverts();
        monitor_.start([this](bool reachable) { onConnection(reachable); });
    });
    core.timeline.onEnter(Frame::GamePage, [this] { ShowInterstitials(); });
    core.events.levelReplayed.listen([this] { ShowInterstitials(); });
}

// Where adverts are unsupported, all the units stay null, and the null checks elsewhere rely on
// that.
void Adverts::InitAdverts() {
    platform::AdvertService& service = *core_.host.adverts;
    const platform::Settings& settings = core_.host.settings;
    if (!service.supported())
        return;
    service.initialise(core_.library);
    interstitial_ = service.createUnit(AdvertKind::Interstitial, settings.text("videoads"),
                                       std::bind_front(&Adverts::onInterstitial, this));
    rewardedVideoAd_ = service.createUnit(AdvertKind::RewardedVideo, settings.text("Rewaredvideoads"),
                                          std::bind_front(&Adverts::onRewardedVideo, this));
    rewardedAd_ = service.createUnit(AdvertKind::RewardedInterstitial, settings.text("RewaredInterstitialAd"),
                                     [](AdvertEvent) {});
    if (interstitial_)
        LoadInterstitials();
    for (auto* unit : {rewardedVideoAd_.get(), rewardedAd_.get()})
        if (unit)
            unit->load();
}

void Adverts::setShowing(bool showing) {
    showing_ = showing;
    if (showing)
        pause_.deActivate();
    else
        pause_.continueFun();
}

// Needs a non-null unit: callers either check it or are answering one of its own events.
void Adverts::LoadInterstitials() {
    interstitial_->load();
    analytics_.logFullVideoRequestEvent();
}

// When nothing is ready, the level goes on without an advert. The load started here serves a later
// call, since onInterstitial does nothing on Loaded.
void Adverts::ShowInterstitials() {
    if (!interstitial_)
        return;
    if (interstitial_->loaded())
        interstitial_->show();
    else
        LoadInterstitials();
}

void Adverts::onInterstitial(AdvertEvent event) {
    switch (event) {
    case AdvertEvent::LoadFailed:
        return analytics_.logFullVideoRequestFailed();
    case AdvertEvent::Shown:
        analytics_.logFullVideoSuccessEvent();
        return setShowing(true);
    case AdvertEvent::Dismissed:
        setShowing(false);
        return LoadInterstitials();
    default:
        return;
    }
}

void Adverts::displayIncentivizedAd() {
    if (!rewardedVideoAd_)
        return signs_.showNotice("noAdvert");
    // The wish is noted before load() is called, so that the Loaded event finds it and shows the
    // video. A video that is already loaded needs no wish.
    IWantToSeeVideoNow_ = !rewardedVideoAd_->loaded();
    if (IWantToSeeVideoNow_)
        rewardedVideoAd_->load();
    else
        rewardedVideoAd_->show();
    videoAwaited(true);
}

void Adverts::onRewardedVideo(AdvertEvent event) {
    switch (event) {
    case AdvertEvent::Loaded:
        // Videos are also loaded ahead of time, and those stay unshown until asked for. Clearing
        // the wish here keeps the next background load from opening by itself.
        if (std::exchange(IWantToSeeVideoNow_, false))
            rewardedVideoAd_->show();
        return;
    case AdvertEvent::LoadFailed:
    case AdvertEvent::ShowFailed:
        // A failed background load passes without a notice, but a failed show is always reported,
        // because a video is shown only at the player's request.
        if (IWantToSeeVideoNow_ || event == AdvertEvent::ShowFailed)
            signs_.showNotice("noAdvert");
        return videoAwaited(false);
    case AdvertEvent::Shown:
        videoAwaited(false);
        videoOpened();
        analytics_.logRewardVideoSuccessEvent();
        return setShowing(true);
    // Neither Shown nor Dismissed grants anything; the reward hangs on this event alone.
    case AdvertEvent::Rewarded:
        return videoRewarded();
    case AdvertEvent::Dismissed:
        videoAwaited(false);
        setShowing(false);
        return rewardedVideoAd_->load();
    }
}

void Adverts::onConnection(bool reachable) {
    // Only a change from down to up counts. Reports of false, true, true load at most once, at the
    // first true, and a first report of true loads nothing because InitAdverts has already asked.
    const bool wasDown = std::exchange(isNetworkFailed_, !reachable);
    if (reachable && wasDown && interstitial_ && !interstitial_->loaded())
        LoadInterstitials();
}

} // namespace shell

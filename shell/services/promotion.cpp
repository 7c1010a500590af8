// When the promotion shows, and what the player's answers change.
#include "shell/services/promotion.h"

namespace shell {

using platform::Clip;
using platform::Result;

namespace {

// Fetches a document that describes one offer, works out from the saved record whether its panel
// is due, then downloads the art and perhaps shows the panel. Control runs from request through
// processDocument and loadPackage to NewgameComplete, with each download answering later through a
// callback. offer_ is filled before the package is asked for, and art_ before a panel or icon can
// be made from it. The player's answers go into the record, where panelDue reads them on a later
// request.
const std::string packageName = "newGamepromotionsize3new";
constexpr std::size_t largestPromotion = 16 << 20;
constexpr int levelsBeforePromoting = 3, mostReminders = 3, titlesBetweenReminders = 4;

} // namespace

Promotion::Promotion(Core& core, const HandOver& handOver, Links& links, RemoteConfig& remoteConfig,
                     Analytics& analytics)
    : core_(core), handOver_(handOver), links_(links), remoteConfig_(remoteConfig), analytics_(analytics),
      scope_(core.host.stage) {
    // The download runs beside the start-up chain, so its answer may come on a later frame than
    // this one.
    core.timeline.onEnter(Frame::Preloader, [this] { request(Moment::StartUp); });
}

std::string Promotion::folder() const {
    // The path is appended as it stands, so whichever setting is used must end with its own slash.
    const std::string own = core_.host.settings.text("promotionUrl");
    return (own.empty() ? core_.host.settings.text("srcUrl") : own) + "externaloffers/multipleoffers/";
}

void Promotion::request(Moment moment) {
    // The query keeps caches from answering.
    const std::string address =
        folder() + "newGamePromotion.xml?" + std::to_string(long(core_.host.stage.now()));
    documentRequest_ = core_.host.http.get(address, [this, moment](const Result<std::string>& body) {
        // A failed download is parsed as empty text; without a document the request ends silently.
        if (const auto document = platform::parseXml(body.valueOr("")))
            processDocument(*document, moment);
    });
}

void Promotion::processDocument(const platform::XmlElement& document, Moment moment) {
    const auto id = [&](std::string_view child) { return document.child(child).attribute("id"); };
    if (id("NewGameLaunch") != "YES" || id("PromoID") == core_.host.settings.text("MyAirID"))
        return;
    offer_ = {.link = id("NewGamelink"), .changeId = id("ChangeId"), .name = id("NewGameName")};
    // From three levels on, the package loads even when no panel is due, because iconmc() draws
    // from it. Below that, only start-up loads it, for the icon alone, and panelDue is not called,
    // so the record stays untouched.
    if (core_.record.LearderValue() >= levelsBeforePromoting)
        loadPackage(panelDue(moment));
    else if (moment == Moment::StartUp)
        loadPackage(false);
}

bool Promotion::panelDue(Moment moment) {
    StateRecord& record = core_.record;
    // A higher change id makes the answers to the earlier offer void. The new id is stored only in
    // NewgameComplete, so until a package with a panel has arrived this clearing can happen again.
    if (record.ChangeIdNewCheck() < offer_.changeId) {
        for (FlagKey* answer : {&record.dont_showN, &record.remindLater, &record.get_now})
            answer->put(false);
        record.remind_me.put(0);
    }
    // Counts 0, 1 and 2 give start-up; from 3 on the panel is due only when a level is quit.
    const Moment right = record.remind_me() < mostReminders ? Moment::StartUp : Moment::LevelQuit;
    if (record.dont_showN() || moment != right)
        return false;
    // If the panel was postponed in session 5, sessions up to 8 are refused, since 8 < 5 + 4, and
    // session 9 is let through.
    if (record.remindLater() && record.SessionNumber() < record.SessionCheckFull() + titlesBetweenReminders)
        return false;
    // Cleared before the download starts, so if that fails, the wait does not hold back the next
    // request.
    record.remindLater.put(false);
    return true;
}

void Promotion::loadPackage(bool withPanel) {
    const auto arrived = [this, withPanel](const Result<std::string>& body) {
        try {
            // The package is opened before art_ is replaced, so one that fails to open leaves the
            // earlier art in place.
            auto package = signedPackage(core_.host, packageName, body)();
            art_.emplace(core_.host.stage, &core_.library).add(std::move(package));
        } catch (const platform::PackageError&) {
            return; // A promotion is not worth a message.
        }
        remoteConfig_.newGameIconLoaded();
        // A package without the panel's clip can still supply the icon.
        if (withPanel && art_->has("NewGameMC"))
            NewgameComplete();
    };
    packageRequest_ =
        core_.host.http.get(folder() + packageName + ".zip?", arrived, {.maxBytes = largestPromotion});
}

Clip Promotion::iconmc() const {
    return art_ && art_->has("newgame") ? art_->create("newgame", "iconmc") : Clip();
}

void Promotion::NewgameComplete() {
    // Stored before the frame is checked, so the offer counts as known even if the panel is held
    // back below.
    core_.record.ChangeIdNewCheck.put(offer_.changeId);
    // Read now rather than at the request, because the player may have moved on during the
    // download.
    const Frame frame = core_.timeline.frame();
    if (frame == Frame::GamePage || handOver_.level())
        return;
    showPanel();
    if (frame == Frame::Title)
        remoteConfig_.showBadge(core_.clip("exm"));
}

void Promotion::showPanel() {
    // Takes away a panel left from an earlier showing, so that two never lie on top of each other.
    NewGameMC_.removeFromParent();
    NewGameMC_ = art_->create("NewGameMC", "NewGameMC");
    core_.clip("NG").addChild(NewGameMC_);
    const Clip entrance = NewGameMC_["newReleaseButton_mc"];
    scope_.onClick(entrance["newReleaseButton"], [this] { newgamenavigate(); });
    scope_.onClick(NewGameMC_["dont_mc"], [this] { dontmcFun(); });
    // Both buttons stay hidden until the entrance reaches its last frame, and then one appears:
    // remind_mc for counts 0 to 2, close_mc from 3 on. Either one postpones the panel through
    // remindFun.
    for (const char* name : {"remind_mc", "close_mc"}) {
        NewGameMC_[name].hide();
        scope_.onClick(NewGameMC_[name], [this] { remindFun(); });
    }
    scope_.onFrame(entrance, entrance.totalFrames(), [this] {
        NewGameMC_["newReleaseButton_mc"].stop();
        NewGameMC_[core_.record.remind_me() < mostReminders ? "remind_mc" : "close_mc"].show();
    });
    entrance.gotoAndPlay(2);
}

void Promotion::newgamenavigate() {
    openStorePage();
    // Going to the store also ends the showings, until a higher change id clears the flag.
    core_.record.dont_showN.put(true);
    core_.record.get_now.put(true);
    NewGameMC_.removeFromParent();
    analytics_.logMoreGameTitlePage(offer_.name + " exit");
}

void Promotion::remindFun() {
    // The session number is what panelDue measures the wait from, and the count decides the
    // moment: the third postponement makes it 3 and moves the panel to level exits.
    core_.record.SessionCheckFull.put(core_.record.SessionNumber());
    core_.record.remindLater.put(true);
    core_.record.remind_me.add(1);
    NewGameMC_.removeFromParent();
    glitterFun();
    analytics_.logMoreGameTitlePage("remind_later exit");
}

void Promotion::dontmcFun() {
    core_.record.dont_showN.put(true);
    NewGameMC_.removeFromParent();
    glitterFun();
    analytics_.logMoreGameTitlePage("dont_show");
}

void Promotion::glitterFun() {
    const Clip holder = core_.clip("GL"), glitter = core_.library.create("glitter", "glitter_mc");
    // Clears a glitter that is still running, so the holder carries one at a time.
    holder.removeAddedChildren();
    holder.addChild(glitter);
    scope_.onFrame(glitter["mc"], "a2", [holder] {
        holder["glitter_mc.mc"].stop();
        holder.removeAddedChildren();
    });
    glitter["mc"].gotoAndPlay(2);
}

} // namespace shell

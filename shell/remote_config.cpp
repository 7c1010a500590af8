// Fetching the remote configuration, and the update panel that it may bring up.
#include "shell/remote_config.h"

#include "shell/version.h"

namespace shell {

namespace {

// Fetches one XML document and keeps what it says about versions, a new game and level counts. The
// request goes out on entering Maintitle, and processXML fills the fields and the record when the
// answer comes. Comparing versions then decides between the update panel and the reward for having
// updated. The public questions are answered from the fields and the record, without another
// request.
int wholeNumber(const std::string& text, int fallback) {
    // Text that is no number becomes -1 and so gives the fallback, as does a number of
    // Range().most or above. A fraction is cut: 7.9 gives 7.
    const double number = platform::SaveValue(text).toReal(-1);
    return number >= 0 && number < Range().most ? int(number) : fallback;
}

/// Such as "Game7" and "SGame50", which say that a level is complete.
bool isLevelKey(std::string_view key) {
    // At most one S is dropped: SGame50 is compared as Game50, while SSGame50 matches no level.
    if (key.starts_with('S'))
        key.remove_prefix(1);
    for (int level = 1; level <= totalLevels; ++level)
        if (key == levelKey(level))
            return true;
    return false;
}

} // namespace

RemoteConfig::RemoteConfig(Core& core) : core_(core), scope_(core.host.stage) {
    core.timeline.onEnter(Frame::Maintitle, [this] { request(); });
    // A quick answer comes during the title animation, too early for the reward.
    core.timeline.onEnter(Frame::Title, [this] { offerUpdateReward(); });
    core.timeline.onLeave(Frame::Title, [this] { core_.timeline.root().find("rewardPanel").hide(); });
}

void RemoteConfig::request() {
    // The query keeps caches from answering.
    const std::string address =
        core_.host.settings.text("srcUrl") + "tamsivorn.xml?" + std::to_string(long(core_.host.stage.now()));
    request_ = core_.host.http.get(address, [this](const platform::Result<std::string>& body) {
        // A failed request is treated as empty text, and processXML runs only for a document that
        // parses.
        if (const auto document = platform::parseXml(body.valueOr("")))
            processXML(*document);
    });
}

void RemoteConfig::processXML(const platform::XmlElement& document) {
    const auto id = [&](std::string_view child) { return document.child(child).attribute("id"); };
    version1_ = id("brackenmoorv7");
    newvar_ = document.child("NewGame").attribute("var1");
    // It becomes a key of the record.
    if (isLevelKey(newvar_) || newvar_.size() > longestText)
        newvar_.clear();
    newgameavailable_ = document.child("NewGame").attribute("available") == "YES";

    StateRecord& record = core_.record;
    record.upcoming1.put(wholeNumber(document.child("Categorycount").attribute("id1"), 0));
    // Cannot overflow, because wholeNumber stays below Range().most. An answer of 4 gives 4 and 5.
    record.upcoming2.put(record.upcoming1() + 1);
    record.cate2.put(id("cate2"));
    record.cate3.put(id("cate3"));
    // The fallback is the present total, so an unreadable count changes nothing.
    record.swftotal.put(wholeNumber(id("swfcount"), record.swftotal()));

    if (updateAvailable() && id("UpdatePanel") == "YES")
        offerUpdate();
    // When the answer comes during the title, the listener for entering it has already run, so the
    // offer is made here.
    if (core_.timeline.frame() == Frame::Title)
        offerUpdateReward();
}

void RemoteConfig::offerUpdate() {
    const platform::Clip panel = core_.clip("updatePanel");
    panel.show();
    core_.closeOnPress(scope_, panel["closeBtn"], panel);
    scope_.onPress(panel["goStoreBtn"], [this] {
        core_.sounds.ClickSound();
        core_.host.system.openLink(core_.host.settings.text("storePage"));
    });
    // Set as soon as the panel shows, whether or not the store is opened, and written at once,
    // because the reward is due in a later run, after the update.
    core_.record.IsUpdateClicked.put(true);
    core_.record.MainStorage();
}

void RemoteConfig::offerUpdateReward() {
    // The running version must equal the announced one exactly, so the flag alone earns nothing
    // before the update.
    if (core_.record.IsUpdateClicked() && version1_ == platform::applicationVersion)
        core_.clip("rewardPanel").show();
}

bool RemoteConfig::updateAvailable() const {
    return isOlderVersion(platform::applicationVersion, version1_);
}

bool RemoteConfig::newGameUnseen() const {
    return newGameAnnounced() && !seenThisRun_ && !core_.record.completed.marked(newvar_) &&
           !core_.record.get_now();
}

void RemoteConfig::markNewGameSeen() {
    // For a game without a usable key this flag is all that ends the mark, and it lasts for this
    // run. Otherwise the completion map keeps it for later runs.
    seenThisRun_ = true;
    if (newvar_.empty())
        return;
    core_.record.completed.mark(newvar_);
    core_.record.completed.put();
}

void RemoteConfig::showBadge(const platform::Clip& exm) const {
    const bool news = updateAvailable() || newGameUnseen();
    exm.setVisible(news);
    if (!news)
        exm.gotoAndStop(1);
}

} // namespace shell

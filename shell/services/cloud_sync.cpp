// Loading the cloud copy, comparing it with the record, and replacing one with the other.
#include "shell/services/cloud_sync.h"

#include "platform/storage/json.h"

namespace shell {

using platform::Result;
using platform::SavedGame;
using platform::SaveValue;

namespace {

// Loads the first saved game, weighs its completed levels against the local record, and then
// uploads the record, restores the copy or lets the player choose. The Path given at the start
// travels through every callback and decides between these outcomes. Sign-in and automatic saves
// first wait for the network, while a manual request goes straight to the service. Ending a load
// through finish matters, because that is what lets the next automatic save begin.
constexpr const char *savedGameName = "tamsivornSaveFile", *savedGameDescription = "Saved game of 1000";
constexpr double reachabilityLimitMs = 3000, beforeSecondSaveMs = 200;

/// A copy without a count has completed nothing. One whose count is no number cannot be weighed at all.
std::optional<double> levelsIn(const SaveValue& copy) {
    const SaveValue count = copy["LearderValue"];
    if (!count.present())
        return 0;
    // Text is accepted because Account stores the count as text. "12" gives 12 and a missing count
    // gives 0, while "-3" falls below zero and gives no value.
    const double levels = count.isNumber() || count.isText() ? count.toReal(-1) : -1;
    return levels >= 0 ? std::optional(levels) : std::nullopt;
}

SyncPopUps::Progress progressIn(const SaveValue& copy) {
    return {copy["LearderValue"].toInt(), copy["TotalHintCount"].toInt()};
}

} // namespace

CloudSync::Watch::Watch(platform::Host& host)
    : monitor(host.stage, host.http, host.settings.text("probeAddress")) {}

CloudSync::CloudSync(Core& core, HandOver& handOver, Account& account, StatusSigns& signs)
    : core_(core), handOver_(handOver), account_(account), signs_(signs), scope_(core.host.stage),
      popUps_(core), saveWatch_(core.host), signInWatch_(core.host) {
    // Sign-in and saving have separate watches, since whenReachable drops a request whose watch is
    // already running. With a shared one, a save could swallow the sign-in check.
    account.cloudCheckDue.listen(
        [this] { whenReachable(signInWatch_, [this] { LoadSavedGames(Path::SignIn); }); });
    core.events.levelCompleted.listen([this](int, int) { CheckNetBeforeSave(); });
    for (Signal<>* event : {&core.events.levelLeft, &core.events.languageConfirmed, &core.events.coinsEarned})
        event->listen([this] { CheckNetBeforeSave(); });
}

// Runs the action once, at the first report that the network is reachable. Unreachable reports are
// ignored until the limit of 3000 ms stops the monitor, and the action is then dropped without a
// message.
void CloudSync::whenReachable(Watch& watch, platform::Action action) {
    if (watch.monitor.running())
        return;
    watch.limit = scope_.after(reachabilityLimitMs, [&watch] { watch.monitor.stop(); });
    watch.monitor.start([&watch, action = std::move(action)](bool reachable) {
        if (!reachable)
            return;
        // The limit is cancelled so that it cannot stop a later watch that reuses this monitor.
        watch.limit.cancel();
        watch.monitor.stop();
        action();
    });
}

void CloudSync::CheckNetBeforeSave() {
    if (account_.signedIn())
        whenReachable(saveWatch_, [this] { AutoSave(); });
}

void CloudSync::AutoSave() {
    // The sign-in is checked again because it may have ended during the wait for the network. It
    // must come before the exchange: the other way round, a signed-out call would leave the flag
    // set and block later saves.
    if (!account_.signedIn() || std::exchange(LoadAndSave_, true))
        return;
    signs_.CheckTimeToSave();
    LoadSavedGames(Path::Save);
}

void CloudSync::CheckSnapShots() {
    sync_var_ = false;
    if (account_.signedIn()) {
        // Lets an automatic save start again even if an earlier one has not reported back.
        LoadAndSave_ = false;
        LoadSavedGames(Path::Manual);
        popUps_.ShowRetrievePop();
    } else if (account_.service().supported()) {
        account_.showLoginPopUp();
    } else {
        fail(Path::Manual);
    }
}

void CloudSync::LoadSavedGames(Path path) {
    account_.service().listSavedGames([this, path](const Result<std::vector<SavedGame>>& games) {
        if (!games)
            return fail(path);
        // Only a list that arrived empty leads to a new saved game. A failed listing ends the
        // load, so a network fault does not create a second copy.
        if (games->empty())
            return CreateSaveGame(path);
        account_.service().openSavedGame(games->front(), [this, path](const Result<SavedGame>& game) {
            game ? compare(path, *game) : fail(path);
        });
    });
}

void CloudSync::CreateSaveGame(Path path) {
    account_.service().createSavedGame(savedGameName, [this, path](Result<SavedGame> created) {
        if (!created)
            return fail(path);
        SavedGame game = *std::move(created);
        game.content = platform::toJson(core_.record.sharedobj3());
        // The result of this first write is ignored. The one made 200 ms later serialises the
        // record afresh, and its result decides how the load ends.
        account_.service().save(game, [](const Result<>&) {});
        scope_.after(beforeSecondSaveMs, [this, path, game] { UpdateSavedGames(path, game); });
    });
}

void CloudSync::compare(Path path, const SavedGame& game) {
    // Content that cannot be parsed becomes an empty value and goes through the same isRecord test
    // as the rest.
    const SaveValue copy = platform::parseJson(game.content).valueOr({});
    if (!StateRecord::isRecord(copy))
        return replaceDamaged(path, game);
    // The record on the disk was lost, so this copy is all that is left of the player's progress.
    if (core_.record.lostAtStart() && path != Path::Manual) {
        finish(path);
        return restore(copy);
    }
    const std::optional<double> levels = levelsIn(copy);
    // An automatic load leaves a copy it cannot weigh untouched, neither restored nor overwritten.
    if (!levels && path != Path::Manual)
        return finish(path);
    // An empty optional compares less than any number, so an unreadable count is never ahead. With
    // 12 levels here, a copy with 12 is overwritten, while one with 13 is restored at sign-in or
    // offered during a save.
    const bool ahead = levels > core_.record.LearderValue();
    if (!ahead && path != Path::Manual)
        return UpdateSavedGames(path, game);
    finish(path);
    if (path == Path::SignIn)
        restore(copy);
    else if (!std::exchange(sync_var_, true) || path == Path::Manual)
        offerChoice(path, game, copy);
}

// A new copy is created only once the damaged one has been set aside; if that fails, the load ends
// there.
void CloudSync::replaceDamaged(Path path, const SavedGame& game) {
    account_.service().setAside(
        game, [this, path](const Result<>& kept) { kept ? CreateSaveGame(path) : fail(path); });
}

// The callbacks hold their own copy and game because the player answers after compare has
// returned. Keeping the local side uploads the record as it stands at that moment, not as it was
// when the counts were shown.
void CloudSync::offerChoice(Path path, const SavedGame& game, const SaveValue& copy) {
    popUps_.ShowSyncPop({
        .kind = path == Path::Manual ? SyncPopUps::Kind::Requested : SyncPopUps::Kind::CloudAhead,
        .cloud = progressIn(copy),
        .local = {core_.record.LearderValue(), core_.record.TotalHintCount()},
        .takeCloud =
            [this, copy] {
                restore(copy);
                signs_.ShowNotiPop();
            },
        .keepLocal = [this, path, game] { UpdateSavedGames(path, game); },
    });
}

void CloudSync::UpdateSavedGames(Path path, SavedGame game) {
    signs_.CheckTimeToSave();
    game.description = savedGameDescription;
    game.content = platform::toJson(core_.record.sharedobj3());
    account_.service().save(game, [this, path](const Result<>& saved) { saved ? finish(path) : fail(path); });
}

void CloudSync::restore(const SaveValue& copy) {
    // An open choice was drawn up against the record that is about to be replaced.
    popUps_.withdrawChoice();
    StateRecord& record = core_.record;
    // These two describe the level in hand, which stays as it is.
    const int level = record.ssst();
    const bool skipped = record.levelComplete(), music = record.bgsoundon();
    record.replace(copy.clone(), true);
    record.ssst.put(level);
    record.levelComplete.put(skipped);
    // Runs after the level's own values are put back, as does the signal, so listeners see the
    // finished record. Without an attached level, the walk number is 0.
    core_.groups.restoreFromRecord(handOver_.level() ? handOver_.walkNO() : 0, handOver_.save());
    core_.events.recordRestored();
    record.MainStorage();

    // The sound is touched only if the music setting changed; otherwise what is playing goes on.
    if (record.bgsoundon() == music)
        return;
    if (auto* attached = handOver_.level()) {
        core_.sounds.stopAll();
        attached->gamesound();
    } else {
        core_.sounds.gamesound1();
    }
}

void CloudSync::fail(Path path) {
    finish(path);
    if (path == Path::Manual)
        signs_.showNotice("cloudUnavailable");
}

void CloudSync::finish(Path path) {
    signs_.CheckTimeToSaveEnd();
    // Loads may overlap, so only the save path clears the flag. A sign-in load that ends during a
    // save must not let a second save start.
    if (path == Path::Save)
        LoadAndSave_ = false;
    if (path == Path::Manual)
        popUps_.hideRetrievePop();
}

} // namespace shell

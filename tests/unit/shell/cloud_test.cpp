// Two installs that share one cloud folder, and a cloud that fails.
#include "platform/package/zip.h"
#include "tests/support/asset_server.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/test_data.h"
#include "tools/play/player.h"

#include <fmt/core.h>
#include <regex>

namespace shell {
namespace {

using namespace platform;
using namespace support;

// Drives installs of the game by script against a folder that plays the cloud, then checks the
// local record, the panels and the cloud copy. An Install owns a save folder, a cloud folder and a
// player; playElsewhere lets a second install leave its copy in the same cloud folder, and
// reaching the title, completing a level or loading by hand then sets off the sync. LearderValue
// decides between the two sides: the local record has 2, so a copy with 12 is ahead and one with 1
// or 2 is not. FaultyServices can take the place of the game's services to fail or delay a
// request.
constexpr const char* savedGameFile = "tamsivornSaveFile.save";
// The amounts differ so that the coins found in a record or a copy tell which install wrote it.
constexpr int localCoins = 11, otherCoins = 77;

/// Fails one kind of request, for as long as it is told to.
struct FaultyServices final : LocalGameServices {
    using LocalGameServices::LocalGameServices;

    // The request still reaches the base class; what changes is the answer that comes back.
    void listSavedGames(Answer<std::vector<SavedGame>> answer) override {
        LocalGameServices::listSavedGames(failingIf("list", answer));
    }
    void createSavedGame(const std::string& name, Answer<SavedGame> answer) override {
        LocalGameServices::createSavedGame(name, failingIf("create", answer));
    }
    // Under "slow" the request is not made yet. It is kept in late with copies of the game and the
    // answer, because the parameters are gone by the time a test calls it. A second open under
    // "slow" would replace the first.
    void openSavedGame(const SavedGame& game, Answer<SavedGame> answer) override {
        if (fault == "slow")
            late = [=, this] { LocalGameServices::openSavedGame(game, answer); };
        else
            LocalGameServices::openSavedGame(game, failingIf("open", answer));
    }
    // The fault is looked up when the request is made, not when it is answered, so clearing it
    // later does not rescue a request under way. An empty fault matches no request and lets the
    // answer through untouched.
    template <class Value> Answer<Value> failingIf(const char* request, Answer<Value> answer) const {
        return fault != request ? answer : [answer](const Result<Value>&) { answer(Failure{"on purpose"}); };
    }

    std::string fault;
    // Empty until an open has been requested under "slow", so a test has to get that far before
    // calling it.
    Action late;
};

/// An install that has completed two levels, one of them the test level.
struct Install {
    // The members are complete here, and the cloud folder is set before the first script runs.
    // LearderValue has to agree with the two entries in completed.
    Install() {
        player.settings().set("cloudFolder=" + cloud.path());
        play(
            fmt::format("seed LearderValue = 2\nseed TotalHintCount = {}\nseed lastEntryNo = 5", localCoins));
        // Kept out of fmt::format, which would take these braces for fields.
        play(R"(seed completed = {"Game1": true, "Game5": true})");
        play("seed ULrateusstar = true");
    }

    void play(const std::string& script) { player.run(script); }
    void reachTitle() { play("until shell at \"Title\"\nwait 600"); }
    void enterLevel() { play("tap start_mc\nuntil gameMc at \"main1\"\nwait 600"); }
    // Ends the level without playing it. Level 5 is already in completed, so the local count stays
    // at 2 and the comparison with the cloud copy is not shifted.
    void completeLevel() {
        player.game().level()->finish();
        play("wait 600");
    }
    void loadManually() { play("tap setting_mc1\ntap settingPanels.LoadcloudSave\nwait 600"); }

    // The host owns the new object, so the reference is good only while the host keeps it. Tests
    // call this before the title, so that signing in goes through it as well.
    FaultyServices& useFaultyServices() {
        play::Game& game = player.game();
        game.host.gameServices =
            std::make_unique<FaultyServices>(game.stage, game.storage, player.settings());
        return static_cast<FaultyServices&>(*game.host.gameServices);
    }

    bool indicatorInSight() { return player.game().stage.root()["shell.saveMc"].x() > 0; }
    Storage account() const { return cloud.storage().subfolder("Player 1"); }
    // Dereferences the read, so there has to be a copy; where it may be missing, tests use valueOr
    // or exists.
    int cloudCoins() const { return json(*account().read(savedGameFile))["TotalHintCount"].toInt(); }

    /// Another install, with its own storage folder, makes the cloud copy.
    void playElsewhere(int levels, const std::string& seeds = "") {
        // Otherwise the other install would meet the old copy at its own sign-in and might restore
        // that instead of uploading its seeds.
        account().remove(savedGameFile);
        // Declared before the player that uses it, so it is destroyed after it. Once the call
        // ends, the cloud copy is what remains of the other install.
        const TemporaryFolder otherFolder;
        play::Player other(otherFolder.storage());
        other.settings().set("cloudFolder=" + cloud.path());
        other.run(
            fmt::format("seed LearderValue = {}\nseed TotalHintCount = {}\n{}", levels, otherCoins, seeds));
        other.run("until shell at \"Title\"\nwait 600");
    }

    TemporaryFolder folder, cloud;
    // Built on folder, and followed by the server, which needs the player's settings; the order of
    // these members matters.
    play::Player player{folder.storage()};
    AssetServer server{player.settings()};
};

struct Cloud : testing::Test, Install {};
/// By the number of levels in the cloud copy.
struct SyncTable : testing::TestWithParam<int>, Install {
    // A tie is not ahead: with 2 on both sides the local record is uploaded.
    bool ahead() const { return GetParam() > 2; }
};
// 12 is above 2 as a number, but "12" sorts before "2" as text, so comparing strings would fail
// the last case.
INSTANTIATE_TEST_SUITE_P(BehindLevelAndAhead, SyncTable, testing::Values(1, 2, 12));

TEST_P(SyncTable, SigningInRestoresOrUploadsSilently) {
    playElsewhere(GetParam(), "seed lastEntryNo = 3");
    reachTitle();
    // One number serves for both sides: a restore leaves 77 in the record and the cloud, an upload
    // leaves 11 in both.
    const int coins = ahead() ? otherCoins : localCoins;
    play(fmt::format(
        "expect SYNC_POP hidden\nexpect record.TotalHintCount = {0}\nexpect txtCoins text \"{0}\"", coins));
    play(fmt::format("expect vTxt2 text \"{}\"", ahead() ? 3 : 5));
    EXPECT_EQ(cloudCoins(), coins);
    EXPECT_EQ(*account().read("tamsivornSaveFile.about"), "Saved game of 1000");
}

TEST_P(SyncTable, SavingUploadsOrAsksOnce) {
    enterLevel();
    // Put there after the level has begun, so it is the save, not the sign-in, that meets this
    // copy.
    playElsewhere(GetParam());
    completeLevel();
    if (ahead()) {
        play("expect cloud_alert at 2\nexpect lvl_count text \"12\"\nexpect lvl_count_local text \"2\"");
        // Going home saves again, yet the dismissed panel must not return and the copy that is
        // ahead must survive.
        play("tap SYNC_POP.btnClose\ntap Home_btn\nwait 600");
    }
    play("expect SYNC_POP hidden\nexpect record.TotalHintCount = 11");
    EXPECT_EQ(cloudCoins(), ahead() ? otherCoins : localCoins);
}

TEST_P(SyncTable, AManualLoadAlwaysAsks) {
    reachTitle();
    playElsewhere(GetParam());
    loadManually();
    play("expect RT_POP hidden\nexpect cloud_alert at 1\nexpect coin_count text \"77\"");
    // Answering no leads back to the choice between the two sides. Confirming the local side then
    // also overwrites the copy, even one that counts 12 levels.
    play("tap SYNC_POP.LoadcloudSave\nexpect sure_txt at 2\ntap alert.no");
    play("tap LoadlocalSave\nexpect sure_txt at 1\ntap alert.yes\nexpect record.TotalHintCount = 11");
    EXPECT_EQ(cloudCoins(), localCoins);

    // The copy now holds 11 coins, so it has to be made anew. The mute button shows that a
    // restored setting takes effect at once.
    playElsewhere(GetParam(), "seed bgsoundon = false");
    loadManually();
    play("tap SYNC_POP.LoadcloudSave\ntap alert.yes\nexpect record.TotalHintCount = 77\nexpect btnMute at 2");
}

TEST_F(Cloud, ARestoreKeepsTheLevelInHandAndWritesTheOthersAtOnce) {
    enterLevel();
    playElsewhere(3, R"(seed ssst = 2
                        seed Object1to10 = {"Game2": {"timeCount": 222}, "Game5": {"timeCount": 555}})");
    // Marks the running level's save, to tell it from the copy's Game5, which has a timeCount of
    // 555 and no mine.
    player.game().shell->levelSave().set("mine", 1);
    // Watching the advert leads to the panel, as 3 is above 2. Coins and Game2 then come from the
    // copy, while ssst stays 5 and Game5 keeps its mark because that level is being played. The
    // restart shows that Game2 reached the disk.
    play(R"(tap mcGamePlayUI.store
            tap mcEarnCoins.mcWatchVideo
            tap SYNC_POP.LoadcloudSave
            tap alert.yes
            expect record.TotalHintCount = 77
            expect record.ssst = 5
            expect group.Game2.timeCount = 222
            expect group.Game5.mine = 1
            background
            restart
            expect group.Game2 = {"timeCount": 222})");
}

TEST_F(Cloud, NoFailureOutlastsItsLoad) {
    FaultyServices& services = useFaultyServices();
    reachTitle();
    const std::string good = R"({"tcoin": 40, "TotalHintCount": 77})";
    // The create case starts without a copy, the other two with one that must come through
    // unchanged.
    const std::pair<std::string, std::string> failures[] = {{"list", good}, {"open", good}, {"create", ""}};
    for (const auto& [fault, content] : failures) {
        SCOPED_TRACE(fault);
        services.fault = fault;
        content.empty() ? account().remove(savedGameFile) : account().replace(savedGameFile, content);
        loadManually();
        play("expect RT_POP hidden\nexpect SYNC_POP hidden");
        enterLevel();
        completeLevel();
        play("wait 1500");
        EXPECT_FALSE(indicatorInSight());
        EXPECT_EQ(account().read(savedGameFile).valueOr(""), content);

        // The copy has no count, which reads as 0 whatever was read before.
        services.fault = "";
        account().replace(savedGameFile, good);
        // Going home sets off another save. A count of 0 is behind 2, so the copy is overwritten,
        // provided the failed load no longer holds the save back.
        play("tap Home_btn\nwait 600\nexpect record.TotalHintCount = 11");
        EXPECT_EQ(cloudCoins(), localCoins);
        play("tap L5\nuntil gameMc at \"main1\"\nback\ntap exit_btn\nwait 600");
    }
}

TEST_F(Cloud, ACopyThatIsNoRecordIsKeptAsideAndSavingGoesOn) {
    // Broken JSON, JSON that is no object, and an object without tcoin. The third counts 9 levels,
    // more than the local 2, and still must not be restored. The copies set aside earlier stay, so
    // the endings count up.
    const std::pair<std::string, std::string> copies[] = {
        {"{broken", ".damaged"}, {"[1]", ".damaged2"}, {R"({"LearderValue": 9})", ".damaged3"}};
    for (const auto& [content, ending] : copies) {
        account().replace(savedGameFile, content);
        reachTitle();
        play("expect record.LearderValue = \"2\"\nrestart");
        EXPECT_EQ(account().read(savedGameFile + ending).valueOr(""), content);
        EXPECT_EQ(cloudCoins(), localCoins);
    }
}

TEST_F(Cloud, ALostRecordIsRestoredFromTheCopyWhateverItsCount) {
    // With 0 levels against 2 this copy would lose a normal comparison, so 77 coins in the record
    // mean that the comparison was passed over.
    playElsewhere(0, "seed lastEntryNo = 3");
    std::string flipped = *folder.storage().read("tamsivorn.conf");
    // Flips one bit in the last letter of the key: n (0x6E) becomes o (0x6F). The length stays the
    // same and the text still looks like a record.
    flipped[flipped.find("tcoin") + 4] ^= 1;
    const std::pair<std::string, const char*> records[] = {
        {"torn", ".damaged"}, {flipped, ".damaged2"}, {"", ".damaged3"}};
    for (bool started = false; const auto& [damaged, aside] : records) {
        folder.storage().replace("tamsivorn.conf", damaged);
        // In the first round exchange returns false and the script is empty, as the player has not
        // been started; later rounds need the restart to read the damaged file.
        play(std::exchange(started, true) ? "restart" : "");
        reachTitle();
        play("expect record.TotalHintCount = 77\nexpect txtCoins text \"77\"\nexpect vTxt2 text \"3\"");
        EXPECT_EQ(cloudCoins(), otherCoins);
        EXPECT_EQ(folder.storage().read(std::string("tamsivorn.conf") + aside).valueOr(""), damaged);
    }
}

TEST_F(Cloud, ACopyWhoseCountIsNoNumberIsLeftAlone) {
    play("seed LevelOpenedArr = [1, 5]");
    reachTitle();
    // Unlike a missing count, which reads as 0, a count of the wrong type cannot be compared.
    // Neither side is touched then, and no panel asks.
    for (const char* count : {R"("many")", "true", "[12]"}) {
        SCOPED_TRACE(count);
        const std::string copy =
            fmt::format(R"({{"tcoin": 40, "LearderValue": {}, "TotalHintCount": 77}})", count);
        account().replace(savedGameFile, copy);
        play("restart");
        reachTitle();
        EXPECT_EQ(*account().read(savedGameFile), copy);
        play("tap levelbtn\ntap L5\nuntil gameMc at \"main1\"\nwait 600");
        completeLevel();
        play("wait 1500\nexpect SYNC_POP hidden\nexpect record.TotalHintCount = 11");
        EXPECT_EQ(*account().read(savedGameFile), copy);
        EXPECT_FALSE(indicatorInSight());

        // The save path is free again: a copy that is behind is written over at the next save.
        account().replace(savedGameFile, R"({"tcoin": 40, "LearderValue": 1})");
        play("tap Home_btn\nwait 600");
        EXPECT_EQ(cloudCoins(), localCoins);
    }
}

// The indicator is still in sight 600 after the title and gone 1500 later. Tests that expect it to
// be gone therefore wait 1500 first.
TEST_F(Cloud, EvenTheQuickestSaveShowsItsIndicator) {
    reachTitle();
    EXPECT_TRUE(indicatorInSight());
    play("wait 1500\nexpect saveMc.mc stopped");
    EXPECT_FALSE(indicatorInSight());
}

TEST_F(Cloud, OverlappingLoadsKeepTheirOwnPaths) {
    FaultyServices& services = useFaultyServices();
    // Without a copy, signing in would have nothing to open and late would stay empty.
    playElsewhere(1);
    services.fault = "slow";
    reachTitle();
    services.fault = "";
    loadManually();
    play("tap SYNC_POP.btnClose");
    // The sign-in's open is answered after the manual load was closed. It must still act as a
    // sign-in: upload silently, as 1 is behind 2, and not ask as the manual load did.
    services.late();
    play("wait 600\nexpect SYNC_POP hidden");
    EXPECT_EQ(cloudCoins(), localCoins);
}

TEST_F(Cloud, NothingIsSavedWhileTheNetworkIsDown) {
    // Nothing is served at this address yet, which the game takes for a network that is down.
    player.settings().set("probeAddress=" + server.url("probe"));
    enterLevel();
    play("wait 4000");
    EXPECT_FALSE(account().exists(savedGameFile));
    server.serve("probe", {"up"});
    completeLevel();
    play("wait 2000");
    EXPECT_EQ(cloudCoins(), localCoins);
}

TEST_F(Cloud, AnUnusableFolderIsReportedAndSigningInCanBeTriedAgain) {
    cloud.storage().replace("file", "not a folder");
    // A path below a plain file cannot be a folder, so signing in fails until the file is removed;
    // the path itself then stays the same.
    player.settings().set("cloudFolder=" + cloud.path() + "/file");
    reachTitle();
    play("expect notice at \"cloudUnavailable\"\ntap showlead\ntap loginBtn\nexpect loginpopup shown");
    cloud.storage().remove("file");
    play("tap loginBtn\nuntil loginpopup hidden\ntap showlead\nexpect leaderboard shown");
}

TEST_F(Cloud, CertainLevelsInviteAPlayerWhoIsNotSignedIn) {
    Archive level9;
    const auto renumbered = [](const std::string& text) {
        return std::regex_replace(text, std::regex("_5"), "_9");
    };
    // Turns the level 5 package into a level 9 one. Paths are renamed, but of the contents only
    // the manifest's, so other bytes stay as they are. The signature is added last because it has
    // to fit the final bytes.
    for (const auto& [path, bytes] : unzipped(AssetServer::baked()))
        level9[renumbered(path)] = path == "manifest.json" ? renumbered(bytes) : bytes;
    server.serve("VRN_9.zip", {server.withSignature(zipped(level9))});
    server.configure(R"(<swfcount id="9"/>)");
    player.settings().set("accounts=[]");
    play("seed LevelOpenedArr = [1, 5, 9]");
    enterLevel();
    completeLevel();
    // Completing level 5 brings no popup, completing level 9 does. Without an account the login
    // button leaves it open; with one it closes and the save follows.
    play("expect loginpopup hidden\ntap Home_btn\ntap L9\nuntil gameMc at \"main1\"");
    completeLevel();
    play("tap loginBtn\nexpect loginpopup shown");
    player.settings().set(R"(accounts=["Player 1"])");
    play("tap loginBtn\nuntil loginpopup hidden\nwait 600");
    EXPECT_EQ(cloudCoins(), localCoins);
}

TEST(Notifications, AreAskedForOnceAndThenRegisteredOrGivenUp) {
    for (const bool allowed : {true, false}) {
        const TemporaryFolder folder;
        play::Player player(folder.storage());
        player.run(fmt::format("set allowNotifications={}\nuntil shell at \"Maintitle\"\nrestart", allowed));
        player.run("until shell at \"Maintitle\"");
        EXPECT_EQ(*folder.storage().read(LocalPush::fileName), allowed ? "registered" : "denied");
        // A refusal is kept in two places, the file and the record. After permission the flag must
        // not be true.
        EXPECT_EQ(player.holds("record.isNotificationDenied = true"), !allowed);
    }
}

} // namespace
} // namespace shell

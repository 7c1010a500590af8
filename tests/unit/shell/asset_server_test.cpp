// The whole game against a real asset server: downloads, the cache, and the remote configuration.
#include "tests/support/asset_server.h"

#include "shell/saves/record_keys.h"
#include "tests/support/memory_disk.h"
#include "tools/play/player.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

using namespace support;

constexpr const char* levelFile = AssetServer::levelFile;

// The player and the server share one set of settings, and the saves lie on a disk in memory that
// the tests can read, fill beforehand or make fail. The order of the members matters, as each
// needs those above it.
struct WithServer : testing::Test {
    void play(const std::string& script) { player.run(script); }

    MemoryDisk disk;
    platform::Storage storage{"/saves", disk};
    play::Player player{storage};
    AssetServer server{player.settings()};
};

struct Download : WithServer {
    // Level 5 is one that has to be downloaded; level 1 comes with the game.
    void SetUp() override { play("seed lastEntryNo = 5"); }

    void expectLevel() { play("until gameMc at \"main1\"\nexpect LHomebtn hidden"); }
    // A failed download must leave a way out: the message is shown, the loading text is gone and
    // the home button can be tapped.
    void expectFailure() {
        play("until txtInfo1 shown\nexpect loadTxt hidden\nexpect LHomebtn reachable\nexpect gameMc hidden");
    }
    void listVersion(int version) {
        server.serve("LevelVersionCheck.xml", {"<levels><L5>" + std::to_string(version) + "</L5></levels>"});
    }
};

TEST_F(Download, IsCachedUntilTheListNamesANewerVersion) {
    // The downloads are counted from the start of the test. Version 2 is fetched once and then
    // found in the cache, and version 3 causes one more request, hence 1, 1, 2, 2.
    const struct { int listed, downloads; } starts[] = {{2, 1}, {2, 1}, {3, 2}, {3, 2}};
    for (const auto& [listed, downloads] : starts) {
        listVersion(listed);
        play("restart\ntap start_mc");
        expectLevel();
        play("expect record.L5 = " + std::to_string(listed));
        EXPECT_EQ(server.requestsFor(levelFile), downloads);
        // The cached copy keeps its signature, so that it can be checked again when it is next
        // opened.
        EXPECT_EQ(*storage.read(levelFile), server.withSignature());
    }

    // Finishing the level removes its package from the cache.
    play("tap mov1\ntap panell.obj1\nuntil gameMc at \"cong\"");
    EXPECT_FALSE(storage.exists(levelFile));
}

TEST_F(Download, ThatFailsOrIsRefusedIsNotCachedAndCanBeRetried) {
    const std::string good = server.withSignature();
    std::string altered = good;
    // One flipped bit in the middle of the package must be enough for a refusal.
    altered[altered.size() / 2] ^= 1;
    // The last two carry valid signatures: one was made with a key that the game does not accept,
    // the other belongs to a different package, so the signature alone does not decide.
    const std::pair<const char*, Reply> cases[] = {
        {"missing", {.status = 404}},
        {"cut off", {.body = good, .delivery = Delivery::Cut}},
        {"unsigned", {AssetServer::baked()}},
        {"altered", {altered}},
        {"another key", {*platform::signPackage(AssetServer::baked(), platform::makeKeyPair().secretKey)}},
        {"another name", {server.withSignature(AssetServer::baked("packages/DesignPanel.zip"))}}};

    const char* button = "start_mc";
    for (const auto& [what, reply] : cases) {
        SCOPED_TRACE(what);
        server.serve(levelFile, reply);
        // The first round taps start_mc; exchange then leaves refresBtn for all later ones, so
        // each case is a retry of the one before.
        play(std::string("tap ") + std::exchange(button, "refresBtn"));
        expectFailure();
        EXPECT_FALSE(storage.exists(levelFile));
    }
    // Exactly one request for each tap: the game does not retry by itself after a failure.
    EXPECT_EQ(server.requestsFor(levelFile), std::ssize(cases));

    server.serve(levelFile, {good});
    play("tap refresBtn");
    expectLevel();
}

TEST_F(Download, ThatCannotBeWrittenFails) {
    // Waits until the title is up, so that the failing disk meets the download and not the start
    // of the game.
    play("until shell at \"Title\"");
    disk.failFrom(0);
    play("tap start_mc");
    expectFailure();
    // Zero failures in a row switches the disk back to working.
    disk.failFrom(0, 0);
    play("tap refresBtn");
    expectLevel();
}

TEST_F(Download, IsCheckedAgainInTheCacheAndHomeDeletesIt) {
    // An unsigned package is put straight into the cache. The single request counted at the end
    // shows that this copy was refused without asking the server, and that the download came only
    // after Home had removed it.
    storage.replace(levelFile, AssetServer::baked());
    play("tap start_mc");
    expectFailure();
    play("tap LHomebtn\ntap L5");
    expectLevel();
    EXPECT_EQ(server.requestsFor(levelFile), 1);
}

TEST_F(Download, ThatIsBrokenInTheCacheIsFetchedAgainOnRetry) {
    // The first cannot be read as a package at all; the second can, but has no signature.
    for (const std::string& broken : {std::string("not a package"), AssetServer::baked()}) {
        storage.replace(levelFile, broken);
        play("restart\ntap start_mc");
        expectFailure();
        // The failure itself deletes the broken file, which is why the retry goes to the server.
        EXPECT_FALSE(storage.exists(levelFile));
        play("tap refresBtn");
        expectLevel();
    }
    // One request for each of the two retries, and none for the failed starts.
    EXPECT_EQ(server.requestsFor(levelFile), 2);
}

TEST_F(Download, ThatStallsShowsItsProgressAndCanBeLeft) {
    server.serve(levelFile, {.body = server.withSignature(), .delivery = Delivery::Stalled});
    // The bar has to move before the stall, and the warning may appear only after a while.
    play(R"(tap start_mc
            until not LoaderBar3 at 1
            expect weak hidden
            until weak shown
            tap LHomebtn
            until shell at "selectionLevel")");
    // Leaving must also cancel the request, or it would go on behind the level selection.
    EXPECT_FALSE(player.game().http.busy());
}

TEST_F(Download, ThatStopsOrTricklesFailsWithinItsDeadline) {
    // Each pair encloses a deadline: a stalled download fails between 29 and 33 seconds, one that
    // trickles between 58 and 64. The second keeps receiving bytes, so a limit on silence alone
    // would not end it.
    const struct {
        Delivery delivery;
        int stillLoadingMs, failedByMs;
    } cases[] = {{Delivery::Stalled, 29'000, 33'000}, {Delivery::Trickle, 58'000, 64'000}};
    for (const auto& [delivery, stillLoadingMs, failedByMs] : cases) {
        server.serve(levelFile, {.body = server.withSignature(), .delivery = delivery});
        play("restart\ntap start_mc\nwait " + std::to_string(stillLoadingMs));
        play("expect refresBtn hidden\nexpect loadTxt shown");
        play("wait " + std::to_string(failedByMs - stillLoadingMs));
        play("expect refresBtn reachable\nexpect LHomebtn reachable\nexpect txtInfo1 shown");
        EXPECT_FALSE(player.game().http.busy());
    }
}

TEST_F(Download, NeverTakesThePlaceOfAShippedLevel) {
    // Broken bytes under the name of a shipped level are ignored, and the level still starts.
    storage.replace("VRN_1.zip", "not a package");
    play("seed lastEntryNo = 1\ntap start_mc\nuntil gameMc shown");
}

using Remote = WithServer;

TEST_F(Remote, KeepsTheLevelCountUnlessANumberComes) {
    // The order matters: the 12 from the first answer is kept in the record across restarts, and
    // the next three must leave it alone. The 3 stands in an element that is never closed, so it
    // does not count, while 7.9 is cut to 7.
    const std::pair<const char*, int> answers[] = {{R"(<swfcount id="12"/>)", 12},
                                                   {"", 12},
                                                   {R"(<swfcount id="many"/>)", 12},
                                                   {R"(<swfcount id="3">)", 12},
                                                   {R"(<swfcount id="7.9"/>)", 7}};
    for (const auto& [elements, levels] : answers) {
        server.configure(elements);
        play("restart\nuntil shell at \"Title\"\nexpect record.swftotal = " + std::to_string(levels));
    }
}

TEST_F(Remote, TextsThatTheRecordKeepsAreCut) {
    std::string huge;
    while (huge.size() < 450'000)
        huge += "Ã©"; // Two bytes a letter, so that a cut in the middle of one would show.
    // Two oversized texts are sent. Only cate2 is compared directly; the limit on the size of the
    // whole record covers the other as well.
    server.configure(R"(<cate2 id=")" + huge + R"("/><NewGame var1=")" + huge + R"(" available="YES"/>)");
    play("until shell at \"Title\"\ntap newsbtn\nwait 600\nbackground");
    const platform::SaveValue record = play::storedValue(storage, play::recordFile);
    EXPECT_EQ(record["cate2"], huge.substr(0, shell::longestText));
    EXPECT_LT(*storage.size(play::recordFile), 8'000u);
}

TEST_F(Remote, OffersAnUpdateAndThenItsReward) {
    // Version 1.1 counts as newer than the game, so exm is shown, but the NO keeps the panel
    // closed.
    server.configure(R"(<brackenmoorv7 id="1.1"/><UpdatePanel id="NO"/>)");
    play("until shell at \"Title\"\nexpect exm shown\nexpect updatePanel hidden");

    server.configure(R"(<brackenmoorv7 id="1.1"/><UpdatePanel id="YES"/>)");
    play(R"(restart
            tap goStoreBtn
            expect opened "store/tamsivorn"
            expect record.IsUpdateClicked = true
            tap updatePanel.closeBtn
            until start_mc reachable)");

    // With 1.0 there is nothing newer to offer. The tap on the store button, recorded before the
    // restart, now brings the reward.
    server.configure(R"(<brackenmoorv7 id="1.0"/><UpdatePanel id="YES"/>)");
    play("restart\nuntil rewardPanel shown\nexpect updatePanel hidden\nexpect exm hidden");
}

} // namespace
} // namespace shell

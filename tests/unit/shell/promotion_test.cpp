// The new-game promotion and the update reward, from documents on a real server.
#include "tests/support/asset_server.h"
#include "tests/support/temporary_folder.h"
#include "tools/play/player.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace shell {
namespace {

using namespace support;

// Serves the offer document, the configuration and the signed package of a promoted game, then
// checks when its panel and its bar in the news show. SetUp puts a valid offer on the server
// before the game starts; a test changes one part of it and restarts to have it read again. The
// player's answers live in the record, so they have to be written before a restart. The last test
// covers the update panel and its reward.
const std::string offers = "externaloffers/multipleoffers/", packageFile = "newGamepromotionsize3new.zip";

// The defaults make a valid offer, so a test names just the field it wants to differ.
struct Offer {
    std::string changeId = "9", link = "https://example.com/new", promoId = "com.example.other",
                launch = "YES";
};

struct Promoted : testing::Test {
    void SetUp() override {
        offer({});
        announce("newGame1");
        server.serve(offers + packageFile, {server.withSignature(package)});
        play("seed lastEntryNo = 5");
    }

    void play(const std::string& script) { player.run(script); }
    void offer(const Offer& offer) {
        server.serve(offers + "newGamePromotion.xml",
                     {fmt::format(R"(<offer><NewGameLaunch id="{}"/><NewGamelink id="{}"/><ChangeId id="{}"/>
                                     <NewGameName id="tower"/><PromoID id="{}"/></offer>)",
                                  offer.launch, offer.link, offer.changeId, offer.promoId)});
    }
    // The key in var1 is the name under which a followed offer is entered in the record's
    // completed list.
    void announce(const std::string& key) {
        server.configure(R"(<swfcount id="5"/><NewGame available="YES" var1=")" + key + R"("/>)");
    }
    /// Going to the background first writes the answers, which are only put.
    bool showsAfterRestart() {
        play("background\nrestart\nuntil shell at \"Title\"\nwait 500");
        return player.holds("NewGameMC shown");
    }
    // The offer can also show after a level is left, so this waits longer before looking.
    bool showsOnQuittingALevel() {
        play("tap start_mc\nuntil gameMc at \"main1\"\nback\ntap exit_btn\nwait 1500");
        return player.holds("NewGameMC shown");
    }

    TemporaryFolder folder;
    play::Player player{folder.storage()};
    AssetServer server{player.settings()};
    const std::string package = AssetServer::baked("test-packages/" + packageFile);
};

TEST_F(Promoted, APostponedPanelReturnsAndAtLastWaitsForTheEndOfALevel) {
    play(R"(seed LearderValue = 3
            seed ChangeIdNewCheck = "9"
            seed remind_me = 1
            until shell at "Title"
            tap remind_mc
            expect logged "TITLE_MOREGAMES remind_later exit"
            expect glitter_mc.mc shown
            until glitter_mc hidden)");
    // After a postponement four titles pass without the panel and the fifth shows it. After the
    // next one five titles stay quiet, and leaving a level brings it back without the remind
    // button.
    for (int titles = 0; titles < 4; ++titles)
        EXPECT_FALSE(showsAfterRestart());
    // An assertion, because the tap that follows needs the panel to be there.
    ASSERT_TRUE(showsAfterRestart());
    play("tap remind_mc");
    for (int titles = 0; titles < 5; ++titles)
        EXPECT_FALSE(showsAfterRestart());
    ASSERT_TRUE(showsOnQuittingALevel());
    play("expect remind_mc hidden\ntap close_mc\nbackground\nexpect record.remind_me = 4");
}

TEST_F(Promoted, AnAnswerHoldsUntilAMarkerThatSortsLater) {
    play("seed LearderValue = 3\nuntil shell at \"Title\"\ntap dont_mc");
    // Markers are compared as text: "10" sorts before the answered "9" and stays quiet, while "A"
    // sorts after it and brings the panel back.
    offer({.changeId = "10"});
    EXPECT_FALSE(showsAfterRestart());
    offer({.changeId = "A"});
    ASSERT_TRUE(showsAfterRestart());
    play(R"(tap newReleaseButton
            expect opened "example.com/new"
            expect logged "TITLE_MOREGAMES tower exit"
            tap setting_mc1
            tap newsbtn
            tap Newspanel.S3
            expect Newspanel.gamebar.iconmc shown
            expect settingPanels.gamebar hidden)");
    EXPECT_FALSE(showsAfterRestart());
}

// No LearderValue is seeded here, which keeps the panel away but not the bar. Following the bar's
// link clears the mark and records the key, and both outlast a restart.
TEST_F(Promoted, ANewPlayerSeesOnlyTheBarWhichEndsTheNewsMark) {
    play(R"(tap newsbtn
            expect shell>exm shown
            tap Newspanel.gamebar.N1
            expect opened "example.com/new"
            expect logged "MORE_GAMES more_newspage"
            expect logged "TITLE_MOREGAMES tower news"
            expect shell>exm hidden)");
    EXPECT_FALSE(showsAfterRestart());
    play("expect record.completed.newGame1 = true\nexpect shell>exm hidden");
}

TEST_F(Promoted, TheServerCanNeitherCompleteALevelNorOpenAnythingButAWebPage) {
    offer({.link = "file:///etc/passwd"});
    // Two keys shaped like those of levels and an empty one. Levels are entered in the same
    // completed list, so a key taken over unchecked would mark a level as done.
    for (const char* key : {"Game7", "SGame50", ""}) {
        announce(key);
        play("restart\ntap newsbtn\ntap Newspanel.gamebar.N1\nbackground");
        play("expect not opened \"passwd\"\nexpect record.completed = null");
    }
}

TEST_F(Promoted, NothingShowsForThisGameAnEndedOfferOrAPackageWithoutTheSignature) {
    // In turn: an offer for this very game, one that is not launched, a package without a
    // signature, one signed with a fresh key, and a properly signed package with other contents.
    const std::pair<Offer, std::string> cases[] = {
        {{.promoId = player.settings().text("MyAirID")}, server.withSignature(package)},
        {{.launch = "NO"}, server.withSignature(package)},
        {{}, package},
        {{}, *platform::signPackage(package, platform::makeKeyPair().secretKey)},
        {{}, server.withSignature(AssetServer::baked())},
    };
    // Without this the panel would stay away from a new player anyway, and the cases would prove
    // nothing.
    play("seed LearderValue = 3");
    for (const auto& [refused, bytes] : cases) {
        offer(refused);
        server.serve(offers + packageFile, {bytes});
        EXPECT_FALSE(showsAfterRestart());
        play("tap newsbtn\nexpect Newspanel.gamebar hidden\nexpect record.ChangeIdNewCheck = null");
    }
}

TEST_F(Promoted, AnUpdateIsOfferedAndItsRewardPaidOnce) {
    server.configure(R"(<brackenmoorv7 id="1.1"/><UpdatePanel id="YES"/>)");
    play(R"(tap updatePanel.closeBtn
            tap newsbtn
            expect Newspanel.updtxt at 2
            tap Newspanel.updatemc
            expect opened "store/tamsivorn")");
    // The game stays as it is; the server's number drops from 1.1 to 1.0, after which the reward
    // can be claimed. The second restart shows that it is not offered again and that the purse
    // stays at 60.
    server.configure(R"(<brackenmoorv7 id="1.0"/>)");
    play(R"(restart
            tap claim
            expect txtCoins text "60"
            restart
            until shell at "Title"
            expect rewardPanel hidden
            expect record.TotalHintCount = 60)");
}

} // namespace
} // namespace shell

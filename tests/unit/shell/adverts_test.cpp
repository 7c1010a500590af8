// The analytics file, and adverts when the network comes and goes.
#include "tests/support/asset_server.h"
#include "tests/support/memory_disk.h"
#include "tools/play/player.h"

#include <gmock/gmock.h>

namespace shell {
namespace {

using platform::LocalAnalytics;

// The player saves through storage to a disk in memory, where analyticsFile reads the log back.
// The order of the members matters, as each is built from those above it.
struct Services : testing::Test {
    // A file that was never written reads as an empty text, just like an empty one.
    std::string analyticsFile() const { return storage.read(LocalAnalytics::fileName).valueOr({}); }

    support::MemoryDisk disk;
    platform::Storage storage{"/saves", disk};
    play::Player player{storage};
    support::AssetServer server{player.settings()};
};

TEST_F(Services, TheAnalyticsFileTellsOfALevelInOrder) {
    player.run(R"(
        seed lastEntryNo = 5
        tap mcearn
        tap mcWatchVideo
        tap mcEarnCoins.btnClose
        tap start_mc
        tap s_hint
        tap btnConfirm
        tap mov1
        tap obj1
        tap rateuspanel.a5
        tap ratenow)");
    // The whole file is compared, so an extra event fails the test as surely as a missing or
    // misplaced one.
    EXPECT_EQ(analyticsFile(), R"({"event":"app_open","value":"Player Entry"}
{"content_type":"REWARD_AD_OPEN","event":"REWARDED_AD_OPEN","item_id":"NoCoin_Shop"}
{"content_type":"REWARD_AD_SUCCESS","event":"REWARDED_AD-SUCCESS","item_id":"REWARD_AD"}
{"content_type":"LEVEL_STARTED","event":"LEVEL_START","level_name":"5"}
{"event":"COINS_SPENT","item_id":"10_in_L5"}
{"content_type":"LEVEL_ENDED","event":"LEVEL_END","level_name":"5"}
{"content_type":"RATING_EVENT","event":"RATE","item_id":"RateLevel"}
{"content_type":"RATING_EVENT","event":"RATE","item_id":"RatePop_in_L5"}
)");
}

TEST_F(Services, TheAnalyticsFileKeepsTheLatestWholeLinesWithinItsSize) {
    LocalAnalytics analytics(storage, player.settings());
    // 400 entries of over 1000 bytes each. The size is checked after every entry, so the file may
    // not exceed its limit even between two trims.
    for (int number = 1; number <= 400; ++number) {
        analytics.log({std::to_string(number), std::string(1000, 'x')});
        ASSERT_LE(analyticsFile().size(), LocalAnalytics::largestFile);
    }
    // The file must begin at the start of an entry, which shows that old ones are dropped as whole
    // lines.
    EXPECT_THAT(analyticsFile(), testing::StartsWith("{\"event\""));
    // At least the last 101 entries are kept. The quotes make the search match the event's name as
    // a whole.
    EXPECT_THAT(analyticsFile(), testing::HasSubstr("\"300\""));
    EXPECT_THAT(analyticsFile(), testing::HasSubstr("\"400\""));
}

TEST_F(Services, TheGamePlaysWithBothSwitchedOff) {
    // With adverts off, asking for one leads to the notice and not to a card, and the level can
    // still be played afterwards.
    player.run(R"(
        set adverts=false
        set analytics=false
        seed lastEntryNo = 5
        tap start_mc
        tap store
        tap mcWatchVideo
        expect mcEarnCoins.pros1 hidden
        expect advertCard hidden
        expect notice at "noAdvert"
        tap mcEarnCoins.btnClose
        tap mov1)");
    EXPECT_EQ(analyticsFile(), "");
}

TEST_F(Services, ThePlayerHearsOfAFailedAdvertOrShareThatWasAskedFor) {
    // Opening the panel while adverts fail stays silent; the notice comes only once the player
    // taps to watch one.
    player.run(R"(
        set advertsFail=true
        tap mcearn
        expect not notice at "noAdvert"
        tap mcWatchVideo
        expect notice at "noAdvert"
        tap mcEarnCoins.btnClose)");
    // When the clipboard fails, the game must not claim that the link was copied.
    player.game().system.clipboardWorks = false;
    player.run("tap shell>sharebtn\nexpect not notice at \"linkCopied\"\nexpect askpanel shown");
}

TEST_F(Services, AnInterstitialIsAskedForAgainWhenTheNetworkReturns) {
    // Points the network probe at the test server, so that the answers served below decide whether
    // the network counts as back.
    player.settings().set("probeAddress=" + server.url("probe"));
    server.serve("probe", {.status = 503});
    // Adverts work again before the wait, yet no request may follow in those 40 seconds, because
    // the probe still answers 503. Only the good answer served afterwards may bring one.
    player.run(R"(
        set videoads=between-levels
        set advertsFail=true
        until logged "INTERSTITIAL_AD-FAIL"
        tap levelbtn
        set advertsFail=false
        wait 40000
        expect not logged "INTERSTITIAL_AD-REQUEST")");
    server.serve("probe", {"up"});
    player.run("until logged \"INTERSTITIAL_AD-REQUEST\"");
}

} // namespace
} // namespace shell

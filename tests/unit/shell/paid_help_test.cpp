// Every kind of paid help, played in the test level with every state of the purse.
#include "platform/package/zip.h"
#include "tests/support/asset_server.h"
#include "tests/support/memory_disk.h"
#include "tools/play/player.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace shell {
namespace {

// Runs one set of scripts over six kinds of paid help and different purses. A Kind holds the
// names, the price and the facts to expect; Shopping::play puts them into a script's braces, and
// start seeds the purse, serves the level and walks to the button. After the taps, expectUnsold
// and expectSold compare the exact number of coins with whether the help was given and recorded. A
// watched advert adds 5 coins. The cost in a Kind is the price in level 5; the test for level six
// brings its own prices.
struct Kind {
    const char *name, *panel;
    /// The way from the first room to the button, and the button.
    const char *approach, *button;
    int cost;
    /// Facts that hold once the help has been given, and once it is in the record file.
    const char *given, *recorded;
    /// The check box's key in the record, and what is logged when it spares the panel.
    const char *dontAsk = nullptr, *unasked = nullptr;
};

constexpr const char* toPuzzle = R"(
    tap mov1
    tap obj1a
    tap obj1b
    tap panell.but
    tap mov2
    drag item:1 mc2.hit
    drag item:1 mc2.hit
    tap zoom51)";

constexpr Kind hint{"Hint",
                    "mcHintPuzzle",
                    "",
                    "mcGamePlayUI.hint_btn",
                    5,
                    "BGHintpath_mc shown",
                    R"(record.ZSarrShownHint = ["51"])",
                    "dontshow_hintvar2",
                    "HINT_CASH video_hint"};
constexpr Kind specialHint{"SpecialHint",
                           "mcHintPuzzle1",
                           "",
                           "s_hint",
                           10,
                           "hintGlowA shown",
                           R"(record.ZnewSarrShownHint = ["51"])",
                           "dontshow_hintvar1",
                           "HINT_CASH special_hint"};
constexpr Kind puzzleSkip{"PuzzleSkip",
                          "mcSkipPuzzle",
                          toPuzzle,
                          "puzzle_design.skipbtn",
                          10,
                          "save.puzzle51 = 1",
                          R"(record.SSKarrShownHint = ["51"])",
                          "dontshow_skipvar",
                          "HINT_CASH skip_puzzle"};
// Has no check box key and no log text, so it must stay out of the suites that format {dontAsk}.
constexpr Kind levelSkip{"LevelSkip", "mcSkiplevel",         "tap mcGamePlayUI.Menu",    "gskip_btn",
                         25,          R"(gameMc at "cong")", "record.levelSkipCount = 1"};
constexpr Kind walkthrough{"Walkthrough",
                           "mcWalkthrough",
                           "",
                           "walk_btn",
                           10,
                           R"(opened "/guide")",
                           "record.arrWalkthroughEnabled = [5]",
                           "dontshow_videovar"};
constexpr Kind solution{"Solution",
                        "mcVideoPuzzle",
                        toPuzzle,
                        "videobtn",
                        10,
                        R"(opened "/solution")",
                        R"(record.arrpuzzvideoEnabled = ["51"])",
                        "dontshow_puzzlevideovar"};

// Gives gtest the text for parameter names, so each name has to be unique and made of letters and
// digits.
std::ostream& operator<<(std::ostream& out, const Kind& kind) {
    return out << kind.name;
}

/// A game whose scripts may name the fields of a Kind in braces.
struct Shopping {
    // Links for levels 5 and 6 are set up front, since the walkthrough and solution buttons stay
    // hidden without one. A test can set others before it calls start.
    explicit Shopping(Kind kind = hint) : kind(kind) {
        play(R"(set walkthroughLinks=["5 https://example.com/guide", "6 https://example.com/guide"]
                set solutionLinks=["5.1 file:///solution", "6.1 file:///solution"])");
    }

    // The script is known only at run time, hence fmt::runtime; a misspelt field throws instead of
    // failing to compile. Values put in are not formatted again, and literal braces would have to
    // be doubled. A null dontAsk becomes empty text because fmt refuses null strings.
    void play(const std::string& script) {
        using fmt::arg;
        player.run(fmt::format(fmt::runtime(script), arg("panel", kind.panel), arg("button", kind.button),
                               arg("approach", kind.approach), arg("given", kind.given),
                               arg("recorded", kind.recorded),
                               arg("dontAsk", kind.dontAsk ? kind.dontAsk : "")));
    }

    // Coins and level are seeded before start_mc is tapped. The walk to the button begins once
    // mov1 can be reached, as the level has to load first.
    void start(int coins, int level = 5) {
        platform::Archive files = platform::unzipped(support::AssetServer::baked());
        const std::string name = fmt::format("VRN_{}", level);
        // Replaces as many characters as the new name has, which fits "VRN_5" for levels of one
        // digit. The signature is made after this change, so that it covers the new manifest.
        files["manifest.json"].replace(files["manifest.json"].find("VRN_5"), name.size(), name);
        server.serve(name + ".zip", {server.withSignature(platform::zipped(files))});
        play(fmt::format("seed TotalHintCount = {}\nseed lastEntryNo = {}", coins, level));
        play("tap start_mc\nuntil mov1 reachable\n{approach}");
    }

    // Checks the help on the stage and in the record apart, so help that is given but not recorded
    // fails too.
    void expectUnsold(int coins) {
        play(fmt::format("expect record.TotalHintCount = {}", coins));
        play("expect not {given}\nexpect not {recorded}");
    }

    void expectSold(int coins) {
        play(fmt::format("expect record.TotalHintCount = {}", coins));
        play("expect {given}\nexpect {recorded}\nexpect {panel} hidden\nexpect mcEarnCoins hidden");
    }

    // The text may run on after the button's name: "store\ntap mcWatchVideo" becomes two taps, and
    // the advert is awaited after the second.
    void watchAdvert(const std::string& button) {
        play("tap " + button + "\nexpect popupMc shown\nuntil popupMc hidden");
    }

    Kind kind;
    support::MemoryDisk disk;
    // Refers to disk, which therefore has to be declared first.
    play::Player player{platform::Storage("/saves", disk)};
    support::AssetServer server{player.settings()};
};

struct EachKind : testing::TestWithParam<Kind>, Shopping {
    // GetParam works this early because gtest sets the parameter before it constructs the fixture.
    EachKind() : Shopping(GetParam()) {}
};

/// All but the level skip, which has no check box and no advert button, and is never free.
struct EachKeptKind : EachKind {};

TEST_P(EachKind, CanBeDeclinedAndThenBoughtWithTheLastCoins) {
    // Exactly the price has to be enough: the panel opens at frame 1, where one coin less gives
    // frame 2.
    start(kind.cost);
    play("tap {button}\nexpect {panel} at 1\nexpect not {button} reachable\nexpect not Menu reachable");
    play("tap {panel}.btnClose\nexpect {panel} hidden");
    expectUnsold(kind.cost);
    // HINT_CASH is logged when the check box spares the panel, so a purchase confirmed by hand
    // must not log it.
    play("tap {button}\ntap {panel}.btnConfirm\nexpect not logged \"HINT_CASH\"");
    expectSold(0);
}

TEST_P(EachKind, WaitsUnderTheCoinsPanelUntilThereAreEnough) {
    start(kind.cost - 1);
    play("tap {button}\nexpect {panel} at 2\ntap {panel}.btnConfirm");
    expectUnsold(kind.cost - 1);
    // For the hint, 4 coins become 9. That closes the coins panel and moves the one below to frame
    // 1, but the purchase still waits for its own confirmation, which leaves 4.
    watchAdvert("mcWatchVideo");
    play("expect mcEarnCoins hidden\nexpect {panel} at 1");
    expectUnsold(kind.cost + 4);
    play("tap {panel}.btnConfirm");
    expectSold(4);
}

// With 0 coins the help's own panel is skipped. The advert's 5 coins would pay for the cheapest
// hint, yet nothing may be sold or reopened when the coins panel closes.
TEST_P(EachKind, LeadsAnEmptyPurseToTheCoinsPanel) {
    start(0);
    play("tap {button}\nexpect {panel} hidden\nexpect not {button} reachable\nexpect not Menu reachable");
    watchAdvert("mcWatchVideo");
    play("expect TtxtCoins1 text \"5\"\ntap mcEarnCoins.btnClose\nexpect {panel} hidden");
    expectUnsold(5);
}

TEST_P(EachKind, IsNeverChargedWithoutBeingRecorded) {
    for (int operation = 0; operation < 8; ++operation) {
        Shopping game(kind);
        game.start(kind.cost);
        game.play("tap {button}");
        // Armed once the panel is open, so that starting the level is not disturbed. Each round
        // takes a fresh game and lets the disk fail from a later point of the purchase.
        game.disk.failFrom(operation);
        game.play("tap {panel}.btnConfirm");
        game.disk.cutPower();
        // Both must hold or neither: an empty purse without the help in the record is as wrong as
        // the help without the charge.
        EXPECT_EQ(game.player.holds("record.TotalHintCount = 0"), game.player.holds(kind.recorded))
            << operation;
    }
}

TEST_P(EachKeptKind, IsChargedAtOnceAfterDontAskAgain) {
    // Three taps leave the box ticked, and the next tap on the button buys at once: 30 coins
    // become 25 for the hint. The tick has to survive closing the panel without a purchase.
    start(30);
    play("tap {button}\ntap chk_box\nexpect record.{dontAsk} = true\ntap chk_box\nexpect record.{dontAsk} = "
         "false");
    play("tap chk_box\nexpect {panel}.chk_box at 2\ntap {panel}.btnClose\ntap {button}");
    expectSold(30 - kind.cost);
    play(kind.unasked ? fmt::format("expect logged \"{}\"", kind.unasked)
                      : "expect not logged \"HINT_CASH\"");
}

TEST_P(EachKeptKind, StaysFreeAfterARestart) {
    start(kind.cost);
    play("tap {button}\ntap {panel}.btnConfirm\nrestart\ntap start_mc\nuntil mov1 reachable\n{approach}");
    // The help does not reappear by itself after the restart. With 0 coins left, the button gives
    // it without leading to the coins panel.
    play("expect not {given}\ntap {button}");
    expectSold(0);
}

TEST_P(EachKeptKind, OnlyClosesAfterAnAdvertOnItsOwnPanel) {
    // Leaves at least 1 coin, as an empty purse would skip this panel. For the hint, 1 coin
    // becomes 6 after the advert, and the later purchase leaves 1.
    start(kind.cost - 4);
    play("tap {button}");
    watchAdvert("{panel}.btnConfirm1");
    play("expect {panel} hidden");
    expectUnsold(kind.cost + 1);
    play("tap {button}\ntap {panel}.btnConfirm");
    expectSold(1);
}

// With the box already ticked, a purchase left waiting could go through as soon as the coins
// suffice. After both panels are closed, an advert started elsewhere must therefore add its 5
// coins and buy nothing.
TEST_P(EachKeptKind, IsForgottenOnceThePlayerTurnsAway) {
    play("seed {dontAsk} = true");
    start(kind.cost - 1);
    play("tap {button}\ntap {panel}.btnConfirm\ntap mcEarnCoins.btnClose");
    if (player.holds(fmt::format("{} shown", kind.panel)))
        play("tap {panel}.btnClose");
    // Where the player ends up depends on the kind, so the way to the coins panel is chosen by
    // what is on the stage.
    watchAdvert(player.holds("store shown") ? "store\ntap mcWatchVideo" : "Earn_btn\ntap mcWatchVideo");
    play("tap mcEarnCoins.btnClose\nexpect {panel} hidden");
    expectUnsold(kind.cost + 4);
}

const auto names = testing::PrintToStringParamName();
INSTANTIATE_TEST_SUITE_P(PaidHelp, EachKind,
                         testing::Values(hint, specialHint, puzzleSkip, levelSkip, walkthrough, solution),
                         names);
INSTANTIATE_TEST_SUITE_P(PaidHelp, EachKeptKind,
                         testing::Values(hint, specialHint, puzzleSkip, walkthrough, solution), names);

// Shares the panel with the room's hint but has its own button and check box key. The facts copied
// from hint are the room's, so use it for prices and panels, not with expectSold.
Kind puzzleHint() {
    Kind kind = hint;
    kind.approach = toPuzzle;
    kind.button = "puzzle_design.hint_btn";
    return kind;
}

// The puzzle's hint rises from 5 to 10 while the room's hint stays at 5. A purse of 40 covers the
// dearest entry: a puzzle skip at 25 leaves 15.
TEST(PaidHelp, CostsMoreFromLevelSix) {
    const struct {
        Kind kind;
        int level, cost;
        const char *shown, *hidden;
    } prices[] = {{puzzleHint(), 5, 5, "txt3", "txt4"},  {puzzleHint(), 6, 10, "txt4", "txt3"},
                  {hint, 6, 5, "txt3", "txt4"},          {puzzleSkip, 6, 25, "txtb2", "txt1"},
                  {walkthrough, 6, 25, "txtb2", "txt1"}, {solution, 6, 20, "txtb1", "txt1"}};
    for (const auto& [kind, level, cost, shown, hidden] : prices) {
        Shopping game(kind);
        game.start(40, level);
        game.play("tap {button}");
        game.play(fmt::format("expect {0}.{1} shown\nexpect {0}.{2} hidden", kind.panel, shown, hidden));
        game.play(fmt::format("tap btnConfirm\nexpect record.TotalHintCount = {}", 40 - cost));
    }
}

// The two hints keep separate keys, dontshow_hintvar for the puzzle and dontshow_hintvar2 for the
// room. Waving through the one for 10 coins, 40 down to 30, must not tick the box of the other.
TEST(PaidHelp, StillAsksForTheCheapHintWhenTheDearOneIsWavedThrough) {
    Shopping game(puzzleHint());
    game.start(40, 6);
    game.play(R"(
        tap {button}
        tap chk_box
        tap btnClose
        expect record.dontshow_hintvar = true
        tap {button}
        expect record.TotalHintCount = 30
        tap downbtn
        tap mcGamePlayUI.hint_btn
        expect {panel} shown
        expect {panel}.chk_box at 1)");
}

TEST(PaidHelp, DoesNotSellAPageThatHasNoLink) {
    for (const Kind& kind : {walkthrough, solution}) {
        Shopping game(kind);
        // An entry without an address, one for level 50 that merely begins with 5, a scheme that
        // is not accepted, and a link for another puzzle.
        game.play(R"(set walkthroughLinks=["5 ", "50 https://example.com/guide"]
                     set solutionLinks=["5.1 run:solution", "5.2 file:///solution"])");
        game.start(40);
        // Menu being reachable proves that the level is up, and 40 coins rule out the purse, so
        // the missing link is what hides the button.
        game.play("expect Menu reachable\nexpect {button} hidden");
    }
}

} // namespace
} // namespace shell

// The program as a player meets it: in a window, with a mouse and a keyboard.
#include "tests/support/test_data.h"
#include "tests/window/real_game.h"

#include <csignal>

namespace window_test {
namespace {

// The folder is declared before the saves, which are made from it. As play() makes a new player
// for each script, that player knows only what the saves hold by then.
struct Window : testing::Test {
    /// Plays on the saves without a window.
    void play(const std::string& script) { play::Player(saves).run(script); }

    Desktop desktop;
    support::TemporaryFolder folder;
    platform::Storage saves = folder.storage();
};

TEST_F(Window, ItemsAreKeptThroughItsClosingAndThroughSigterm) {
    // Passes the opening without a window, so that the first click on start_mc below leads
    // straight to mov1.
    play("tap start_mc\ntap cutsc.t1\ntap cutsc.t2\nuntil mov1 reachable\nbackground");

    RealGame first(desktop, saves);
    first.click("start_mc", "mov1 reachable");
    first.click("mov1", "panell.obj1 reachable");
    first.click("panell.obj1", "holds 1");
    first.click("panell.but", "mov7 reachable"); // No click is answered until the item has landed.
    desktop.closeWindow();
    ASSERT_EQ(first.process().exitCode(), 0);

    // A new process, and a new twin that copies the saves as the first process left them. That
    // item 1 is held right after start_mc shows that closing the window kept it.
    RealGame second(desktop, saves);
    second.click("start_mc", "holds 1");
    second.click("mov7", "panell.obj7 reachable");
    second.click("panell.obj7", "holds 9");
    second.click("panell.but", "mov2 reachable");
    second.process().signal(SIGTERM);
    // Death by SIGTERM would count as 128 + 15 = 143, so 0 means that the program caught the
    // signal and ended by itself.
    ASSERT_EQ(second.process().exitCode(), 0);

    play("tap start_mc\nuntil holds 1\nexpect holds 9");
}

TEST_F(Window, EachLevelIsEnteredFromTheMapAndKeepsItsFirstFind) {
    // Seeded before the program starts, because the twin copies the saves once, when the RealGame
    // is made.
    play("seed LevelOpenedArr = [1, 2, 3, 4]\nseed bgsoundon = false");
    // How each level's opening is passed, by clicks or by waiting, up to its first room.
    const std::vector<std::vector<std::pair<std::string, std::string>>> openings = {
        {{"L1", "cutsc.t1 reachable"}, {"cutsc.t1", "cutsc.t2 reachable"}, {"cutsc.t2", "mov1 reachable"}},
        {{"L2", "mov1 reachable"}},
        {{"L3", "mov1 reachable"}},
        {{"L4", "stxt.nextbtn reachable"},
         {"stxt.nextbtn", "stxt.nextbtn reachable"},
         {"stxt.nextbtn", "stxt.closetextbtn reachable"},
         {"stxt.closetextbtn", "mov1 reachable"}}};

    // One process plays all the levels, so each round has to end where the next begins, with
    // levelbtn reachable.
    RealGame first(desktop, saves);
    for (const auto& opening : openings) {
        // Each click names what the next one needs. In the last round levelbtn waits for L4, L4
        // waits for stxt.nextbtn, and so on up to mov1.
        first.click("levelbtn", opening.front().first + " reachable");
        for (const auto& [clip, fact] : opening)
            first.click(clip, fact);
        first.click("mov1", "panell.obj1 reachable");
        first.click("panell.obj1", "holds 1");
        first.click("panell.but", "Menu reachable");
        first.click("Menu", "gHome_btn reachable");
        first.click("gHome_btn", "levelbtn reachable");
    }
    desktop.closeWindow();
    ASSERT_EQ(first.process().exitCode(), 0);

    // Read back once the program has ended, with a new player for each level, so that each find
    // can come only from the saves.
    for (const char* level : {"L1", "L2", "L3", "L4"})
        play(std::string("tap levelbtn\ntap ") + level + "\nuntil holds 1\ntap Menu\ntap gHome_btn");
}

TEST_F(Window, ShowsASignedDownloadThatAnswersClicksAndEscape) {
    play("seed lastEntryNo = 5\nseed bgsoundon = false");
    platform::Settings settings(platform::dataFolder());
    const support::AssetServer server(settings);

    // The assignments go to the program and to its twin alike, so both have the same address and
    // key.
    RealGame game(desktop, saves, {"srcUrl=" + server.url(), "publicKey=" + settings.text("publicKey")});
    game.click("start_mc", "mov1 reachable");
    game.click("heap.obj4", "holds 4");
    game.click("mov1", "panell.but reachable");
    // Escape has to undo the click before it: the twin runs until the clip can no longer be
    // reached, and the window must then show the same.
    game.escape("not panell.but reachable");
    game.process().signal(SIGINT);
    ASSERT_EQ(game.process().exitCode(), 0);

    // Asked after the end of the program, when nothing more is written to the sound file.
    EXPECT_TRUE(game.wasHeard());
    EXPECT_EQ(*saves.read(server.levelFile), server.withSignature());
    play("expect group.Game5.puzzle4 = 1");
}

TEST_F(Window, StartsOnTheDefaultsOfWhatItsSettingsGetWrong) {
    const support::TemporaryFolder home;
    home.storage()
        .subfolder("tamsivorn")
        .replace("settings.toml", "startingCoins = 7\nfullScreen = yes\npictureMemory = -1\n");
    // Started from a menu, with no terminal to read, the player is told in a window and the game waits.
    const struct {
        // These words come first in the command, because env takes its options, such as -u, only
        // before the variables.
        std::vector<std::string> start;
        bool fromMenu;
    } starts[] = {{{"TERM=dumb"}, false}, {{"-u", "TERM", "XDG_CURRENT_DESKTOP=test"}, true}};
    for (const auto& [start, fromMenu] : starts) {
        SCOPED_TRACE(fromMenu ? "from a menu" : "from a terminal");
        // The record of the first round would otherwise end the second round's wait at once, and
        // fail the check that there is none before the message is answered.
        saves.remove("tamsivorn.conf");
        std::vector<std::string> command = start;
        command.insert(command.end(),
                       {desktop.variable(), "DBUS_SESSION_BUS_ADDRESS=disabled:", "SDL_VIDEODRIVER=x11",
                        "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + home.path(), tamsivorn(), "--storage",
                        folder.path()});
        Process game(command, home.path() + "/output");
        if (fromMenu) {
            waitFor("the message", [&] { return desktop.showsMessage(); });
            EXPECT_FALSE(saves.exists("tamsivorn.conf"));
            desktop.pressKey("Return");
        }
        // The record shows that the program has got past its settings. Only then does it mean
        // something that no message is open and that the program still runs.
        waitFor("the record", [&] { return saves.exists("tamsivorn.conf"); });
        EXPECT_FALSE(desktop.showsMessage());
        EXPECT_TRUE(game.running());
        game.signal(SIGTERM);
        EXPECT_EQ(game.exitCode(), 0);
        // Read after exitCode() has returned, so that the output is complete.
        const std::string output = *home.storage().read("output");
        EXPECT_TRUE(support::says(output, "settings.toml:2: fullScreen = yes: ")) << output;
        EXPECT_TRUE(support::says(output, "settings.toml:3: pictureMemory must be")) << output;
    }
}

// No fixture, so no desktop is started. With -i, env begins with an empty environment, which
// leaves HOME as the only variable it passes on. The whole output is compared, so a second line
// would fail too.
TEST(NoDisplay, GivesOneLineAndAFailure) {
    const support::TemporaryFolder home;
    Process game({"-i", "HOME=" + home.path(), tamsivorn()}, home.path() + "/output");
    EXPECT_EQ(game.exitCode(), EXIT_FAILURE);
    EXPECT_EQ(*home.storage().read("output"), "tamsivorn: there is no display to open a window on\n");
}

} // namespace
} // namespace window_test

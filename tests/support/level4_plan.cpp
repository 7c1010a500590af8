// Level 4 for the hint follower, the monkey and the restart sweep.
#include "levels/level4/answers.h"
#include "tests/support/known_answers.h"

#include <fmt/core.h>

namespace support {
namespace {

/// The star box's ring forgets its swaps when the box is shut, so it is shut and opened again first.
void turnRing(RecordedGame& game) {
    game.run("tap panell.closeBtn");
    game.run("until panell hidden");
    game.run("tap item:14");
    game.run("until panell.mc at \"a2\"");
    game.include("level4/story_elements.inc");
}

/// Panel 31's knobs turn the digit windows beside them, which keep their faces between openings.
void turnStars(RecordedGame& game) {
    for (std::size_t dial = 1; dial <= level4::strongboxCode.size(); ++dial)
        game.run(fmt::format("tap panell.mc31.n{0} until panell.mc31.a{0} at {1}", dial,
                             level4::strongboxCode[dial - 1]));
}

/// Once solved, the lure board gives no hint: its reel is left to take.
void fitLures(RecordedGame& game) {
    if (!game.player.holds("save.puzzle35a = 1"))
        resetAndPlay(game, "level4/story_lures.inc");
    game.run("tap zm53.obj13");
    game.run("until gameMc at \"main1\"");
}

/// A board is played from its start, and left alone until it hands back to its room.
void replay(RecordedGame& game, const std::string& script, const std::string& room) {
    resetAndPlay(game, script);
    game.run("until gameMc at \"" + room + "\"");
}

} // namespace

// The three boards are replayed from their starts; the locks are set to their codes.
const LevelPlan level4Plan{
    .number = 4,
    .walkthrough = "level4.play",
    .pieces = {"level4/story_opening.inc", "level4/story_hall.inc", "level4/store.inc",
               "level4/story_store.inc", "level4/store_cabinet.inc", "level4/story_star_box.inc",
               "level4/store_orb.inc", "level4/story_laboratory.inc", "level4/story_vault.inc",
               "level4/story_still.inc", "level4/story_ring.inc", "level4/story_finale.inc"},
    .answers =
        {
            {"a15",
             [](RecordedGame& game) { turnDials(game, "n", level4::spiceCabinetCode, "panell.mc15"); }},
            {"a23", [](RecordedGame& game) { turnDials(game, "n", level4::apothecaryCode, "panell.mc23"); }},
            {"a31", turnStars},
            {"iner6", turnRing},
            {"zoom51", fitLures},
            {"zoom52", [](RecordedGame& game) { replay(game, "level4/story_glass.inc", "main3"); }},
            {"zoom53", [](RecordedGame& game) { replay(game, "level4/story_mosaic.inc", "main4"); }},
        },
};

} // namespace support
